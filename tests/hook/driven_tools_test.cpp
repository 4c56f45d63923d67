#include <cmath>

#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using namespace fake;
using testing::_;

class DrivenTools : public HookTest {
 protected:
  // Face positions can then be given as they are.
  void MakeViewFiveTheWorld() { host_.views[kFaceView] = host_.views[kTopView]; }

  // A construction plane parallel to the spindle axis, whose x axis runs against the world's.
  void TurnPlaneTo(double degrees) {
    const Vec3 normal{0, std::cos(degrees * M_PI / 180), std::sin(degrees * M_PI / 180)};
    host_.views[kOwnView] = {{-1, 0, 0}, {0, -normal.z, normal.y}, normal};
    constr_view_n = kOwnView;
  }

  // The records of one chain, without its brackets.
  std::vector<std::string> Contour(std::string_view keyword, std::vector<Entity> chain,
                                   std::string_view script = "") {
    std::vector<std::string> records = Capture(keyword, Chains{std::move(chain)}, script);
    std::erase_if(records, [](const std::string& r) { return r == "(1" || r == "1)"; });
    return records;
  }

  void ExpectFailure(std::string_view keyword, const Entity& entity, std::string_view script = "") {
    EXPECT_THAT(Capture(keyword, Chains{{entity}}, script), IsEmpty());
    EXPECT_THAT(messages_, ElementsAre(kCaptureFailed));
  }
};

TEST_F(DrivenTools, FacePointsArePolarOrCartesian) {
  const Entity point = Point({2, -10, -10});
  EXPECT_THAT(
      Capture("PT-XC", Chains{{point, point, Line({}, {1}), Arc({10, 0, -5}, 3, 0, 360, kFaceView)},
                              {Point({3, 0.0004, 0}), Point({0, 0, -7}), Point({0, 3, -4})}}),
      ElementsAre("[PUNKT_XC] 14.142 225.000 -2.000", "[PUNKT_XC] 10.000 0.000 5.000",
                  "[PUNKT_XC] 0.000 0.000 -3.000", "[PUNKT_XC] 7.000 270.000 -0.000",
                  "[PUNKT_XC] 5.000 306.870 -0.000"));
  options().XYOutput = true;
  EXPECT_THAT(Capture("PT-XY", Chains{{point}}),
              ElementsAre("[PUNKT_XY] -10.000 -10.000 -2.000 0.000"));
}

TEST_F(DrivenTools, CylinderPointsAreTurnedBackByTheOffset) {
  const struct {
    const char* offset;
    Vec3 position;
    const char* record;
  } cases[] = {
      {"0", {-20, 0, 15}, "15.000 90.000 20.000 0.000"},
      {"0", {-20, 0, 0}, "0.000 0.000 20.000 0.000"},
      {"3", {-20, 0, 5}, "4.000 53.130 20.000 3.000"},
      {"3", {-20, 0, -5}, "4.000 233.130 20.000 3.000"},
      {"3", {-20, 4, 3}, "4.000 0.000 20.000 3.000"},
      {"3", {-20, -3, 4}, "4.000 90.000 20.000 3.000"},
      {"3", {-20, 5, -0.0}, "4.000 323.130 20.000 3.000"},
      {"3", {-20, 3, 0}, "0.000 270.000 20.000 3.000"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Capture("PT-ZC", Chains{{Point(c.position)}}, Enter(c.offset)),
                ElementsAre(std::string("[PUNKT_ZC] ") + c.record));
  }
  ExpectFailure("PT-ZC", Point({-20, 0, 2.9}), Enter("-3"));
}

TEST_F(DrivenTools, ARowOfHolesAlongTheAxisKeepsEveryHole) {
  const Entity hole = Point({-20, 0, 15});
  EXPECT_EQ(Capture("PT-ZC", Chains{{hole, hole, Point({-30, 0, 15})}}, Enter("0")).size(), 2);
}

