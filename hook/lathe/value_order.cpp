#include <vector>

#include "hook/lathe/driven_tools.h"

namespace zol {
namespace {

std::optional<double> Find(const PlaneValues& values, Value value) {
  switch (value) {
    case Value::kFromU:
      return values.from.x;
    case Value::kFromV:
      return values.from.y;
    case Value::kToU:
      return values.to.x;
    case Value::kToV:
      return values.to.y;
    case Value::kLevel:
      return values.level;
    case Value::kAngle:
      return values.angle;
    case Value::kRadius:
      return values.radius;
    case Value::kZero:
      break;
  }
  return 0;
}

}  // namespace

void AppendInOrder(CaptureBuffer& buffer, std::string_view keyword, const PlaneValues& values,
                   ValueOrder order) {
  std::vector<double> line;
  for (const Value value : order) {
    if (const auto number = Find(values, value)) line.push_back(*number);
  }
  buffer.Append(keyword, line);
}

}  // namespace zol
