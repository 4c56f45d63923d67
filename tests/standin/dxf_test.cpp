#include <gmock/gmock.h>

#include <numbers>

#include "standin/host/picking/listing.h"
#include "tests/standin/drawings.h"

namespace zol {
namespace {

using std::numbers::pi;
using testing::StartsWith;

TEST(Dxf, EntitiesAreNumberedInFileOrderAndTheRestIsCounted) {
  const DxfReading reading = ReadDxf(
      "999\r\ncomment\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n0\nPOINT\n10\n9\n20\n9\n0\nENDSEC\n" +
      DxfOf("0 POINT 10 1 20 -0.0 30 3 0 TEXT 0 TEXT 0 LINE 62 12 10 0 20 0 11 5 21 6 "
            "0 LINE 67 1 10 0 20 0 11 1 21 1 0 CIRCLE 62 256 10 1 20 1 40 2 "
            "0 POLYLINE 70 8 0 VERTEX 10 0 20 0 0 SEQEND 0 SPLINE 71 3 11 0 21 0 "
            "0 POLYLINE 30 7 70 1 0 VERTEX 10 0 20 0 0 VERTEX 10 9 20 9 70 16 "
            "0 VERTEX 10 4 20 0 42 1 0 SEQEND"));
  EXPECT_EQ(reading.fault, "");
  EXPECT_EQ(reading.passed_over,
            "1 LINE in paper space, 1 POLYLINE in 3D, 1 SPLINE without control points, 2 TEXT");
  EXPECT_EQ(ListEntities(reading.drawing),
            "1 point (1.000, 0.000, 3.000)\n"
            "2 line (0.000, 0.000, 0.000) to (5.000, 6.000, 0.000), colour 12\n"
            "3 circle, centre (1.000, 1.000, 0.000), radius 2.000\n"
            "4 line (0.000, 0.000, 7.000) to (4.000, 0.000, 7.000)\n"
            "5 arc (4.000, 0.000, 7.000) to (0.000, 0.000, 7.000), "
            "centre (2.000, 0.000, 7.000), radius 2.000\n");
}

TEST(Dxf, ArcsOfNoRadiusArePassedOverAndFlatSegmentsAreLines) {
  // The segments rise 0.0000005, 0.00045 and 0.00055 above their chords.
  const DxfReading reading =
      ReadDxf(DxfOf("0 ARC 10 1 20 1 40 0 50 0 51 90 0 CIRCLE 10 1 20 1 40 0 0 LWPOLYLINE "
                    "10 0 20 0 42 1e-8 10 100 20 0 42 -9e-6 10 200 20 0 42 -11e-6 10 300 20 0"));
  EXPECT_EQ(reading.fault, "");
  EXPECT_EQ(reading.passed_over, "1 ARC of radius 0, 1 CIRCLE of radius 0");
  EXPECT_THAT(ListEntities(reading.drawing), testing::MatchesRegex("1 line.*2 line.*3 arc.*"));
}

TEST(Dxf, ArcsAreExactAtRightAngles) {
  const struct {
    const char* entity;
    Vec3 first, middle, second, centre;
    double sweep;
    ViewNumber view;
  } cases[] = {
      {"0 ARC 10 0 20 0.1 40 0.2 50 270 51 90", {0, -0.1}, {0.2, 0.1}, {0, 0.3}, {0, 0.1}, pi, 1},
      {"0 CIRCLE 10 0 20 0 40 7", {7, 0}, {-7, 0}, {7, 0}, {}, 2 * pi, 1},
      {"0 ARC 10 0 20 0 40 7 50 90 51 90", {0, 7}, {0, 7}, {0, 7}, {}, 0, 1},
      // Mirrored, and on the face of a turned part.
      {"0 ARC 10 3 20 0 40 1 50 0 51 180 230 -1", {-4, 0}, {-3, 1}, {-2, 0}, {3, 0}, pi, 4},
      {"0 CIRCLE 10 3 20 0 30 5 40 1 210 1 230 0", {5, 4}, {5, 2}, {5, 4}, {3, 0, 5}, 2 * pi, 5},
      {"0 LWPOLYLINE 10 0 20 0 42 -1 10 6 20 0", {}, {3, 3}, {6, 0}, {3, 0}, -pi, 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.entity);
    const Drawing drawing = DrawingOf(expected.entity);
    const Entity& arc = drawing.entities.at(0);
    EXPECT_EQ(arc.first, expected.first);
    EXPECT_EQ(PointAlong(arc, arc.radius * std::abs(expected.sweep) / 2), expected.middle);
    EXPECT_EQ(arc.second, expected.second);
    EXPECT_EQ(arc.centre, expected.centre);
    EXPECT_EQ(arc.sweep, expected.sweep);
    EXPECT_EQ(arc.view, expected.view);
  }

  const Drawing corner = DrawingOf("0 LWPOLYLINE 10 0.7 20 0 42 0.414213562373095 10 0 20 0.7");
  EXPECT_EQ(PointText(corner.entities.at(0).centre), "(0.000, 0.000, 0.000)");
  EXPECT_EQ(corner.entities.at(0).radius, 0.7);
  EXPECT_EQ(corner.entities.at(0).sweep, pi / 2);
}

TEST(Dxf, ABrokenEntityIsRefusedWithItsLine) {
  const std::string spline = "0 SPLINE 10 0 20 0 10 1 20 1 ";
  const std::pair<std::string, const char*> cases[] = {
      {"0 POINT 10 nan 20 0", "line 8: \"nan\" is no finite number"},
      {"0 POINT ten 0", "line 7: \"ten\" is no group code"},
      {"0 LINE 10 0 20 0 11 1", "line 6: this LINE lacks group 21"},
      {"0 CIRCLE 10 0 20 0 40 -1", "line 6: this CIRCLE needs a positive radius"},
      {"0 CIRCLE 10 0 20 0 40 1 230 0", "line 6: this CIRCLE needs an extrusion direction"},
      {"0 CIRCLE 10 1e308 20 0 40 1e308", "line 6: this CIRCLE has numbers too large"},
      {"0 LWPOLYLINE 90 2000000000 10 0 20 0", "line 6: this LWPOLYLINE states 2000000000"},
      {"0 LWPOLYLINE 10 0 10 1 20 1", "line 6: this LWPOLYLINE has a point without its y"},
      {"0 POLYLINE 0 POINT", "line 8: this POINT stands in place of a SEQEND"},
      {spline + "71 2147483647", "line 6: this SPLINE needs a degree"},
      {spline + "71 2", "line 6: this SPLINE has too few control points"},
      {spline + "71 1 40 0 40 1", "line 6: this SPLINE needs 4 knots"},
      {spline + "71 1 40 0 40 2 40 1 40 3", "line 6: this SPLINE needs knots that rise"},
      {spline + "71 1 40 0 40 1 40 1 40 2", "line 6: this SPLINE needs knots that rise"},
      {spline + "71 1 40 0 40 0 40 1 40 1 41 1 41 0", "line 6: this SPLINE needs a positive"},
      {spline + "10 2 20 2 10 3 20 3 71 1 40 0 40 0 40 1 40 1 40 2 40 2",
       "line 6: this SPLINE is torn"},
  };
  for (const auto& [entity, fault] : cases) {
    EXPECT_THAT(ReadDxf(DxfOf(entity)).fault, StartsWith(fault)) << entity;
  }
}

TEST(Dxf, AFileThatIsCutShortIsRefused) {
  const std::string text = DxfOf("0 LINE 10 0 20 0 11 15 21 16 0 POINT 10 1 20 2");
  for (size_t size = 0; size < text.find("ENDSEC") + 6; ++size) {
    EXPECT_THAT(ReadDxf(text.substr(0, size)).fault, StartsWith("line ")) << size;
  }
}

TEST(Dxf, ArcsShareViewNumbersUntilTheseRunOut) {
  std::string alike;
  std::string different;
  for (int i = 0; i < 33000; ++i) {
    alike += " 0 CIRCLE 10 0 20 0 40 1 210 1";
    different += " 0 CIRCLE 10 0 20 0 40 1 230 10000 210 " + std::to_string(i);
  }
  EXPECT_EQ(DrawingOf(alike.substr(1)).entities.at(32999).view, 7);
  EXPECT_THAT(ReadDxf(DxfOf(different.substr(1))).fault, testing::HasSubstr("view numbers"));
}

}  // namespace
}  // namespace zol
