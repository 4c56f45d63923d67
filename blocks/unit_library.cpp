#include "blocks/unit_library.h"

#include "common/block_text.h"
#include "platform/files.h"

namespace zol {

UnitLibrary::UnitLibrary(const UnitCatalog& catalog) : catalog_(catalog) { LoadUnitCaptions(); }

void UnitLibrary::LoadUnitCaptions() {
  Settings settings;
  ReadCommonSettings(settings);
  if (const auto language = OpenLanguageLibrary(settings)) {
    captions_.Load(*language, {1, static_cast<int>(catalog_.last_caption), kCaptionIds});
  }
  captions_.Complete(GermanCaptions());
}

void UnitLibrary::WriteUnitTemplate(const UnitTemplate& unit) {
  Block block;
  if (unit.separators != Separators::kAfter) block.push_back(SeparatorRow());
  for (const TemplateRow& row : unit.rows) block.push_back(MakeRow(row.text, row.code));
  if (unit.separators != Separators::kBefore) block.push_back(SeparatorRow());
  written_ = WriteText(catalog_.template_file, JoinWithEndRow(block));
}

}  // namespace zol
