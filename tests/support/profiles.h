#pragma once

#include "hook/core/control_profile.h"

namespace zol {

extern const ControlProfile kProfileT32;
extern const ControlProfile kProfileT64;
extern const ControlProfile kProfileTMA;
extern const ControlProfile kProfileM32;
extern const ControlProfile kProfileMSM;

}  // namespace zol
