#pragma once

#include <span>

#include "platform/canvas.h"
#include "standin/host/window/viewport.h"

namespace zol {

// The picture in the pick window: the axes and the drawing, and on top what is chosen. A square
// marks a start, and arrows show the direction.
class PickPicture {
 public:
  PickPicture(const Sketch& sketch, const Viewport& viewport);

  void AddContours(std::span<const Chain> chains);
  void AddPoints(std::span<const Chain> chains);
  void AddOrigin(Vec3 world);

  Picture Take() && { return std::move(picture_); }

 private:
  enum LayerIndex { kAxes, kDrawing, kEarlier, kNewest, kTravel, kMarks };

  Place PlaceOf(Vec3 world) const { return viewport_.ToCanvas(sketch_.Project(world)); }
  std::vector<Place> PathOf(Link link) const;

  void Draw(LayerIndex layer, std::span<const Place> path);
  void DrawEntity(LayerIndex layer, int entity);
  void DrawCross(LayerIndex layer, Place at);
  void DrawSquare(Place at);
  void DrawArrows(std::span<const Place> path);

  const Sketch& sketch_;
  const Viewport& viewport_;
  Picture picture_;
};

}  // namespace zol
