#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "standin/host/drawing/dxf.h"

namespace zol {

// A DXF file of these entities, which are written with a blank for each line break. The first
// entity's name stands in line 6.
inline std::string DxfOf(const std::string& entities) {
  std::string text = "0 SECTION 2 ENTITIES " + entities + " 0 ENDSEC 0 EOF ";
  std::ranges::replace(text, ' ', '\n');
  return text;
}

inline Drawing DrawingOf(const std::string& entities) { return ReadDxf(DxfOf(entities)).drawing; }

inline void PrintTo(Vec3 point, std::ostream* out) {
  out->precision(17);
  *out << "(" << point.x << ", " << point.y << ", " << point.z << ")";
}

}  // namespace zol
