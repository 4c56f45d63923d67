#pragma once

#include <vector>

#include "standin/host/drawing/nurbs.h"

namespace zol {

// A spline by path length. It is measured when first asked; after that a point costs O(log n).
class Spline {
 public:
  // The curve must have no fault.
  explicit Spline(Nurbs curve) : curve_(std::move(curve)) {}

  const Nurbs& curve() const { return curve_; }

  double PathLength() const;

  // `distance` lies between 0 and the path length.
  Vec3 PointAt(double distance) const;

 private:
  // A part of a span, so smooth that one quadrature gives the length of any stretch of it.
  struct Piece {
    int span = 0;
    double from = 0;
    double to = 1;
    double length = 0;
    double before = 0;  // the length of all earlier pieces
  };

  const std::vector<Piece>& Pieces() const;
  void Measure(int span) const;
  Piece PieceOf(int span, double from, double to) const;

  Nurbs curve_;
  mutable std::vector<Piece> pieces_;
};

}  // namespace zol
