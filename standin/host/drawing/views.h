#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace zol {

struct StandardView {
  std::string_view name;
  ViewMatrix matrix;
};

// These are the views 1 to 6.
inline constexpr StandardView kStandardViews[] = {
    {"top", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},   {"front", {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
    {"back", {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}}, {"bottom", {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
    {"right", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}, {"left", {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}},
};

// Gives each distinct matrix one number.
class Views {
 public:
  Views();

  // Nothing once the numbers have run out.
  std::optional<ViewNumber> NumberOf(const ViewMatrix& matrix);

  // The world for a number that names no view.
  ViewMatrix MatrixOf(ViewNumber view) const;

 private:
  std::vector<ViewMatrix> matrices_;
  std::map<std::array<double, 6>, ViewNumber> numbers_;
};

// Exact in the standard views, and never -0.
Vec3 ToView(Vec3 point, const ViewMatrix& view);
Vec3 ToWorld(Vec3 point, const ViewMatrix& view);

// From a standard view's name, or from six numbers with commas: two axes at right angles.
std::optional<ViewMatrix> ParseView(std::string_view text);

// The axes that DXF gives to the plane with this normal. Nothing if it has no direction.
std::optional<ViewMatrix> ViewOfExtrusion(Vec3 extrusion);

// Whether the views face the same way or opposite ways.
bool AreParallel(const ViewMatrix& a, const ViewMatrix& b);

}  // namespace zol
