// The unit set of the Matrix T. The rows are exact to the column; the values are samples.

#include "blocks/unit_catalog.h"
#include "common/companions.h"

namespace zol {
namespace {

// clang-format off

// The rows that several units have.

constexpr TemplateRow kPointToolHeader =
    {"0000", "SNr.    WKZ         NOM-D     Nr.  BOH.D       BOHRTIE     VORGE D     VORGTIE     RT          TIEFE       SCH.  VOR.  M   M   M"};
constexpr TemplateRow kToolRowP1 =
    {"B000", " 1    ZE.BOH.  PLA  20.            13.         *           *           *           118         ZE.BO       22    0.06  8"};
constexpr TemplateRow kToolRowP2 =
    {"B000", " 2    BOHRER   PLA  11.            11.         12.         1           100         BOHR        5.5         19    0.115 8"};
constexpr TemplateRow kToolRowP3 =
    {"B000", " 3    BOHRST.  PLA  11.            11.         12.         ZYKLUS1     100         0           3.          19    0.115 8"};
constexpr TemplateRow kToolRowP4 =
    {"B000", " 4    KRS.FRA  PLA  11.            11.         12.         1           100         *           5.5         19    0.115 8"};
constexpr TemplateRow kPointShapeHeader =
    {"0000", "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     Nr.       WINKL     Q    R"};
constexpr TemplateRow kPointShapeRow =
    {"B902", " 1"};
constexpr TemplateRow kBarToolHeader =
    {"0000", "SNr.    WKZ         NOM       Nr   TYP         TIEFE-1     TIEFE-2     TIEFE-3     SCHLIC-X    SCHLIC-Z    SCH.  VOR.  M   M   M"};
constexpr TemplateRow kToolRowB1 =
    {"B400", "R1    DREHEN   AUS  25.      A     0           3.          *           *           *           *           130   0.35"};
constexpr TemplateRow kToolRowB2 =
    {"B400", "F2    DREHEN   AUS  25.      B     *           *           *           *           0.          0.          180   0."};
constexpr TemplateRow kContourToolHeader =
    {"0000", "SNr.    WKZ         NOM-D     Nr   ANF-1       ANF-2       BA.AR       AVS         ST-A        SB-R        SCH.  VOR.  M   M   M"};
constexpr TemplateRow kToolRowL1 =
    {"B100", "R1    SCHAFTFR PLA  10.      A     ?           ?           *                                   *           76    0.123"};
constexpr TemplateRow kToolRowL2 =
    {"B100", "F2    SCHAFTFR PLA  12.      B     ?           ?           *                       *           *           76    0.313"};
constexpr TemplateRow kToolRowL3 =
    {"B100", "R1    SCHAFTFR      10. PLA  A     ?           ?           *                                   *           76    0.123"};
constexpr TemplateRow kToolRowL4 =
    {"B100", "F2    SCHAFTFR      12. PLA  B     ?           ?           *                       *           *           76    0.313"};
constexpr TemplateRow kToolRowL5 =
    {"B100", " 1    KRS.FRA  PLA  10.      A     ?           ?           *                       *           *           76    0.123"};
constexpr TemplateRow kFaceToolHeader =
    {"0000", "SNr.    WKZ         NOM-D     Nr.  ANF-1    ANF-2    BA.AR    AVS      BA.AR    PK-TIE   ST-A     SB-R     SCH.  VOR.  M   M   M"};
constexpr TemplateRow kToolRowF1 =
    {"B200", "R1    SCHAFTFR PLA  10.      A     ?        ?                                                              76    0.123"};
constexpr TemplateRow kToolRowF2 =
    {"B200", "F2    SCHAFTFR PLA  12.      B     ?        ?                                   *        *                 76    0.313"};
constexpr TemplateRow kContourShapeHeader =
    {"0000", "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J         P         CNR       R-VORS    RT"};
constexpr TemplateRow kLineShapeRowXC =
    {"C902", " 1     LINIE"};
constexpr TemplateRow kLineShapeRowXY =
    {"CB02", " 1     LINIE"};
constexpr TemplateRow kShortHeader =
    {"0000", "ENr.    EINH"};
constexpr TemplateRow kTurningShapeHeader =
    {"0000", "FRM     PTN      S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     R/th      RT"};
constexpr TemplateRow kTurningShapeRow =
    {"A800", " 1"};
constexpr TemplateRow kDrillingShapeHeader =
    {"0000", "FRM                                  SPT-Z               EPT-Z"};
constexpr TemplateRow kDrillingShapeRow =
    {"AD00", " 1"};
constexpr TemplateRow kOpenLineHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A     AUF-R     RT        FIN-A     FIN-R     START     ENDE      EINMIS-R  FASE"};
constexpr TemplateRow kClosedLineHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A     AUF-R     RT        FIN-A     FIN-R                         EINMIS-R  FASE"};
constexpr TemplateRow kOpenChamferHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     INTER-AX  EINMIS-R  FASE                          START     ENDE"};
constexpr TemplateRow kClosedChamferHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     INTER-AX  EINMIS-R  FASE"};
constexpr TemplateRow kFaceHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A               GRT                 FIN-A"};
constexpr TemplateRow kIslandHeader =
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A               GRT       WA        FIN-A     FIN-RAD"};

// The units, in the order of their codes.

constexpr TemplateRow kMaterial[] = {
    {"0000", "Enr.    MAT.      MAX-AD    MIN-ID    LAENGE    PLANAUF   DRBE"},
    {"0100", "0     C45         20.       0.        100.      0.2       1000"},
};

constexpr TemplateRow kEnde[] = {
    {"0000", "ENr.    EINH     KONTI.    ANZAHL    KORR.     NUMMER    FESTE POS TNr.                                    AUSF."},
    {"0400", "1       ENDE                                                                                               1"},
};

constexpr TemplateRow kUnterPr[] = {
    {"0000", "ENr.    EINH     TEIL Nr.                      ANZAHL"},
    {"0500", "1     UNTER PR"},
};

constexpr TemplateRow kKonvent[] = {
    {"0000", "ENr.    EINH     WERKZEUG      NOM-D     NR                  WECHSEL-PKT"},
    {"0600", "1     KONVENT  TASTER      AUS 45.      A1                   1"},
    {"0000", "SNr.    G1   G2     DATEN1      DATEN2      DATEN3      DATEN4      DATEN5      DATEN6    S      M/B"},
    {"A100", " 1"},
};

constexpr TemplateRow kMCode[] = {
    {"0000", "ENr.    EINH    Nr # M1      M2      M3      M4            M5      M6      M7      M8            M9      M10     M11     M12"},
    {"0700", "1     M CODE"},
};

constexpr TemplateRow kMms[] = {
    {"0000", "ENr.    EINH     WERKZEUG      NOM-D     Nr #      IGNOR.EINH"},
    {"0800", "1       MMS    TASTER      AUS 45.      A"},
    {"0000", "SEQ     PTN      X         Y         Z         C         RICHT.    R         D/L       K         RICHT."},
    {"A200", " 1    FLA-Z"},
};

constexpr TemplateRow kEinhEnde[] = {
    kShortHeader,
    {"0B00", "1     EINH-ENDE"},
};

constexpr TemplateRow kRou[] = {
    kShortHeader,
    {"1000", "1     ROU AUS"},
    {"0000", "SEQ     FIG                SPT-X     SPT-Z     EPT-X     EPT-Z               RADIUS"},
    {"B800", " 1"},
};

constexpr TemplateRow kWerkstM[] = {
    {"0000", "ENr.    EINH     KOR     KOR-WKZ                 KOMP.DAT    SNS-WKZ                 Nr # INTERVAL  AUSGAB"},
    {"1100", "1     WERKST.M           TASTER    AUS 45.      A            TASTER    AUS 45.      A"},
    {"0000", "SEQ     PTN      SPT-X     SPT-Y     SPT-Z     SPT-C     EPT-X     EPT-Y     EPT-Z     TOL-1     TOL-2     B         RICH"},
    {"B900", " 1    AUSSEN X"},
};

constexpr TemplateRow kTrs[] = {
    {"0000", "ENr.    EINH     KOPF      SPDL      DRUCK     FUTTER    W1        W2        Z-KOR     C1        C2        C-KOR"},
    {"1200", "1     TRS"},
};

constexpr TemplateRow kSep[] = {
    {"0000", "ENr.    EINH     TYP       KOPF      SPDL"},
    {"1300", "1     SEP"},
};

constexpr TemplateRow kWerkzM[] = {
    {"0000", "ENr.    EINH     KOR     KOR-WKZ                                                     Nr # INTERVAL  AUSGABE"},
    {"1400", "1     WERKZ.M    JA      TASTER    AUS 45.      A"},
    {"0000", "SEQ     PTN                                           LAENGE/X            EXAKT/Z             MESS."},
    {"BA00", " 1    TOOL EYE #1                                                                             0"},
};

constexpr TemplateRow kBohren[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     DURCH     TIEFE     FASE"},
    {"2000", "1     BOHREN     XC               *         7.        12.       0.5"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kAnsenken[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     FS-DIA    FS-DEP    FASE      GRT       DURCH     TIEFE"},
    {"2100", "1     ANSENKEN   XC               *         11.       12.       0.5       1         12.       13."},
    kPointToolHeader, kToolRowP1, kToolRowP2, kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kRSenken[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     FS-DIA    FS-DEP    DURCH     TIEFE     FASE"},
    {"2200", "17    R.SENKEN   XC               *         11.       12.       13.       14.       1.2"},
    kPointToolHeader, kToolRowP1, kToolRowP2,
    {"B000", " 3    H.SCHNIT PLA  11.            11.         12.         *           100         *           *           19    0.115 8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kReiben[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     DURCH     TIEFE     FASE      VOR-REIB"},
    {"2300", "1     REIBEN     XC               *         7.        12.       0.5       BOHRER"},
    kPointToolHeader, kToolRowP1, kToolRowP2,
    {"B000", " 3    REIBAHLE PLA  12.            12.         13.         *           *           *           G01         18    0.02  8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kGewBoh[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     NOM       DURCH     ABST      GEW-TIE   FASE"},
    {"2400", "1     GEW.BOH.   XC               *         M 5.      5.        0.8       16.       1.2"},
    kPointToolHeader, kToolRowP1, kToolRowP2,
    {"B000", " 3    GEW.BOHR PLA  M 14.          14.         20.         GBO         *           FEST        2.          18    0.02  8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kRAusboh[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     DURCH     TIEFE     GRT       WA        VORGE-D   VORGTIE   FASE      WA"},
    {"2500", "1     R.AUSBOH   XC               *         11.       12.       1         2         13.       14.       1.5       3"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4,
    {"B000", " 5    R.BOHR.  PLA  11.            11.         12.         1.          100.        3           5.5         19    0.115 8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kKrsFras[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     TORN      DURCH     TIEFE     FASE      GRT    VORGE-D   FASE      ABST.1    ABST.2"},
    {"2600", "1     KRS.FRAS   XC               *         0         10.       11.       1.2       1      13.       14.       *         *"},
    kPointToolHeader,
    {"B000", " 1    SCHAFTFR PLA  20.            13.                                                                     22    0.06  8"},
    {"B000", " 2    KRS.FRA  PLA  11.            11.         12.         1           100         *           5.5         19    0.115 8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kSgewBoh[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     NOM       DURCH     ABST      GEW-TIE   FASE      FS-DIA    FS-DEP    FASE      GRT"},
    {"2700", "1     SGEW.BOH   XC               *         M 5.      5.        0.8       16.       1.2       5.2       10        1.2       3"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4,
    {"B000", " 5    GEW.BOHR PLA  M 14.          14.         20.         GBO         *           FEST        2.          18    0.02  8"},
    kPointShapeHeader, kPointShapeRow,
};

constexpr TemplateRow kABohT1[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     DURCH     TIEFE     FASE      WA"},
    {"2800", "1     A.BOH T1   XC               *         11.       12.       1.        2"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4, kPointShapeHeader,
    kPointShapeRow,
};

constexpr TemplateRow kABohS1[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     DURCH     TIEFE     FASE      GRT       WA        VORGE-D"},
    {"2900", "1     A.BOH S1   XC               *         11.       12.       1.        1         2         3."},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4, kPointShapeHeader,
    kPointShapeRow,
};

constexpr TemplateRow kABohT2[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     FS-DIA    FS-DEP    FASE      GRT       WA        DURCH     TIEFE     FASE      WA"},
    {"2A00", "1     A.BOH T2   XC               *         11.       12.       1.3       1         2         16.       17.       1.8       3"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4, kPointShapeHeader,
    kPointShapeRow,
};

constexpr TemplateRow kABohS2[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     FS-DIA    FS-DEP    FASE      GRT WA  VORGE-D   DURCH     TIEFE     FASE      GRT WA"},
    {"2B00", "1     A.BOH S2   XC               *         11.       12.       1.3       1   2   16.       17.       18        1.9       3   4"},
    kPointToolHeader, kToolRowP1, kToolRowP2, kToolRowP3, kToolRowP4, kPointShapeHeader,
    kPointShapeRow,
};

constexpr TemplateRow kWelle[] = {
    {"0000", "ENr.    EINH     ABSCH.           CPT-X     CPT-Z     FIN-X     FIN-Z"},
    {"3000", "1     WELLE      AUS              100.      5.        0.1       0.1"},
    kBarToolHeader, kToolRowB1, kToolRowB2, kTurningShapeHeader, kTurningShapeRow,
};

constexpr TemplateRow kKopieren[] = {
    {"0000", "ENr.    EINH     ABSCH.           CPT-X     CPT-Z     AUF-X     AUF-Z     FIN-X     FIN-Z"},
    {"3100", "1     KOPIEREN   AUS              100.      5.        0.1       0.1       0.0       0.0"},
    kBarToolHeader, kToolRowB1, kToolRowB2, kTurningShapeHeader, kTurningShapeRow,
};

constexpr TemplateRow kFase[] = {
    {"0000", "ENr.    EINH     ABSCH.                               FIN-X     FIN-Z"},
    {"3200", "1     FASE       AUS                                  0.1       0.1"},
    kBarToolHeader, kToolRowB1, kToolRowB2,
    {"0000", "FRM                        SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR               RT"},
    {"A900", " 1"},
};

constexpr TemplateRow kSchnitt[] = {
    {"0000", "ENr.    EINH     ABSCH.                                         FIN-Z"},
    {"3300", "1     SCHNITT    PLA                                            0.1"},
    kBarToolHeader, kToolRowB1, kToolRowB2,
    {"0000", "FRM                        SPT-X     SPT-Z     EPT-X     EPT-Z                         RT"},
    {"AA00", " 1"},
};

constexpr TemplateRow kGewinde[] = {
    {"0000", "ENr.    EINH     ABSCH.           AUSLF     STEIG     WINKL     GANGE     TIEF"},
    {"3400", "1     GEWINDE    AUS              0         2.        55        1         1.299"},
    kBarToolHeader,
    {"B400", " 1    GEWINDE  AUS  1.A            0           *           10          *           *           *           120   *"},
    {"0000", "FRM                        SPT-X     SPT-Z     EPT-X     EPT-Z"},
    {"AB00", " 1"},
};

constexpr TemplateRow kEst[] = {
    {"0000", "ENr.    EINH     ABSCH.           TYP       NR.       ABSTAND   BRT       S-MASS"},
    {"3500", "1     EST        AUS              0         1         0.        10.       0"},
    kBarToolHeader,
    {"B400", "F1    NUTEN    AUS  1.A            *           2.          *           *           *           *           120   0.08"},
    {"0000", "FRM              S-CNR     SPT-X     SPT-Z     EPT-X     EPT-Z     E-CNR     WINKL     RT"},
    {"AC00", " 1"},
};

constexpr TemplateRow kTBohren[] = {
    {"0000", "ENr.    EINH     ABSCH.           DURCH"},
    {"3600", "1     T.BOHREN   PLA              100."},
    kBarToolHeader,
    {"B400", " 1    T.BOHREN PLA  10.A           0           3.          4.          5.          *           *           130   0.35"},
    kDrillingShapeHeader, kDrillingShapeRow,
};

constexpr TemplateRow kTGbo[] = {
    {"0000", "ENr.    EINH     ABSCH.           NOM-D     ABSTAND"},
    {"3700", "1     T.GBO      PLA              M 10.     0.12345"},
    kBarToolHeader,
    {"B400", " 1    T.GBO    PLA  M10.A          0           3.          *           *           *           *           130   *"},
    kDrillingShapeHeader, kDrillingShapeRow,
};

constexpr TemplateRow kLinieMt[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A     AUF-R     RT        FIN-A               START     ENDE"},
    {"4000", "1     LINIE MT   XC               *         5.        5.        3         0.6                 OFFEN     OFFEN"},
    kContourToolHeader, kToolRowL1, kToolRowL2, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kLinieR[] = {
    kOpenLineHeader,
    {"4100", "1     LINIE R    XC               *         5.        5.        3         0.6       0.6       OFFEN     OFFEN     99.       0.1"},
    kContourToolHeader, kToolRowL1, kToolRowL2, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kLinieL[] = {
    kOpenLineHeader,
    {"4200", "1     LINIE L    XC               *         5.        5.        3         0.6       0.6       OFFEN     OFFEN     99.       0.1"},
    kContourToolHeader, kToolRowL3, kToolRowL4, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kLinieA[] = {
    kClosedLineHeader,
    {"4300", "1     LINIE A    XC               *         5.        5.        3         0.6       0.6                           99.       0.1"},
    kContourToolHeader, kToolRowL3, kToolRowL4, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kLinieI[] = {
    kClosedLineHeader,
    {"4400", "1     LINIE I    XC               *         5.        5.        3         0.6       0.6                           99.       0.1"},
    kContourToolHeader, kToolRowL3, kToolRowL4, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kFasenR[] = {
    kOpenChamferHeader,
    {"5000", "1     FASEN R    XC               *         5.        99.       0.6                           OFFEN     OFFEN"},
    kContourToolHeader, kToolRowL5, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kFasenL[] = {
    kOpenChamferHeader,
    {"5100", "1     FASEN L    XC               *         5.        99.       0.6                           OFFEN     OFFEN"},
    kContourToolHeader, kToolRowL5, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kFasenA[] = {
    kClosedChamferHeader,
    {"5200", "1     FASEN A    XC               *         5.        99.       0.6"},
    kContourToolHeader, kToolRowL5, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kFasenI[] = {
    kClosedChamferHeader,
    {"5300", "1     FASEN I    XC               *         5.        99.       0.6"},
    kContourToolHeader, kToolRowL5, kContourShapeHeader, kLineShapeRowXC,
};

constexpr TemplateRow kFlach[] = {
    kFaceHeader,
    {"6000", "1     FLACH      XY               0.        5.                  1                   0.1"},
    kContourToolHeader,
    {"B200", "R1    PLANFR   PLA  10.      A     ?           ?                       *                                   76    0.123"},
    {"B200", "F2    PLANFR   PLA  12.      B     ?           ?                       *           *                       76    0.313"},
    kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kPlan[] = {
    kFaceHeader,
    {"6100", "1     PLAN       XY               0.        5.                  1                   0.1"},
    kContourToolHeader,
    {"B200", "R1    SCHAFTFR PLA  10.      A     ?           ?                                                           76    0.123"},
    {"B200", "F2    SCHAFTFR PLA  12.      B     ?           ?                                   *                       76    0.313"},
    kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kErhohung[] = {
    kIslandHeader,
    {"6200", "1     ERHOHUNG   XY               0.        5.                  1         1         0.1       0.1"},
    kFaceToolHeader, kToolRowF1, kToolRowF2, kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kTaschen[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A               GRT       WA        FIN-A     FIN-RAD   EINMIS-R  FASE"},
    {"6300", "1     TASCHEN    XY               0.        5.                  1         1         0.1       0.1       99.       0."},
    kFaceToolHeader, kToolRowF1, kToolRowF2,
    {"B200", " 3    KRS.FRA  PLA  20.      C                                         *        *        *        *"},
    kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kTasErh[] = {
    kIslandHeader,
    {"6400", "1     TAS.ERH    XY               0.        5.                  1         1         0.1       0.1"},
    kFaceToolHeader, kToolRowF1, kToolRowF2, kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kTasVert[] = {
    kIslandHeader,
    {"6500", "1     TAS.VERT   XY               0.        5.                  1         1         0.1       0.1"},
    kFaceToolHeader, kToolRowF1, kToolRowF2, kContourShapeHeader, kLineShapeRowXY,
};

constexpr TemplateRow kNuten[] = {
    {"0000", "ENr.    EINH     MODE             POS-C     AUF-A     NUTBREI   GRT       WA        FIN-A     FIN-RAD"},
    {"6600", "1     NUTEN      XC               0.        5.        12        1         1         0.1       0.1"},
    kFaceToolHeader,
    {"B200", "R1    SCHAFTFR PLA  1.             ?        ?                                                              76    0.123"},
    {"B200", "F2    SCHAFTFR PLA  1.             ?        ?                                   *        *                 76    0.313"},
    kContourShapeHeader, kLineShapeRowXC,
};

constexpr UnitTemplate kEndUnit{kEnde, Separators::kBefore};

constexpr UnitButton kSpecialButtons[] = {
    {30000, Caption::kEnde,     kEndUnit, Offered::kInEditor},
    {30001, Caption::kUProg,    {kUnterPr}, Offered::kInEditor},
    {30002, Caption::kKonven,   {kKonvent}, Offered::kInEditor},
    {30003, Caption::kMCode,    {kMCode}, Offered::kInEditor},
    {30004, Caption::kMms,      {kMms}, Offered::kInEditor},
    {30005, Caption::kEinhEnde, {kEinhEnde}, Offered::kInEditor},
    {30006, Caption::kRou,      {kRou}},
    {30007, Caption::kWksM,     {kWerkstM}, Offered::kInEditor},
    {30008, Caption::kTrs,      {kTrs}, Offered::kInEditor},
    {30009, Caption::kSep,      {kSep}, Offered::kInEditor},
    {30010, Caption::kWkzM,     {kWerkzM}, Offered::kInEditor},
};

constexpr UnitButton kBarButtons[] = {
    {30011, Caption::kWelle,    {kWelle}, Offered::kAlways, /*shift=*/-1},
    {30012, Caption::kKopie,    {kKopieren}},
    {30013, Caption::kFase,     {kFase}},
    {30014, Caption::kSchnitt,  {kSchnitt}},
    {30015, Caption::kGewinde,  {kGewinde}},
    {30016, Caption::kEinstich, {kEst}},
    {30017, Caption::kTBoh,     {kTBohren}},
    {30018, Caption::kTGbo,     {kTGbo}},
};

constexpr UnitButton kPointButtons[] = {
    {30019, Caption::kBohren,   {kBohren}},
    {30020, Caption::kAnsenken, {kAnsenken}},
    {30021, Caption::kRSenken,  {kRSenken}},
    {30022, Caption::kReiben,   {kReiben}},
    {30023, Caption::kGewBoh,   {kGewBoh}},
    {30024, Caption::kRAusboh,  {kRAusboh}},
    {30025, Caption::kKrsFras,  {kKrsFras}},
    {30026, Caption::kSgewBoh,  {kSgewBoh}},
    {30027, Caption::kABohT1,   {kABohT1}},
    {30028, Caption::kABohS1,   {kABohS1}},
    {30029, Caption::kABohT2,   {kABohT2}},
    {30030, Caption::kABohS2,   {kABohS2}},
};

constexpr UnitButton kContourButtons[] = {
    {30031, Caption::kLinieMt, {kLinieMt}},
    {30032, Caption::kLinieRe, {kLinieR}},
    {30033, Caption::kLinieLi, {kLinieL}},
    {30034, Caption::kLinieAu, {kLinieA}},
    {30035, Caption::kLinieIn, {kLinieI}},
    {30036, Caption::kFaseRe,  {kFasenR}},
    {30037, Caption::kFaseLi,  {kFasenL}},
    {30038, Caption::kFaseAu,  {kFasenA}},
    {30039, Caption::kFaseIn,  {kFasenI}},
};

constexpr UnitButton kFaceButtons[] = {
    {30040, Caption::kFlach,     {kFlach}},
    {30041, Caption::kPlan,      {kPlan}},
    {30042, Caption::kErhoehung, {kErhohung}},
    {30043, Caption::kTasche,    {kTaschen}},
    {30044, Caption::kTasErh,    {kTasErh}},
    {30045, Caption::kTasVert,   {kTasVert}},
    {30046, Caption::kNuten,     {kNuten}},
};

// clang-format on

constexpr ButtonGroup kGroups[] = {
    {30047, Caption::kSpecialGroup, kSpecialButtons},
    {30048, Caption::kBarGroup, kBarButtons},
    {30049, Caption::kPointGroup, kPointButtons},
    {30050, Caption::kContourGroup, kContourButtons},
    {30051, Caption::kFaceGroup, kFaceButtons},
};

}  // namespace

constinit const UnitCatalog kUnitCatalog = {
    .template_file = kLatheTemplateFile,
    .material_unit = {kMaterial, Separators::kAfter},
    .end_unit = kEndUnit,
    .end_mode = 4,
    .last_caption = Caption::kTGbo,
    .groups = kGroups,
};

}  // namespace zol
