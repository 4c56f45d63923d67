// The walk along chains that all contour selections share.

#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "hook/capture/capture_buffer.h"
#include "hook/capture/chain.h"

namespace zol {

// What becomes one record: a line, an arc of up to 180 degrees, half of a longer arc, or one step
// along a spline.
struct Piece {
  const Element& element;
  // In the world, in the direction of the chain.
  Vec3 from;
  Vec3 to;
};

// The chains with their lines, arcs and splines only, and without arcs of no sweep. A line or arc
// that repeats the last one of its kind is dropped too, unless that one belongs to an earlier
// chain and this chain holds more: then it is an edge that two contours share.
std::vector<Chain> WithoutRepeats(std::span<const Chain> chains);

// Hands the pieces of each chain to `write`, between the chain's brackets. A spline that takes too
// many steps fails the capture, and so does a closed one that takes only one.
void WriteContours(std::span<const Chain> chains, CaptureBuffer& buffer,
                   const std::function<void(std::span<const Piece>)>& write);

// In the world, half way along the arc.
Vec3 MidpointOf(const Element& arc);

// The keyword for a piece of a milled contour. `seen_from_front` says whether the machine looks
// at an arc from the same side as the arc's own view.
std::string_view MilledKeyword(const Piece& piece, bool (*seen_from_front)(ViewNumber arc_view));

}  // namespace zol
