#include "standin/host/drawing/nurbs.h"

#include <algorithm>

namespace zol {
namespace {

constexpr int kHighestDegree = 25;
constexpr double kWidestTear = 0.001;

// A point times its weight, and the weight: in this form the curve is a plain polynomial.
struct Weighted {
  double x, y, z, weight;
};

Weighted Blend(const Weighted& a, double of_a, const Weighted& b, double of_b) {
  return {a.x * of_a + b.x * of_b, a.y * of_a + b.y * of_b, a.z * of_a + b.z * of_b,
          a.weight * of_a + b.weight * of_b};
}

Vec3 Divided(const Weighted& a, double weight) {
  return {a.x / weight, a.y / weight, a.z / weight};
}

}  // namespace

std::optional<std::string> Nurbs::Fault() const {
  if (degree < 1 || degree > kHighestDegree) {
    return "needs a degree from 1 to " + std::to_string(kHighestDegree);
  }
  const size_t count = points.size();
  if (std::ssize(points) <= degree) return "has too few control points for its degree";
  if (knots.size() != count + degree + 1) {
    return "needs " + std::to_string(count + degree + 1) + " knots";
  }
  if (!std::ranges::is_sorted(knots) || knots[degree] == knots[count] ||
      !std::isfinite(knots.back() - knots.front())) {
    return "needs knots that rise";
  }
  if (weights.size() != count || std::ranges::min(weights) <= 0) {
    return "needs a positive weight for each control point";
  }
  for (size_t i = degree + 1; i < count; ++i) {
    const bool inside = knots[i] > knots[degree] && knots[i] < knots[count];
    if (inside && knots[i] == knots[i + degree] &&
        !AllWithin(points[i - 1], points[i], kWidestTear)) {
      return "is torn apart by a repeated knot";
    }
  }
  return std::nullopt;
}

std::vector<int> Nurbs::Spans() const {
  std::vector<int> spans;
  for (int i = degree; i < std::ssize(points); ++i) {
    if (knots[i] < knots[i + 1]) spans.push_back(i);
  }
  return spans;
}

// De Boor's algorithm. The two points of its last step also give the derivative.
Nurbs::Sample Nurbs::At(int span, double share) const {
  const int base = span - degree;
  Weighted row[kHighestDegree + 1];
  for (int i = 0; i <= degree; ++i) {
    const Vec3 point = points[base + i] * weights[base + i];
    row[i] = {point.x, point.y, point.z, weights[base + i]};
  }

  const double offset = share * (knots[span + 1] - knots[span]);
  for (int step = 1; step < degree; ++step) {
    for (int i = degree; i >= step; --i) {
      const double low = knots[base + i];
      const double part = (knots[span] - low + offset) / (knots[span + 1 + i - step] - low);
      row[i] = Blend(row[i - 1], 1 - part, row[i], part);
    }
  }

  const Weighted value = Blend(row[degree - 1], 1 - share, row[degree], share);
  const Weighted slope = Blend(row[degree - 1], -degree, row[degree], degree);
  const Vec3 point = Divided(value, value.weight);
  return {point, Length(Divided(slope, value.weight) - point * (slope.weight / value.weight))};
}

}  // namespace zol
