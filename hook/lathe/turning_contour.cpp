#include <algorithm>
#include <cmath>

#include "hook/contour.h"
#include "hook/lathe/lathe.h"
#include "hook/lathe/turning.h"
#include "hook/views.h"

namespace zol {
namespace {

using enum EntityKind;

// The marker of a line whose following arc is to become a corner radius.
constexpr uint8_t kTransitionMarker = 12;

Line2 InTopView(const Piece& line) {
  const Vec3 first = world_to_view(line.element.entity.first, kTopView);
  const Vec3 second = world_to_view(line.element.entity.second, kTopView);
  return {{first.x, first.y}, {second.x, second.y}};
}

// As far as a drawing can tell: the shorter line leaves the direction of the longer by less than
// the controls' resolution.
bool AreParallel(const Line2& a, const Line2& b) {
  const Vec3 u{a.second.x - a.first.x, a.second.y - a.first.y};
  const Vec3 v{b.second.x - b.first.x, b.second.y - b.first.y};
  const double longer = std::max(Length(u), Length(v));
  return longer == 0 || Snap(Cross(u, v).z / longer) == 0;
}

// If `pieces` begin with a marked line, an arc in one piece and a line that is not parallel to the
// first: the sharp corner of the two lines, snapped in view 1.
std::optional<Vec3> TransitionCorner(std::span<const Piece> pieces) {
  if (pieces.size() < 3 || pieces[0].element.entity.marker != kTransitionMarker ||
      !pieces[0].element.Is(kLine) || !pieces[1].element.Is(kArc) || !pieces[2].element.Is(kLine)) {
    return std::nullopt;
  }
  const Line2 before = InTopView(pieces[0]);
  const Line2 after = InTopView(pieces[2]);
  if (AreParallel(before, after)) return std::nullopt;
  const Vec2 corner = l_ints(before, after);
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
