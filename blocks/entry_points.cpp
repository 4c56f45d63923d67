// The two functions of a building-block library. Each writes at most one unit to the template
// file, shows no message, and returns 1 if the last write since the library was loaded succeeded.

#include "blocks/unit_dialog.h"
#include "common/companions.h"

namespace zol {
namespace {

// Made by the first call, not while the system is still loading the library.
UnitLibrary& ThisLibrary() {
  static UnitLibrary library(kUnitCatalog);
  return library;
}

}  // namespace

// For the hooks.
extern "C" int BauRove(int mode) {
  UnitLibrary& library = ThisLibrary();
  if (mode == kChooseUnitMode) DLG_Bausteine(library, /*special_units_enabled=*/false).DoModal();
  if (mode == kMaterialUnitMode) library.WriteMaterialUnit();
  if (mode == kUnitCatalog.end_mode) library.WriteEndUnit();
  return library.LastWriteResult();
}

// For the program editor, and for the index unit of the mills.
extern "C" int Baustein(int mode) {
  UnitLibrary& library = ThisLibrary();
  const std::optional<UnitTemplate>& index_unit = kUnitCatalog.index_unit;
  if (mode == kChooseUnitMode) DLG_Bausteine(library, /*special_units_enabled=*/true).DoModal();
  if (mode == kMaterialUnitMode) library.WriteMaterialUnit();
  if (mode == kIndexUnitMode && index_unit) library.WriteUnitTemplate(*index_unit);
  return library.LastWriteResult();
}

}  // namespace zol
