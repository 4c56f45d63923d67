#pragma once

#include <optional>

#include "platform/canvas.h"
#include "standin/host/window/sketch.h"

namespace zol {

// Which part of a sketch a canvas of this size shows.
class Viewport {
 public:
  Viewport(double width, double height) : width_(width), height_(height) {}

  void Fit(const Sketch& sketch);
  void Pan(Place from, Place to);
  // What lies at `pivot` stays there.
  void Zoom(Place pivot, double factor);

  Place ToCanvas(Vec3 point) const;
  Vec3 ToSketch(Place place) const;
  double scale() const { return scale_; }

  // The part of the segment that is on the canvas or near it.
  std::optional<Segment> Clip(Segment segment) const;

 private:
  double width_;
  double height_;
  Vec3 centre_;
  double scale_ = 1;
};

}  // namespace zol
