#pragma once

#include "blocks/unit_catalog.h"

namespace zol {

using CaptionTable = Texts<Caption>;

// The state of one load of a building-block library.
class UnitLibrary {
 public:
  // Reads the settings and the captions.
  explicit UnitLibrary(const UnitCatalog& catalog);

  const UnitCatalog& catalog() const { return catalog_; }
  const CaptionTable& captions() const { return captions_; }

  // Re-creates the template file. A failure shows only in LastWriteResult.
  void WriteUnitTemplate(const UnitTemplate& unit);
  void WriteMaterialUnit() { WriteUnitTemplate(catalog_.material_unit); }
  void WriteEndUnit() { WriteUnitTemplate(catalog_.end_unit); }

  // 1 if the last write of this load succeeded; 0 if it failed, or there was none.
  int LastWriteResult() const { return written_ ? 1 : 0; }

 private:
  void LoadUnitCaptions();

  const UnitCatalog& catalog_;
  CaptionTable captions_;
  bool written_ = false;
};

}  // namespace zol