TEST_F(DrivenTools, YAxisPointsAreMeasuredAlongAndAcrossTheAngle) {
  const Chains points = {
      {Point({-20, 10, 10}), Point({-20, 10, -10}), Point({-20, 10, -0.0}), Point({-20, 0, 0})}};
  EXPECT_THAT(
      Capture("PT-ZY", points, Enter("30")),
      ElementsAre("[PUNKT_ZY] 13.660 30.000 20.000 3.660", "[PUNKT_ZY] 3.660 30.000 20.000 -13.660",
                  "[PUNKT_ZY] 8.660 30.000 20.000 -5.000", "[PUNKT_ZY] 0.000 30.000 20.000 0.000"));
  // All of the distance lies across, and its square comes out a hair too large.
  EXPECT_THAT(Capture("PT-ZY", Chains{{Point({-1, -1, 1})}}, Enter("45")),
              ElementsAre("[PUNKT_ZY] 0.000 45.000 1.000 1.414"));
  Use(kProfileTMA);
  EXPECT_THAT(Capture("PT-ZY", points, Enter("30")),
              ElementsAre("[PUNKT_ZY] 20.000 3.660 13.660 30.000",
                          "[PUNKT_ZY] 20.000 -13.660 3.660 30.000", _, _));
}

TEST_F(DrivenTools, OnlyTheMatrixTakesTheTwoRimsOfAHoleAsOnePosition) {
  const Chains rims = {{Point({10, 20, 0.0004}), Point({10, -0.0004, -0.0002})}};
  EXPECT_THAT(Capture("PT-ZY", rims, Enter("0")),
              ElementsAre("[PUNKT_ZY] 20.000 0.000 -10.000 0.000",
                          "[PUNKT_ZY] -0.000 0.000 -10.000 -0.000"));
  Use(kProfileTMA);
  EXPECT_THAT(Capture("PT-ZY", rims, Enter("0")),
              ElementsAre("[PUNKT_ZY] -10.000 0.000 20.000 0.000"));
}

TEST_F(DrivenTools, FaceContoursInTheOrdersOfBothUnitSets) {
  MakeViewFiveTheWorld();
  const Entity line = Line({10, 20, -5}, {30, 40, -5});
  const Entity arc = Arc({0, 0, -5}, 25, 30, 60);
  EXPECT_THAT(Contour("KT-XC", {line, arc}),
              ElementsAre("[LINIE] 22.361 63.435 5.000 50.000 53.130",
                          "[LINKS] 25.000 30.000 5.000 25.000 90.000 25.000"));
  EXPECT_THAT(Contour("KT-XY", {line, arc}),
              ElementsAre("[LINIE] 22.361 63.435 5.000 50.000 53.130 0.000",
                          "[LINKS] 25.000 30.000 5.000 25.000 90.000 25.000 0.000"));

  Use(kProfileTMA);
  EXPECT_THAT(Contour("KT-XC", {Reversed(line), Reversed(arc), Arc({0, 0, -5}, 20, 45, 270)}),
              ElementsAre("[LINIE] 5.000 50.000 53.130 22.361 63.435",
                          "[RECHTS] 5.000 25.000 90.000 25.000 30.000 25.000",
                          "[LINKS] 5.000 20.000 45.000 20.000 180.000 20.000",
                          "[LINKS] 5.000 20.000 180.000 20.000 315.000 20.000"));
  options().XYOutput = true;
  EXPECT_THAT(Contour("KT-XC", {line, Spline({{0, 0, 0}, {0, 6, -8}})}, Enter("5")),
              ElementsAre("[LINIE] 5.000 10.000 20.000 30.000 40.000",
                          "[LINIE] -0.000 0.000 0.000 0.000 3.000",
                          "[LINIE] 4.000 0.000 3.000 0.000 6.000"));
}

