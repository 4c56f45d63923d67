// What a mill's profile is put together from.

#pragma once

#include <span>

#include "hook/capture/selection.h"
#include "hook/core/control_profile.h"
#include "hook/macro/record_reader.h"

namespace zol {

extern const MachineKind kMill;
inline constexpr std::string_view kMillProgramEditor = R"(C:\ZOL\Edit\ZolProgEditM.exe)";

namespace mill {

extern const UnitSet kUnits;
extern const std::span<const Selection> kSelections;

// The columns of the index unit's data row for a table that turns about one axis.
inline constexpr size_t kIndexAngleColumn = 77;
inline constexpr size_t kIndexDirectionColumn = 89;

using FillIndexRow = void(Row& row, const IndexAngles& angles, const Hook& hook);
FillIndexRow FillForOneAxis;

// If there are index angles and geometry, the result begins with an index unit from the
// building-block library, whose data row `fill` completes.
Block MergeMillResult(const Hook& hook, const Block& block, const Results& results,
                      FillIndexRow* fill);

template <FillIndexRow* Fill>
Block MergeWith(const Hook& hook, const Block& block, const Results& results) {
  return MergeMillResult(hook, block, results, Fill);
}

}  // namespace mill
}  // namespace zol
