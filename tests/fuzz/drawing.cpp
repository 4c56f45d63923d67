// The input is a DXF file. If it is accepted, its entities are followed and walked along.

#include "standin/host/drawing/dxf.h"
#include "standin/host/picking/follower.h"
#include "tests/fuzz/fuzz.h"

namespace zol {

void Fuzz(std::string_view input) {
  const DxfReading reading = ReadDxf(input);
  if (!reading.fault.empty()) {
    Require(reading.fault.starts_with("line ") && reading.fault.find('\n') == std::string::npos);
    return;
  }
  const Drawing& drawing = reading.drawing;
  if (!drawing.entities.empty()) Follower(drawing).Follow({0});
  for (const Entity& entity : drawing.entities) PointAlong(entity, PathLength(entity) / 3);
}

}  // namespace zol
