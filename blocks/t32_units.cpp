// The unit set of the T32. The rows are exact to the column; the values are samples.

#include "blocks/unit_catalog.h"
#include "common/companions.h"

namespace zol {
namespace {

// clang-format off

// The rows that several units have.

constexpr TemplateRow kTurningSequenceHeader =
    {"0000", "SEQ     FIG      S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     RADIUS    RT"};
constexpr TemplateRow kDrillingSequenceHeader =
    {"0000", "SEQ                                  SPT-Z               EPT-Z"};
constexpr TemplateRow kPointSequenceHeader =
    {"0000", "SEQ     FIG      SPT-R/x   SPT-W/y   SPT-Z     SPT-Y/C   CTR1/ABS  CTR2      Nr        WINKL     TYP"};
constexpr TemplateRow kPointSequenceRow =
    {"6000", " 1      PKT                                    *         *         *         *         *         *"};
constexpr TemplateRow kContourSequenceHeader =
    {"0000", "SEQ     FIG      EPT-R/x   EPT-W/y   EPT-Z     EPT-Y/C   E-CNR     RADIUS    RT"};
constexpr TemplateRow kContourSequenceRow =
    {"6200", " 1      STP"};
constexpr TemplateRow kTurningSequenceRow =
    {"5000", " 1"};
constexpr TemplateRow kDrillingSequenceRow =
    {"5500", " 1"};
constexpr TemplateRow kManualHeader =
    {"0000", "ENr.  EINH       WECHSEL-PKT                                       GETRIEBE            WERKZEUG"};
constexpr TemplateRow kSideLineHeader =
    {"0000", "ENr.    EINH       EST-BRT   TIEFE     AUF-1     AUF-2     RV        FV        VORS.1    VORS.2    R-WKZ     F-WKZ"};

// The units, in the order of their codes.

constexpr TemplateRow kMaterial[] = {
    {"0000", "Enr.    MAT.      MAX-AD    MIN-ID    LAENGE    DBRE      SA-X      SA-Z      PLANAUF   MBE       FER-LAENGE"},
    {"0100", "0     C45         20.       1.        100.      200       3.        4.        2.        *         *"},
};

constexpr TemplateRow kRou[] = {
    {"0000", "ENr.    EINH"},
    {"0200", "1     ROU AUS"},
    {"0000", "SEQ     FIG                SPT-X     SPT-Z     EPT-X     EPT-Z               RADIUS"},
    {"4000", " 1"},
};

constexpr TemplateRow kMCode[] = {
    {"0000", "ENr.    EINH         M1      M2      M3      M4            M5      M6      M7      M8            M9      M10     M11     M12"},
    {"0300", "1     M CODE"},
};

constexpr TemplateRow kMes[] = {
    {"0000", "ENr.    EINH     ART     KOR-WKZ                             SNS-WKZ"},
    {"0400", "1     MES BEI    AUS     12  A                               13  A"},
    {"0000", "SEQ              SPT-X               SPT-Z                                             TOL-1     TOL-2     B"},
    {"4100", " 1"},
};

constexpr TemplateRow kEnde[] = {
    {"0000", "ENr.    EINH     ZAEHLEN   FESTE POS TNr.      KONTI.    A.S.      KORR."},
    {"0500", "1       ENDE     0         0         0         0         0         0"},
};

constexpr TemplateRow kTrs[] = {
    {"0000", "ENr.    EINH     EINST-Nr  KOPF      SPDL      DRUCK     FUTTER"},
    {"0800", "1     TRS"},
};

constexpr TemplateRow kSep[] = {
    {"0000", "ENr.    EINH     TYP       KOPF      SPDL"},
    {"0900", "1     SEP"},
};

constexpr TemplateRow kUnterPr[] = {
    {"0000", "ENr.    EINH     TNr.      A.S."},
    {"0B00", "1     UNTER PR"},
};

constexpr TemplateRow kWel[] = {
    {"0000", "ENr.    EINH    #  CPT-X     CPT-Z                         RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ."},
    {"1000", "1     WEL AUS   0  10.       10.                           10        10        12.       3."},
    kTurningSequenceHeader, kTurningSequenceRow,
};

constexpr TemplateRow kKop[] = {
    {"0000", "ENr.    EINH       CPT-X     CPT-Z     AUF-X     AUF-Z     RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ."},
    {"1100", "1     KOP AUS      10.       10.       0.        0.        10        10        12.       3."},
    kTurningSequenceHeader, kTurningSequenceRow,
};

constexpr TemplateRow kFas[] = {
    {"0000", "ENr.    EINH    #                                          RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ."},
    {"1200", "1     FAS AUS   0                                          10        10        12.       3."},
    {"0000", "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR               RT"},
    {"5100", " 1"},
};

constexpr TemplateRow kSch[] = {
    {"0000", "ENr.    EINH                                               RV        FV        R-VORS.   R-TFE.    R-WKZ.    F-WKZ."},
    {"1300", "1     SCH PLA                                              10        10        12.       3."},
    {"0000", "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z                         RT"},
    {"5200", " 1"},
};

constexpr TemplateRow kGew[] = {
    {"0000", "ENr.    EINH    #  AUSLF     STEIG.    WINKL     GANGE     TIEFE     A.S.      SCH.      TIEFE     WERKZEUG"},
    {"1400", "1     GEW AUS   0  10.       2.        3         4         12.       6         7         *"},
    {"0000", "SEQ                        SPT-X     SPT-Z     EPT-X     EPT-Z"},
    {"5300", " 1"},
};

constexpr TemplateRow kEst[] = {
    {"0000", "ENr.    EINH    #  Nr.       ABSTAND   BRT       SA-AUF    RV        FV        VORSCH    TIEFE     R-WKZ.    F-WKZ."},
    {"1500", "1     EST AUS   0  4         6.        5.        *         *         12        13.       4.        *   *"},
    {"0000", "SEQ              S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     WINKEL    RT"},
    {"5400", " 1"},
};

constexpr TemplateRow kBoh[] = {
    {"0000", "ENr.  EINH      #  DURCH     TIEFE-1   TIEFE-2   TIEFE-3                       SCH.      VORSCHUB  WERKZEUG"},
    {"1600", "1     BOH PLA"},
    kDrillingSequenceHeader, kDrillingSequenceRow,
};

constexpr TemplateRow kGbo[] = {
    {"0000", "ENr.  EINH         NOM-D     ABSTAND                                           SCH.                WERKZEUG"},
    {"1700", "1     GBO PLA"},
    kDrillingSequenceHeader, kDrillingSequenceRow,
};

constexpr TemplateRow kMnl[] = {
    kManualHeader,
    {"1800", "1     MNL"},
    {"0000", "SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS/VARIABLE      UPM       VORSCHUB  M         KOR"},
    {"5600", " 1"},
};

constexpr TemplateRow kFbr[] = {
    {"0000", "ENr.  EINH      #  DURCH     TIEFE     TIEFE1    TIEFE2    TIEFE3              V         VORSCHUB  WERKZEUG"},
    {"2000", "1     FBR PLA   0  10.       11.       12.       13.       14.                 15        16."},
    kPointSequenceHeader, kPointSequenceRow,
};

constexpr TemplateRow kFgh[] = {
    {"0000", "ENr.  EINH      #  NOM-D     ABSTAND   TIEFE     VERWEIL                       V         PECK      WERKZEUG"},
    {"2100", "1     FGH PLA   0  M 2.2     0.45      10.       11.                           12        *"},
    kPointSequenceHeader, kPointSequenceRow,
};

constexpr TemplateRow kBrs[] = {
    {"0000", "ENr.  EINH      #  DURCH     TIEFE                                             V         VORSCHUB  WERKZEUG"},
    {"2200", "1     BRS PLA   0  10.       11.                                               15        16."},
    kPointSequenceHeader, kPointSequenceRow,
};

constexpr TemplateRow kFet[] = {
    {"0000", "ENr.    EINH    #  EST-BRT   TIEFE               SA-AUF    RV        FV        VORS.1    VORS.2    R-WKZ     F-WKZ"},
    {"2300", "1     FET PLA   0  10.       11.                 1.2       3         4         14.       15."},
    {"0000", "SEQ              SPT-R     SPT-W     SPT-Z     SPT-Y     EPT-R     EPT-Z     SRC"},
    {"6100", " 1                                             *"},
};

constexpr TemplateRow kLmt[] = {
    {"0000", "ENr.    EINH       EST-BRT   TIEFE     SA-AUF    RV        FV        VORS.1    VORS.2    R-WKZ     F-WKZ"},
    {"2400", "1     LMT PLA      11.       12.       2.        13        14        15.       16.       1         2"},
    kContourSequenceHeader, kContourSequenceRow,
};

constexpr TemplateRow kRct[] = {
    kSideLineHeader,
    {"2500", "1     RCT PLA      11.       12.       3.        4.        13        14        15.       16."},
    kContourSequenceHeader, kContourSequenceRow,
};

constexpr TemplateRow kLnk[] = {
    kSideLineHeader,
    {"2600", "1     LNK PLA      11.       12.       3.        4.        13        14        15.       16."},
    kContourSequenceHeader, kContourSequenceRow,
};

constexpr TemplateRow kFnl[] = {
    kManualHeader,
    {"2700", "1     FNL"},
    {"0000", "SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS               UPM       VORSCHUB  M         KOR"},
    {"6300", " 1"},
};

constexpr TemplateRow kKrs[] = {
    {"0000", "ENr.    EINH    TORNAD           DURCH     VORGE.D   TIEFE               SA-AUF    V         VORS.1    VORS.2    WERKZEUG"},
    {"2800", "1     KRS PLA   0                10.       11.       12.                 1.        20        15.       16.       10"},
    kPointSequenceHeader, kPointSequenceRow,
};

constexpr UnitTemplate kEndUnit{kEnde, Separators::kBefore};

constexpr UnitButton kSpecialButtons[] = {
    {30000, Caption::kRou,   {kRou}},
    {30001, Caption::kMCode, {kMCode}, Offered::kInEditor},
    {30002, Caption::kMes,   {kMes}, Offered::kInEditor},
    {30003, Caption::kEnde,  kEndUnit, Offered::kInEditor},
    {30004, Caption::kTrs,   {kTrs}, Offered::kInEditor},
    {30005, Caption::kSep,   {kSep}, Offered::kInEditor},
    {30006, Caption::kUProg, {kUnterPr}, Offered::kInEditor},
    {30007, Caption::kMnl,   {kMnl}, Offered::kInEditor},
    {30008, Caption::kFnl,   {kFnl}, Offered::kInEditor},
};

constexpr UnitButton kBarButtons[] = {
    {30011, Caption::kWelle,    {kWel}, Offered::kAlways, /*shift=*/-1},
    {30012, Caption::kKopie,    {kKop}},
    {30013, Caption::kFase,     {kFas}},
    {30014, Caption::kSchnitt,  {kSch}},
    {30015, Caption::kGewinde,  {kGew}},
    {30016, Caption::kEinstich, {kEst}},
    {30017, Caption::kTBoh,     {kBoh}},
    {30018, Caption::kTGbo,     {kGbo}},
};

constexpr UnitButton kPointButtons[] = {
    {30019, Caption::kFbr, {kFbr}},
    {30020, Caption::kFgh, {kFgh}},
    {30021, Caption::kBrs, {kBrs}},
    {30023, Caption::kKrs, {kKrs}},
};

constexpr UnitButton kContourButtons[] = {
    {30022, Caption::kFet, {kFet}},
    {30031, Caption::kLmt, {kLmt}},
    {30032, Caption::kRct, {kRct}},
    {30033, Caption::kLnk, {kLnk}},
};

// clang-format on

constexpr ButtonGroup kGroups[] = {
    {30047, Caption::kSpecialGroup, kSpecialButtons},
    {30048, Caption::kBarGroup, kBarButtons},
    {30049, Caption::kPointGroup, kPointButtons},
    {30050, Caption::kContourGroup, kContourButtons},
};

}  // namespace

constinit const UnitCatalog kUnitCatalog = {
    .template_file = kLatheTemplateFile,
    .material_unit = {kMaterial, Separators::kAfter},
    .end_unit = kEndUnit,
    .end_mode = 5,
    .last_caption = Caption::kLnk,
    .groups = kGroups,
};

}  // namespace zol
