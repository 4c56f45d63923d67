// The two functions that the host calls, on its user-interface thread. This file is compiled once
// for each hook, with ZOL_PROFILE naming the hook's profile.

#include "hook/session.h"

namespace zol {

extern const ControlProfile ZOL_PROFILE;

// The version of the host that the hook asks for: this one, if it is any release of 15.
extern "C" int m_version(int host_version) {
  constexpr int kBuiltFor = 1500;
  return host_version / 100 == kBuiltFor / 100 ? host_version : kBuiltFor;
}

// Returns when the user ends the session. It does not return if a companion library is missing.
extern "C" int m_main() {
  static Hook hook(ZOL_PROFILE);
  Prepare(hook);
  RunSession(hook);
  return hook.profile.MainResult;
}

}  // namespace zol
