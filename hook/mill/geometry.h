// The mills' records. Coordinates are those of the construction view, counted from the origin.

#pragma once

#include "hook/capture/selection.h"

namespace zol {

// x y z for each point and each arc's centre.
void WriteMillPoints(const Picked& picked, CaptureBuffer& buffer);

// x y z of the start, x y z of the end, and an arc's radius.
void WriteMillContours(const Picked& picked, CaptureBuffer& buffer);

// The rotation of the table and its tilt, which bring the construction view under the spindle.
// False, and no record, for a view that is tilted about two axes or stands on its head: the angles
// would not agree with its coordinates.
[[nodiscard]] bool WriteIndex(CaptureBuffer& buffer);

}  // namespace zol
