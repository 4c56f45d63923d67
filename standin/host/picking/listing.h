// The drawing and its chains as text, in whole lines and world coordinates.

#pragma once

#include <span>
#include <string>

#include "standin/host/picking/chain.h"

namespace zol {

// "(10.000, 0.000, 0.000)"
std::string PointText(Vec3 point);

std::string ListEntities(const Drawing& drawing);
std::string ListChains(const Drawing& drawing, std::span<const Chain> chains);

}  // namespace zol
