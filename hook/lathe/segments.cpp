#include "hook/capture/contour.h"
#include "hook/capture/views.h"
#include "hook/lathe/turning.h"

namespace zol {
namespace {

// Points pair up in the order of picking, across chains. One picked twice does not pair with
// itself, and an odd last one is left over.
void WritePairs(const Picked& picked, CaptureBuffer& buffer, TurningPoint (*convert)(Vec3)) {
  bool waiting = false;
  Vec3 first;
  for (const Chain& chain : picked.chains) {
    for (const Element& element : chain) {
      if (!element.Is(EntityKind::kPoint)) continue;
      const Vec3 point = SnappedIn(kTopView, element.entity.first);
      if (!waiting) {
        first = point;
        waiting = true;
      } else if (point != first) {
        AppendTurningLine(buffer, convert(first), convert(point));
        waiting = false;
      }
    }
  }
}

}  // namespace

void WritePointPairs(const Picked& picked, CaptureBuffer& buffer) {
  WritePairs(picked, buffer, ToTurning);
}

void WriteFacingPairs(const Picked& picked, CaptureBuffer& buffer) {
  WritePairs(picked, buffer, ToTurningAlongX);
}

void WriteDrillingPairs(const Picked& picked, CaptureBuffer& buffer) {
  WritePairs(picked, buffer, [](Vec3 point) { return ToTurning({point.x, 0, 0}); });
}

void WriteThreads(const Picked& picked, CaptureBuffer& buffer) {
  for (const Chain& chain : WithoutRepeats(picked.chains)) {
    buffer.StartChain();
    for (const Element& line : chain) {
      if (!line.Is(EntityKind::kLine)) continue;
      AppendTurningLine(buffer, ToTurning(SnappedIn(kTopView, line.Start())),
                        ToTurning(SnappedIn(kTopView, line.End())));
    }
    buffer.EndChain();
  }
}

}  // namespace zol
