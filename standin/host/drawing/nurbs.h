#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/vector.h"

namespace zol {

// A rational B-spline. Span i is its stretch from knot i to knot i + 1.
struct Nurbs {
  struct Sample {
    Vec3 point;
    double speed = 0;  // path length per unit of `share`
  };

  // Why this is no curve. If there is a fault, nothing else may be called.
  std::optional<std::string> Fault() const;

  // The spans that make up the curve, in its order.
  std::vector<int> Spans() const;

  // `share` runs from 0 to 1 through the span.
  Sample At(int span, double share) const;

  int degree = 0;
  std::vector<double> knots;
  std::vector<Vec3> points;
  std::vector<double> weights;  // one for each point
};

}  // namespace zol
