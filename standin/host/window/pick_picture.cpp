#include "standin/host/window/pick_picture.h"

#include <algorithm>
#include <array>

namespace zol {
namespace {

// In the order of PickPicture::LayerIndex.
constexpr Pen kPens[] = {{0xD0D0D0, 1}, {0x202020, 1}, {0x80B0E8, 3},
                         {0x0060D0, 3}, {0x80B0E8, 1}, {0xE04000, 2}};

constexpr double kMarkSize = 3;
constexpr double kArrowLength = 7;
constexpr double kArrowWidth = 3;
constexpr double kFirstArrow = 16;
constexpr double kArrowSpacing = 90;

double Distance(Place a, Place b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

PickPicture::PickPicture(const Sketch& sketch, const Viewport& viewport)
    : sketch_(sketch), viewport_(viewport) {
  for (const Pen pen : kPens) picture_.push_back({pen});

  constexpr double kFar = 1e4;
  const Place origin = PlaceOf({});
  Draw(kAxes, std::array{Place{-kFar, origin.y}, Place{kFar, origin.y}});
  Draw(kAxes, std::array{Place{origin.x, -kFar}, Place{origin.x, kFar}});
  for (int i = 0; i < std::ssize(sketch.outlines()); ++i) DrawEntity(kDrawing, i);
}

void PickPicture::AddContours(std::span<const Chain> chains) {
  for (const Chain& chain : chains) {
    std::vector<Place> path;
    for (const Link link : chain) std::ranges::copy(PathOf(link), std::back_inserter(path));
    Draw(&chain == &chains.back() ? kNewest : kEarlier, path);
    DrawSquare(path.front());
    DrawArrows(path);
  }
}

void PickPicture::AddPoints(std::span<const Chain> chains) {
  for (const Chain& chain : chains) {
    const LayerIndex layer = &chain == &chains.back() ? kNewest : kEarlier;
    std::vector<Place> path;
    for (const Link link : chain) {
      path.push_back(PlaceOf(PositionOf(sketch_.drawing().entities[link.entity])));
      DrawEntity(layer, link.entity);
      DrawCross(layer, path.back());
    }
    Draw(kTravel, path);
    DrawSquare(path.front());
    DrawArrows(path);
  }
}

void PickPicture::AddOrigin(Vec3 world) {
  DrawCross(kNewest, PlaceOf(world));
  DrawSquare(PlaceOf(world));
}

std::vector<Place> PickPicture::PathOf(Link link) const {
  std::vector<Place> path;
  for (const Vec3 point : sketch_.outlines()[link.entity])
    path.push_back(viewport_.ToCanvas(point));
  if (link.reversed) std::ranges::reverse(path);
  return path;
}

void PickPicture::Draw(LayerIndex layer, std::span<const Place> path) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (const auto part = viewport_.Clip({path[i - 1], path[i]})) {
      picture_[layer].segments.push_back(*part);
    }
  }
}

void PickPicture::DrawEntity(LayerIndex layer, int entity) {
  const std::vector<Place> path = PathOf({entity});
  if (sketch_.drawing().entities[entity].kind == EntityKind::kPoint) {
    DrawCross(layer, path.front());
  } else {
    Draw(layer, path);
  }
}

void PickPicture::DrawCross(LayerIndex layer, Place at) {
  Draw(layer, std::array{Place{at.x - kMarkSize, at.y}, Place{at.x + kMarkSize, at.y}});
  Draw(layer, std::array{Place{at.x, at.y - kMarkSize}, Place{at.x, at.y + kMarkSize}});
}

void PickPicture::DrawSquare(Place at) {
  const auto corner = [&](int x, int y) {
    return Place{at.x + x * kMarkSize, at.y + y * kMarkSize};
  };
  Draw(kMarks,
       std::array{corner(1, 1), corner(-1, 1), corner(-1, -1), corner(1, -1), corner(1, 1)});
}

// At even distances along what is in sight, so that the direction shows at any zoom.
void PickPicture::DrawArrows(std::span<const Place> path) {
  double total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);

  double next = std::min(kFirstArrow, total * 0.9);
  for (size_t i = 1; i < path.size(); ++i) {
    const auto part = viewport_.Clip({path[i - 1], path[i]});
    const double length = part ? Distance(part->from, part->to) : 0;
    if (length == 0) continue;
    const Place way = {(part->to.x - part->from.x) / length, (part->to.y - part->from.y) / length};
    const auto at = [&](double along, double aside) {
      return Place{part->from.x + way.x * along - way.y * aside,
                   part->from.y + way.y * along + way.x * aside};
    };
    for (; next <= length; next += kArrowSpacing) {
      const double back = next - kArrowLength;
      Draw(kMarks, std::array{at(back, kArrowWidth), at(next, 0), at(back, -kArrowWidth)});
    }
    next -= length;
  }
}

}  // namespace zol
