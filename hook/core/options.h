#pragma once

#include <string>

namespace zol {

enum class IndexMachine { kHcn = 1, kVrx = 2 };

// What the user has chosen for the block in hand. The capture and the merge go by it.
struct Options {
  std::string side_code;

  // Lathes.
  bool XYOutput = false;      // positions on the face as x and y, not as radius and angle
  bool Transitions = false;   // an arc after a marked line becomes that line's corner radius
  bool Conventional = false;  // Z runs along the drawing's x, not against it

  // Mills.
  bool IndexOutput = false;  // the construction view becomes an index unit
  IndexMachine IndexMachineType = IndexMachine::kHcn;
  int OriginPick = 0;  // from the option file; 1 asks for an origin before each selection
};

}  // namespace zol
