#include "hook/capture/contour.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "hook/capture/previous.h"
#include "hook/capture/views.h"

namespace zol {
namespace {

using enum EntityKind;

constexpr double kSplitTolerance = 0.0005;  // degrees
constexpr double kEndTolerance = 0.0005;
constexpr double kMeetingDistance = 0.001;
constexpr int kMostSplineSteps = 100'000;

// What two lines or two arcs have in common if one repeats the other.
struct Outline {
  Vec3 first;
  Vec3 second;
  Vec3 midpoint;

  bool operator==(const Outline&) const = default;
};

class Memory {
 public:
  // Whether the element repeats the last one of its kind, whose place it then takes.
  bool Repeats(const Element& element) {
    if (element.Is(kSpline)) return false;
    const bool arc = element.Is(kArc);
    const Outline outline{element.entity.first, element.entity.second,
                          arc ? MidpointOf(element) : Vec3{}};
    return (arc ? arc_ : line_).Repeats(outline);
  }

 private:
  Previous<Outline> line_;
  Previous<Outline> arc_;
};

bool HasExtent(const Element& element) {
  return element.Is(kLine) || element.Is(kSpline) ||
         (element.Is(kArc) && element.entity.sweep != 0);
}

double Degrees(const Element& arc) { return std::abs(arc.entity.sweep) * kDegreesPerRadian; }

bool WalkSpline(const Element& spline, std::vector<Piece>& pieces) {
  const Creep walk =
      spline.reversed ? init_creep_info(spline.handle, true) : init_creep(spline.handle);
  const bool closed = Length(spline.End() - spline.Start()) <= kMeetingDistance;
  Vec3 from = spline.Start();
  for (int steps = 1; steps <= kMostSplineSteps; ++steps) {
    const Vec3 to = creep_along_ent(spline.handle, walk, steps * spline.step);
    pieces.push_back({spline, from, to});
    // One step would leave nothing of a closed spline but a line of no length.
    if (AllWithin(to, spline.End(), kEndTolerance)) return !closed || steps > 1;
    from = to;
  }
  return false;
}

std::optional<std::vector<Piece>> CutIntoPieces(const Chain& chain) {
  std::vector<Piece> pieces;
  for (const Element& element : chain) {
    if (element.Is(kSpline)) {
      if (!WalkSpline(element, pieces)) return std::nullopt;
    } else if (element.Is(kArc) && Degrees(element) - 180 > kSplitTolerance) {
      // A control takes the shorter of the two arcs that have the same ends and radius.
      const Vec3 midpoint = MidpointOf(element);
      pieces.push_back({element, element.Start(), midpoint});
      pieces.push_back({element, midpoint, element.End()});
    } else {
      pieces.push_back({element, element.Start(), element.End()});
    }
  }
  return pieces;
}

}  // namespace

std::vector<Chain> WithoutRepeats(std::span<const Chain> chains) {
  std::vector<Chain> result;
  Memory across_chains;
  for (const Chain& chain : chains) {
    Chain& kept = result.emplace_back();
    Memory within_chain;
    bool repeats_earlier = false;
    for (const Element& element : chain) {
      if (!HasExtent(element) || within_chain.Repeats(element)) continue;
      repeats_earlier = across_chains.Repeats(element);
      kept.push_back(element);
    }
    if (repeats_earlier && kept.size() == 1) kept.clear();
  }
  return result;
}

void WriteContours(std::span<const Chain> chains, CaptureBuffer& buffer,
                   const std::function<void(std::span<const Piece>)>& write) {
  for (const Chain& chain : WithoutRepeats(chains)) {
    const auto pieces = CutIntoPieces(chain);
    if (!pieces) {
      buffer.Fail();
      return;
    }
    buffer.StartChain();
    write(*pieces);
    buffer.EndChain();
  }
}

Vec3 MidpointOf(const Element& arc) {
  const double length = arc.entity.radius * (2 * std::numbers::pi) * Degrees(arc) / 360;
  return creep_along_ent(arc.handle, init_creep(arc.handle), length * 0.5);
}

std::string_view MilledKeyword(const Piece& piece, bool (*seen_from_front)(ViewNumber arc_view)) {
  const Element& element = piece.element;
  if (!element.Is(kArc)) return keyword::kLine;
  const bool counter_clockwise_in_own_view = (element.entity.sweep > 0) != element.reversed;
  return counter_clockwise_in_own_view == seen_from_front(element.entity.view)
             ? keyword::kCounterClockwise
             : keyword::kClockwise;
}

}  // namespace zol
