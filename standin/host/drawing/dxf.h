#pragma once

#include <string>
#include <string_view>

#include "standin/host/drawing/drawing.h"

namespace zol {

struct DxfReading {
  Drawing drawing;
  std::string passed_over;  // "1 HATCH, 3 TEXT"; empty if nothing was
  std::string fault;        // "line 12: ..."; unless it is empty, the rest is of no use
};

// The points, lines, arcs, circles, 2D polylines and splines in an ASCII DXF file's model space.
DxfReading ReadDxf(std::string_view text);

}  // namespace zol
