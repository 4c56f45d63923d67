// The selections of the units with a driven tool. The lathes work out the same values for them,
// and differ in the order in which a record lists these.

#pragma once

#include <span>
#include <string_view>

#include "hook/capture/selection.h"

namespace zol {

// In a plane, with its coordinates u and v and the level at which it lies:
//
//            u         v         level
//   XC, XY   R or x    C or y    Z
//   ZC       Z         C         R
//   ZY       Z         Y         X
struct PlaneValues {
  Vec2 from;  // a point has only this
  Vec2 to;
  double level = 0;
  double angle = 0;              // of the C axis, in the plane ZY
  std::optional<double> radius;  // of an arc

  bool operator==(const PlaneValues&) const = default;
};

// kRadius is left out of a record that has none.
enum class Value { kFromU, kFromV, kToU, kToV, kLevel, kAngle, kRadius, kZero };
using ValueOrder = std::span<const Value>;

void AppendInOrder(CaptureBuffer& buffer, std::string_view keyword, const PlaneValues& values,
                   ValueOrder order);

// Binds one of the functions below to an order, for a table of selections.
template <auto Write, const auto& Order>
void InOrder(const Picked& picked, CaptureBuffer& buffer) {
  Write(picked, buffer, Order);
}

// On the face (XC, XY), on the cylinder (ZC), and in a plane of the Y axis (ZY).
void WriteFacePoints(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);
void WriteFaceContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);
void WriteCylinderPoints(const Picked& picked, CaptureBuffer& buffer);  // R C Z SPT-Y
void WriteCylinderContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);
void WriteYAxisPoints(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);
void WriteYAxisContours(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);

// The same points with Y snapped, and one position for the two rims of a hole.
void WriteYAxisHoles(const Picked& picked, CaptureBuffer& buffer, ValueOrder order);

// The straight slots of the unit FET. A line that one angle cannot describe fails the capture.
void WriteFaceSlots(const Picked& picked, CaptureBuffer& buffer);      // R1 C Z R2
void WriteCylinderSlots(const Picked& picked, CaptureBuffer& buffer);  // R C Z1 SPT-Y Z2

}  // namespace zol
