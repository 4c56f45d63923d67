#include <algorithm>
#include <cmath>

#include "hook/capture/contour.h"
#include "hook/capture/views.h"
#include "hook/lathe/lathe.h"
#include "hook/lathe/turning.h"

namespace zol {
namespace {

using enum EntityKind;

// The marker of a line whose following arc is to become a corner radius.
constexpr uint8_t kTransitionMarker = 12;

// In view 1, without its depth.
Vec3 Flat(Vec3 point) {
  const Vec3 image = world_to_view(point, kTopView);
  return {image.x, image.y};
}

Vec3 WayOf(const Piece& line) { return Flat(line.to) - Flat(line.from); }

Line2 InTopView(const Piece& line) {
  const Vec3 from = Flat(line.from);
  const Vec3 to = Flat(line.to);
  return {{from.x, from.y}, {to.x, to.y}};
}

// As far as a drawing can tell: the shorter line leaves the direction of the longer by less than
// the controls' resolution.
bool AreParallel(Vec3 a, Vec3 b) {
  const double longer = std::max(Length(a), Length(b));
  return longer == 0 || Snap(Cross(a, b).z / longer) == 0;
}

// Whether the arc is the one that a control cuts if it rounds the corner with the arc's radius.
// `in` and `out` are the ways of the lines that lead to the corner and away from it.
bool IsFillet(const Piece& arc, Vec3 in, Vec3 corner, Vec3 out) {
  const Vec3 u = in * (1 / Length(in));
  const Vec3 v = out * (1 / Length(out));
  // A fillet touches the lines at its radius times the tangent of half the turn from the corner.
  const double setback = arc.element.entity.radius * Length(v - u) / Length(v + u);

  const Vec3 from = Flat(arc.from);
  const Vec3 middle = Flat(MidpointOf(arc.element));
  const Vec3 to = Flat(arc.to);
  return Length(corner - u * setback - from) <= kDrawingTolerance &&
         Length(corner + v * setback - to) <= kDrawingTolerance &&
         (Cross(middle - from, to - middle).z > 0) == (Cross(u, v).z > 0);
}

// If `pieces` begin with a marked line, its fillet in one piece and a line that is not parallel to
// the first: the sharp corner of the two lines, snapped in view 1.
std::optional<Vec3> TransitionCorner(std::span<const Piece> pieces) {
  if (pieces.size() < 3 || pieces[0].element.entity.marker != kTransitionMarker ||
      !pieces[0].element.Is(kLine) || !pieces[1].element.Is(kArc) || !pieces[2].element.Is(kLine)) {
    return std::nullopt;
  }
  const Vec3 in = WayOf(pieces[0]);
  const Vec3 out = WayOf(pieces[2]);
  if (AreParallel(in, out)) return std::nullopt;
  const Vec2 corner = l_ints(InTopView(pieces[0]), InTopView(pieces[2]));
  if (!IsFillet(pieces[1], in, {corner.x, corner.y}, out)) return std::nullopt;
  return Vec3{Snap(corner.x), Snap(corner.y)};
}

// Whether the arc hollows the part out or bulges from it. That depends on the side of the contour
// on which the material lies; there is no answer under an unknown side code.
std::optional<std::string_view> ArcKeyword(const Element& arc, std::string_view side) {
  if (side != kOutside && side != kInside && side != kFace) return std::nullopt;

  const Vec3 first = SnappedIn(kTopView, arc.entity.first);
  const Vec3 second = SnappedIn(kTopView, arc.entity.second);
  const Vec3 to_centre =
      world_to_view(CentreOf(arc.entity), kTopView) - SnappedIn(kTopView, MidpointOf(arc));

  constexpr double kTie = 0.000001;
  bool along_x = side == kFace ? first.y != second.y : first.x == second.x;
  if (std::abs(along_x ? to_centre.x : to_centre.y) <= kTie) along_x = !along_x;

  const bool centre_beyond = (along_x ? to_centre.x : to_centre.y) > 0;
  return centre_beyond != (side == kInside) ? keyword::kConcave : keyword::kConvex;
}

void WriteChain(std::span<const Piece> pieces, const Options& options, CaptureBuffer& buffer) {
  const auto convert = options.Conventional ? ToTurningAlongX : ToTurning;
  const bool transitions = options.Transitions && !options.Conventional;

  std::optional<Vec3> corner;  // where the line after a transition starts
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const TurningPoint from = convert(corner.value_or(SnappedIn(kTopView, piece.from)));
    corner = transitions ? TransitionCorner(pieces.subspan(i)) : std::nullopt;
    const TurningPoint to = convert(corner.value_or(SnappedIn(kTopView, piece.to)));

    if (corner) {
      const double radius = pieces[++i].element.entity.radius;
      buffer.Append(keyword::kTransition, {from.x, from.z, to.x, to.z, radius});
    } else if (!piece.element.Is(kArc)) {
      AppendTurningLine(buffer, from, to);
    } else if (const auto arc = ArcKeyword(piece.element, options.side_code)) {
      buffer.Append(*arc, {from.x, from.z, piece.element.entity.radius, to.x, to.z});
    } else {
      buffer.Fail();
    }
  }
}

}  // namespace

void WriteTurningContours(const Picked& picked, CaptureBuffer& buffer) {
  WriteContours(picked.chains, buffer,
                [&](std::span<const Piece> pieces) { WriteChain(pieces, picked.options, buffer); });
}

}  // namespace zol
