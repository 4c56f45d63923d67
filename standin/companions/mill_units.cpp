// Sample templates in the place of the maker's libraries for the M32 and the Smart M. The shape
// headers and the index unit have the columns that the hooks fill; the rest is only an example.

#include <array>

#include "blocks/unit_catalog.h"
#include "common/companions.h"

namespace zol {
namespace {

// clang-format off

constexpr TemplateRow kPointHeader =
    {"0000", "UNo.    UNIT     DIA       DEPTH     CHMF"};
constexpr TemplateRow kContourHeader =
    {"0000", "UNo.    UNIT     DEPTH     SRV-Z     FIN-Z     FIN-R"};
constexpr TemplateRow kPointShapeHeader =
    {"0000", "FIG     PTN      Z        X        Y        AN1      AN2      T1       T2       F        M        N        P        Q        R"};
constexpr TemplateRow kContourShapeHeader =
    {"0000", "FIG     PTN      P1X/CX    P1Y/CY    P3X/R"};

constexpr TemplateRow kMaterial[] = {
    {"0000", "UNo.    MAT.     INITIAL-Z     ATC MODE     MULTI MODE"},
    {"0100", "0     C45        50.           0            OFF"},
};

constexpr TemplateRow kEnd[] = {
    {"0000", "UNo.    UNIT     CONTI.    NUMBER"},
    {"0400", "1       END      0         0"},
};

constexpr TemplateRow kIndex[] = {
    {"0000", "UNo.    UNIT     TURN POS X  TURN POS Y  TURN POS Z  ANGLEC      ANGLEA      ANGLE       TURN DIR."},
    {"0C00", "1     INDEX      0.          0.          0."},
};

// A unit's row with the headers and the first shape row of its kind.
using MillUnit = std::array<TemplateRow, 4>;

constexpr MillUnit Points(TemplateRow unit) {
  return {{kPointHeader, unit, kPointShapeHeader, {"C000", " 1"}}};
}

constexpr MillUnit Contour(TemplateRow unit) {
  return {{kContourHeader, unit, kContourShapeHeader, {"C200", " 1"}}};
}

// In the order of their captions.
constexpr MillUnit kUnits[] = {
    Points({"2000", "1     DRILLING   10.       15.       0.5"}),
    Points({"2100", "1     RGH CBOR   10.       15.       0.5"}),
    Points({"2200", "1     RGH BCB    10.       15.       0.5"}),
    Points({"2300", "1     REAMING    10.       15.       0.5"}),
    Points({"2400", "1     TAPPING    10.       15.       0.5"}),
    Points({"2500", "1     BK-CBOR    10.       15.       0.5"}),
    Points({"2600", "1     CIRC MIL   10.       15.       0.5"}),
    Points({"2700", "1     CBOR-TAP   10.       15.       0.5"}),
    Points({"2800", "1     BORE T1    10.       15.       0.5"}),
    Points({"2900", "1     BORE S1    10.       15.       0.5"}),
    Points({"2A00", "1     BORE T2    10.       15.       0.5"}),
    Points({"2B00", "1     BORE S2    10.       15.       0.5"}),
    Contour({"4000", "1     LINE CTR   5.        5.        0.1       0.1"}),
    Contour({"4100", "1     LINE RGT   5.        5.        0.1       0.1"}),
    Contour({"4200", "1     LINE LFT   5.        5.        0.1       0.1"}),
    Contour({"4300", "1     LINE OUT   5.        5.        0.1       0.1"}),
    Contour({"4400", "1     LINE IN    5.        5.        0.1       0.1"}),
    Contour({"5000", "1     CHMF RGT   5.        5.        0.1       0.1"}),
    Contour({"5100", "1     CHMF LFT   5.        5.        0.1       0.1"}),
    Contour({"5200", "1     CHMF OUT   5.        5.        0.1       0.1"}),
    Contour({"5300", "1     CHMF IN    5.        5.        0.1       0.1"}),
    Contour({"6000", "1     FCE MILL   5.        5.        0.1       0.1"}),
    Contour({"6100", "1     TOP EMIL   5.        5.        0.1       0.1"}),
    Contour({"6200", "1     STEP       5.        5.        0.1       0.1"}),
    Contour({"6300", "1     POCKET     5.        5.        0.1       0.1"}),
    Contour({"6400", "1     PCKT MT    5.        5.        0.1       0.1"}),
    Contour({"6500", "1     PCKT VLY   5.        5.        0.1       0.1"}),
    Contour({"6600", "1     SLOT       5.        5.        0.1       0.1"}),
};

// clang-format on

// The buttons have the IDs that the same units have in the Matrix T's dialog.
constexpr auto kButtons = [] {
  constexpr int kFirstId = 30019;
  std::array<UnitButton, std::size(kUnits)> buttons;
  for (int i = 0; i < std::ssize(kUnits); ++i) {
    const auto caption = static_cast<Caption>(static_cast<int>(Caption::kBohren) + i);
    buttons[i] = {kFirstId + i, caption, {kUnits[i]}};
  }
  return buttons;
}();

constexpr ButtonGroup kGroups[] = {
    {30049, Caption::kPointGroup, std::span(kButtons).subspan(0, 12)},
    {30050, Caption::kContourGroup, std::span(kButtons).subspan(12, 9)},
    {30051, Caption::kFaceGroup, std::span(kButtons).subspan(21, 7)},
};

}  // namespace

constinit const UnitCatalog kUnitCatalog = {
    .template_file = kMillTemplateFile,
    .material_unit = {kMaterial, Separators::kAfter},
    .end_unit = {kEnd, Separators::kBefore},
    .end_mode = 4,
    .index_unit = UnitTemplate{kIndex},
    .last_caption = Caption::kFaceGroup,
    .groups = kGroups,
};

}  // namespace zol
