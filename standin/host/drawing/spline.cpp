#include "standin/host/drawing/spline.h"

#include <algorithm>
#include <utility>

namespace zol {
namespace {

constexpr double kLengthTolerance = 1e-9;

// Where rounding errors exceed the tolerance, these end the search for a better figure.
constexpr int kMostSplitsInSpan = 256;
constexpr int kMostCorrections = 60;

// Gauss-Legendre quadrature on -1 to 1: place and weight.
constexpr std::pair<double, double> kNodes[] = {
    {-0.9061798459386640, 0.2369268850561891}, {-0.5384693101056831, 0.4786286704993665},
    {0.0000000000000000, 0.5688888888888889},  {0.5384693101056831, 0.4786286704993665},
    {0.9061798459386640, 0.2369268850561891},
};

}  // namespace

double Spline::PathLength() const { return Pieces().back().before + Pieces().back().length; }

Vec3 Spline::PointAt(double distance) const {
  const auto before = [&](const Piece& piece) { return piece.before <= distance; };
  const Piece& piece = std::partition_point(Pieces().begin() + 1, Pieces().end(), before)[-1];
  const double wanted = distance - piece.before;

  // Newton's method, which falls back on halving whenever it leaves the bounds.
  double low = piece.from;
  double high = piece.to;
  double share = low + (high - low) * wanted / piece.length;
  Nurbs::Sample sample;
  for (int i = 0; i < kMostCorrections; ++i) {
    if (!(share >= low && share <= high)) share = (low + high) / 2;
    sample = curve_.At(piece.span, share);
    const double excess = PieceOf(piece.span, piece.from, share).length - wanted;
    if (std::abs(excess) <= kLengthTolerance) break;
    (excess > 0 ? high : low) = share;
    share -= excess / sample.speed;
  }
  return sample.point;
}

const std::vector<Spline::Piece>& Spline::Pieces() const {
  if (!pieces_.empty()) return pieces_;
  for (const int span : curve_.Spans()) Measure(span);
  double length = 0;
  for (Piece& piece : pieces_) piece.before = std::exchange(length, length + piece.length);
  return pieces_;
}

// Halves all rough pieces, round after round, so that no single spot uses up the splits.
void Spline::Measure(int span) const {
  const auto first = std::ssize(pieces_);
  std::vector<Piece> queue = {PieceOf(span, 0, 1)};
  int splits = 0;
  for (size_t next = 0; next < queue.size(); ++next) {
    const Piece whole = queue[next];
    const double middle = (whole.from + whole.to) / 2;
    const Piece halves[] = {PieceOf(span, whole.from, middle), PieceOf(span, middle, whole.to)};
    // A heavy weight can hide a stretch between the nodes, but not from the chord.
    const double chord =
        Length(curve_.At(span, whole.to).point - curve_.At(span, whole.from).point);
    const double error = std::max(std::abs(halves[0].length + halves[1].length - whole.length),
                                  chord - whole.length);
    const bool rough = error > kLengthTolerance && splits++ < kMostSplitsInSpan;
    for (const Piece& half : halves) (rough ? queue : pieces_).push_back(half);
  }
  std::ranges::sort(pieces_.begin() + first, pieces_.end(), {}, &Piece::from);
}

Spline::Piece Spline::PieceOf(int span, double from, double to) const {
  const double half = (to - from) / 2;
  double sum = 0;
  for (const auto& [place, weight] : kNodes) {
    sum += weight * curve_.At(span, from + half * (1 + place)).speed;
  }
  return {span, from, to, sum * half};
}

}  // namespace zol
