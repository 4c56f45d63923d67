// A selection turns one kind of geometry into result records.

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "hook/capture/capture_buffer.h"
#include "hook/capture/chain.h"
#include "hook/core/options.h"
#include "hook/core/texts.h"

namespace zol {

// All that the user has given for one run of a selection.
struct Picked {
  const Options& options;
  std::vector<Chain> chains;
  double input = 0;  // the number that the selection asks for
  Vec3 origin;       // mills; in the world
};

enum class Picking {
  kPoints,          // points, and arcs for their centres
  kLines,           // chains, of which only the lines count
  kContours,        // chains of lines, arcs and splines
  kClosedContours,  // the same, and open chains are refused
};

struct Selection {
  std::string_view keyword;
  int op_code = 0;
  // The host is told these two, the name behind the profile's SelectionPrefix.
  std::string_view name;
  int line = 0;
  Picking picking = Picking::kPoints;
  void (*write)(const Picked& picked, CaptureBuffer& buffer) = nullptr;
  std::optional<Text> input_label;  // if it asks for a number first
  int host_flag = 1;
};

}  // namespace zol