TEST_F(DrivenTools, AnArcOnTheFaceTurnsAsSeenFromTheConstructionView) {
  constr_view_n = kOwnView;
  const std::pair<Vec3, const char*> normals[] = {
      {{1, 0.0009, 0}, "[LINKS]"}, {{1, 0.002, 0}, "[RECHTS]"}, {{-1, 0, 0}, "[RECHTS]"}};
  for (const auto& [normal, keyword] : normals) {
    host_.views[kOwnView].normal = normal;
    EXPECT_THAT(Contour("KT-XC", {Arc({}, 5, 0, 90, kFaceView)}),
                ElementsAre(testing::StartsWith(keyword)));
  }
}

TEST_F(DrivenTools, CylinderContoursAreDrawnUnrolled) {
  EXPECT_THAT(
      Contour("KT-ZC", {Line({-5, 0, 20}, {-5, 31.416, 20}), Line({-9, 0, 20}, {-9, 31.416, 20})}),
      ElementsAre("[LINIE] 20.000 -0.000 5.000 -90.000 5.000",
                  "[LINIE] 20.000 -0.000 9.000 -90.000 9.000"));
  ExpectFailure("KT-ZC", Line({0, 1, 20}, {0, 2, 0}));

  Use(kProfileTMA);
  EXPECT_THAT(Contour("KT-ZC", {Line({10, 20, -5}, {30, 40, -5}), Arc({0, 0, -5}, 25, 30, 60)}),
              ElementsAre("[LINIE] -5.000 -10.000 229.183 -30.000 458.366",
                          "[LINKS] -5.000 -21.651 143.239 -0.000 286.479 25.000"));
}

TEST_F(DrivenTools, AMirroredArcOnTheCylinderKeepsItsSenseAndItsMidpoint) {
  constr_view_n = kBottomView;
  // About (-10, 10, 20) in the world: clockwise from (-15, 10) over the top to (-10, 5).
  EXPECT_THAT(Contour("KT-ZC", {Arc({10, 10, -20}, 5, 0, 270, kBottomView)}),
              ElementsAre("[RECHTS] 20.000 -28.648 15.000 -38.776 6.464 5.000",
                          "[RECHTS] 20.000 -38.776 6.464 -14.324 10.000 5.000"));
}

TEST_F(DrivenTools, YAxisContoursLieInTheConstructionPlane) {
  TurnPlaneTo(0);
  EXPECT_THAT(Contour("KT-ZY", {Line({-10, 15, 5}, {-30, 15, 5}), Line({-30, 15, 5}, {-40, 15, 5}),
                                Arc({20, 2, 15}, 4, 90, 360, kOwnView)}),
              ElementsAre("[LINIE] 15.000 0.000 10.000 5.000 30.000 5.000",
                          "[LINIE] 15.000 0.000 30.000 5.000 40.000 5.000",
                          "[LINKS] 15.000 0.000 20.000 6.000 20.000 -2.000 4.000",
                          "[LINKS] 15.000 0.000 20.000 -2.000 20.000 6.000 4.000"));

  Use(kProfileTMA);
  const Entity line = Line({10, 20, -5}, {30, 40, -5});
  TurnPlaneTo(30);
  EXPECT_THAT(Contour("KT-ZY", {line}),
              ElementsAre("[LINIE] 32.141 -10.000 -14.330 -30.000 -24.330 30.000"));
  MakeViewFiveTheWorld();
  constr_view_n = kTopView;
  EXPECT_THAT(Contour("KT-ZY", {line, Arc({0, 0, -5}, 25, 30, 60)}),
              ElementsAre("[LINIE] 20.000 -10.000 -5.000 -30.000 -5.000 0.000",
                          "[LINKS] 12.500 -21.651 -5.000 -0.000 -5.000 25.000 0.000"));
}

