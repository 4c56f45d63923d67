// The selections of the turning units. The part lies along x in view 1: X is the diameter, twice
// y, and Z counts from the face into the part, against x.

#pragma once

#include "hook/capture/selection.h"

namespace zol {

// Lines as X1 Z1 X2 Z2, arcs as X1 Z1 Rad X2 Z2, transitions as X1 Z1 XE ZE Rad.
void WriteTurningContours(const Picked& picked, CaptureBuffer& buffer);

// A line X1 Z1 X2 Z2 for each pair of picked points: as it is for corners and grooves, with Z
// along x for facing, and on the spindle axis for drilling.
void WritePointPairs(const Picked& picked, CaptureBuffer& buffer);
void WriteFacingPairs(const Picked& picked, CaptureBuffer& buffer);
void WriteDrillingPairs(const Picked& picked, CaptureBuffer& buffer);

// The lines of each chain as X1 Z1 X2 Z2.
void WriteThreads(const Picked& picked, CaptureBuffer& buffer);

struct TurningPoint {
  double x = 0;
  double z = 0;
};

// From a snapped point of view 1.
inline TurningPoint ToTurning(Vec3 point) { return {2 * point.y, -point.x}; }
inline TurningPoint ToTurningAlongX(Vec3 point) { return {2 * point.y, point.x}; }

inline void AppendTurningLine(CaptureBuffer& buffer, TurningPoint from, TurningPoint to) {
  buffer.Append(keyword::kLine, {from.x, from.z, to.x, to.z});
}

}  // namespace zol
