// A control that shows straight lines and reports the mouse.
//
// Places count from its centre, x to the right and y upwards. The unit is the same both ways, and
// such that the width and the height of its template are in sight.

#pragma once

#include <cstdint>
#include <vector>

namespace zol {

struct Place {
  double x = 0;
  double y = 0;
};

// No end may lie further out than a few times the size of the canvas.
struct Segment {
  Place from;
  Place to;
};

struct Pen {
  uint32_t colour = 0;  // 0xRRGGBB
  int pixels = 1;
};

struct Layer {
  Pen pen;
  std::vector<Segment> segments;
};

// On a white ground, the last layer on top.
using Picture = std::vector<Layer>;

struct Gesture {
  enum Kind { kClick, kDrag, kWheel };

  Kind kind = kClick;
  Place at;
  Place from;          // a drag comes in steps, each from where the last one ended
  double notches = 0;  // of the wheel, positive away from the user
};

}  // namespace zol
