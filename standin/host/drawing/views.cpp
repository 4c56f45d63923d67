#include "standin/host/drawing/views.h"

#include <limits>

#include "platform/numbers.h"
#include "platform/text.h"
#include "standin/host/drawing/exact.h"

namespace zol {
namespace {

constexpr double kAxisTolerance = 0.001;

std::optional<ViewMatrix> ViewOfAxes(Vec3 x, Vec3 y) {
  const auto x_axis = UnitVector(x);
  const auto y_axis = UnitVector(y);
  if (!x_axis || !y_axis || std::abs(Dot(*x_axis, *y_axis)) > kAxisTolerance) return std::nullopt;
  const Vec3 normal = *UnitVector(Cross(*x_axis, *y_axis));
  return ViewMatrix{*x_axis, Tidy(Cross(normal, *x_axis)), normal};
}

}  // namespace

Views::Views() {
  for (const StandardView& view : kStandardViews) NumberOf(view.matrix);
}

std::optional<ViewNumber> Views::NumberOf(const ViewMatrix& matrix) {
  const Vec3 x = matrix.x_axis;
  const Vec3 y = matrix.y_axis;
  const std::array key = {x.x, x.y, x.z, y.x, y.y, y.z};
  if (const auto known = numbers_.find(key); known != numbers_.end()) return known->second;
  if (std::ssize(matrices_) == std::numeric_limits<ViewNumber>::max()) return std::nullopt;
  matrices_.push_back(matrix);
  return numbers_[key] = static_cast<ViewNumber>(matrices_.size());
}

ViewMatrix Views::MatrixOf(ViewNumber view) const {
  return matrices_[view >= 1 && view <= std::ssize(matrices_) ? view - 1 : 0];
}

// Adding zero turns -0 into 0.
Vec3 ToView(Vec3 point, const ViewMatrix& view) {
  return Vec3{Dot(point, view.x_axis), Dot(point, view.y_axis), Dot(point, view.normal)} + Vec3{};
}

Vec3 ToWorld(Vec3 point, const ViewMatrix& view) {
  return view.x_axis * point.x + view.y_axis * point.y + view.normal * point.z + Vec3{};
}

std::optional<ViewMatrix> ParseView(std::string_view text) {
  for (const StandardView& view : kStandardViews) {
    if (EqualsIgnoringCase(Trim(text), view.name)) return view.matrix;
  }
  std::vector<double> numbers;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    const auto number = ParseNumber(text.substr(start, end - start));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
    start = end + 1;
  }
  if (numbers.size() != 6) return std::nullopt;
  return ViewOfAxes({numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]});
}

std::optional<ViewMatrix> ViewOfExtrusion(Vec3 extrusion) {
  const auto normal = UnitVector(extrusion);
  if (!normal) return std::nullopt;
  // The format's "arbitrary axis algorithm".
  constexpr double kNearZ = 1.0 / 64;
  const bool near_z = std::abs(normal->x) < kNearZ && std::abs(normal->y) < kNearZ;
  const Vec3 x_axis = *UnitVector(Cross(near_z ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, *normal));
  return ViewMatrix{x_axis, Tidy(Cross(*normal, x_axis)), *normal};
}

bool AreParallel(const ViewMatrix& a, const ViewMatrix& b) {
  return AllWithin(a.normal, b.normal, kAxisTolerance) ||
         AllWithin(a.normal, b.normal * -1, kAxisTolerance);
}

}  // namespace zol