TEST_F(DrivenTools, ASlopingContourTakesItsLevelFromOneEnd) {
  // Both y and z rise from 10 to 16, over a length of 9.
  const Entity line = Line({0, 10, 10}, {-3, 16, 16});
  const Entity spline = Spline({line.record.first, line.record.second});
  const struct {
    const char* keyword;
    double plane;
    std::vector<std::string> levels;  // of the line, the reversed line and the spline's two steps
  } cases[] = {
      {"KT-ZC", 0, {"10.000", "10.000", "10.000", "13.000"}},
      {"KT-ZY", 0, {"10.000", "10.000", "13.000", "16.000"}},
      {"KT-ZY", 45, {"22.627", "22.627", "18.385", "22.627"}},
  };
  for (const auto& c : cases) {
    TurnPlaneTo(c.plane);
    std::vector<std::string> levels;
    for (const Entity& entity : {line, Reversed(line), spline}) {
      for (const std::string& record : Contour(c.keyword, {entity}, Enter("4.5"))) {
        levels.push_back(record.substr(record.find(' ') + 1, 6));
      }
    }
    EXPECT_EQ(levels, c.levels) << c.keyword << " at " << c.plane;
  }
}

TEST_F(DrivenTools, FaceSlotsAreTwoRadiiAtOneAngle) {
  const Entity slot = Line({4, 0, 10}, {4, 0, 30});
  EXPECT_THAT(
      Capture("FET-XC",
              Chains{{slot, Arc({}, 1, 0, 90)}, {Line({4, 0, 0}, {4, -8, 0})}, {Reversed(slot)}}),
      ElementsAre("[LINIE] 10.000 90.000 -4.000 30.000", "[LINIE] 0.000 180.000 -4.000 8.000",
                  "[LINIE] 30.000 90.000 -4.000 10.000"));
  ExpectFailure("FET-XC", Line({4, 0, -10}, {4, 0, 10}));
}

TEST_F(DrivenTools, CylinderSlotsRunAlongTheAxis) {
  EXPECT_THAT(Capture("FET-ZC",
                      Chains{{Line({-5, 0, 20}, {-15, 0, 20})},
                             {Reversed(Line({-25, 0, 20}, {-35, 0, 20}))}},
                      Enter("0")),
              ElementsAre("[LINIE] 20.000 90.000 5.000 0.000 15.000",
                          "[LINIE] 20.000 90.000 35.000 0.000 25.000"));
  const Entity slot = Line({-5, 0, 5}, {-15, 0, 5});
  EXPECT_THAT(Capture("FET-ZC", Chains{{slot}}, Enter("3")),
              ElementsAre("[LINIE] 4.000 53.130 5.000 3.000 15.000"));
  ExpectFailure("FET-ZC", slot, Enter("6"));
}

TEST_F(DrivenTools, ALineThatOneAngleCannotDescribeIsNoSlot) {
  ExpectFailure("FET-XC", Line({0, 10, 5}, {0, 30, 5}));
  ExpectFailure("FET-XC", Reversed(Line({0, 10, 0}, {0, 30, -0.011})));
  ExpectFailure("FET-ZC", Line({-5, 0, 20}, {-25, 20, 0}), Enter("0"));
  ExpectFailure("FET-ZC", Line({-5, 0, 20}, {-25, 0.011, 20}), Enter("0"));
  ExpectFailure("FET-ZC", Line({-5, 0, 20}, {-25, 0, -20}), Enter("0"));
  ExpectFailure("FET-ZC", Line({-5, 4, 3}, {-25, 8, 6}), Enter("3"));

  // Each of these has its second end at another depth, and 0.009 beside the slot.
  EXPECT_THAT(Contour("FET-XC", {Line({-1, 10, 0}, {-4, 30, 0.009})}),
              ElementsAre("[LINIE] 10.000 0.000 1.000 30.000"));
  EXPECT_THAT(Contour("FET-ZC", {Line({-5, 0, 20}, {-25, 0.009, 15})}, Enter("0")),
              ElementsAre("[LINIE] 20.000 90.000 5.000 0.000 25.000"));
  EXPECT_THAT(Contour("FET-ZC", {Line({-5, -3, 4}, {-25, -3.009, 8})}, Enter("3")),
              ElementsAre("[LINIE] 4.000 90.000 5.000 3.000 25.000"));
}

}  // namespace
}  // namespace zol
