#include <cmath>

#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using namespace fake;
using testing::_;

class Mill : public HookTest {
 protected:
  Mill() { Use(kProfileM32); }
};

TEST_F(Mill, PointsAndCentresAreTakenInTheConstructionView) {
  const Entity a = Point({0.0009, 0.001, 3});
  EXPECT_THAT(Capture("PUNKTE", Chains{{a, a, Line({}, {1}), Arc({5, 6}, 2, 0, 360)},
                                       {Arc({5, 6}, 2, 0, 360, kBottomView), a}}),
              ElementsAre("[PUNKT] 0.000 0.001 3.000", "[PUNKT] 5.000 6.000 0.000",
                          "[PUNKT] -5.000 6.000 0.000", "[PUNKT] 0.000 0.001 3.000"));
  constr_view_n = kFaceView;
  EXPECT_THAT(Capture("PUNKTE", Chains{{Point({1, 2, 3})}}),
              ElementsAre("[PUNKT] 2.000 3.000 1.000"));
}

TEST_F(Mill, TheOptionFileSwitchesTheOriginPick) {
  host_.origin = {10, 20, 5};
  const std::pair<const char*, bool> files[] = {
      {"1 1 0", false},
      {"0 0 0x1", true},
      {"0 0", true},
      {"0 x 0", true},
      {"0 0 2", false},
      {"0 0 4294967297", false},
      {"99999999999999999999 0 1", false},
      {"0\r\n-7 01", true},
  };
  for (const auto& [text, asks] : files) {
    Sandbox::Write(R"(C:\ZOL\Fraesen.opt)", text);
    Prepare(hook());
    EXPECT_THAT(Capture("PUNKTE", Chains{{Point({9.9996, 22, 5})}}),
                ElementsAre(asks ? "[PUNKT] -0.000 2.000 0.000" : "[PUNKT] 10.000 22.000 5.000"))
        << text;
    EXPECT_EQ(host_.calls.front() == "origin: Nullpunkt wählen", asks) << text;
  }
}

TEST_F(Mill, ContoursRunInTheDirectionOfTheChain) {
  options().OriginPick = 1;
  host_.origin = {1, 0, 0};
  EXPECT_THAT(Capture("LINIE1",
                      Chains{{Reversed(Line({1, 2, 3}, {4, 5, 6})), Arc({1, 0}, 2, 0, 90),
                              Reversed(Arc({1, 0}, 3, 0, 90)), Arc({-2, 0}, 4, 0, 90, kBottomView)},
                             {Arc({1, 0}, 5, 0, -360), Spline({{1, 0}, {6, 0}})}},
                      Enter("3")),
              ElementsAre("(1", "[LINIE] 3.000 5.000 6.000 0.000 2.000 3.000",
                          "[LINKS] 2.000 0.000 0.000 0.000 2.000 0.000 2.000",
                          "[RECHTS] 0.000 3.000 0.000 3.000 0.000 0.000 3.000",
                          "[RECHTS] -3.000 0.000 0.000 1.000 4.000 0.000 4.000", "1)",  //
                          "(2", "[RECHTS] 5.000 0.000 0.000 -5.000 0.000 0.000 5.000",
                          "[RECHTS] -5.000 0.000 0.000 5.000 0.000 0.000 5.000",
                          "[LINIE] 0.000 0.000 0.000 3.000 0.000 0.000",
                          "[LINIE] 3.000 0.000 0.000 5.000 0.000 0.000", "2)"));
}

TEST_F(Mill, OpenChainsAreRefusedWhereClosedOnesAreNeeded) {
  EXPECT_THAT(Capture("LINIE2", Chains{{Spline({{}, {1}})}, {Arc({}, 5, 0, 360)}}),
              ElementsAre("(1", _, _, "1)"));
  EXPECT_THAT(messages_, ElementsAre(HasSubstr("Kette ist nicht geschlossen!")));
}

TEST_F(Mill, TheIndexRecordGivesRotationAndTiltOfTheConstructionView) {
  options().IndexOutput = true;
  constr_view_n = kOwnView;
  const Chains point = {{Point({})}};
  const double sin60 = std::sqrt(3.0) / 2;
  const std::pair<ViewMatrix, const char*> views[] = {
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1.0000000001}}, "[INDEX] 360.000 0.000"},
      {{{1, 0, 0}, {0, 1, -1e-12}, {0, 1e-12, 1}}, "[INDEX] 360.000 0.000"},
      {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, "[INDEX] 180.000 180.000"},
      {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, "[INDEX] 90.000 0.000"},
      {{{sin60, 0.5, 0}, {-0.5, sin60, 0}, {0, 0, 1}}, "[INDEX] 390.000 0.000"},
      {{{sin60, 0.5, 0}, {0, 0, 1}, {0.5, -sin60, 0}}, "[INDEX] 390.000 90.000"},
      {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, "[INDEX] 90.000 90.000"},
      {{{-1, 0, 0}, {0, -sin60, 0.5}, {0, 0.5, sin60}}, "[INDEX] 180.000 30.000"},
  };
  for (const auto& [view, record] : views) {
    host_.views[kOwnView] = view;
    EXPECT_THAT(Capture("PUNKTE", point), ElementsAre(record, _));
  }
  EXPECT_THAT(Capture("PUNKTE", Chains{}), IsEmpty());

  const ViewMatrix tilted_twice = {{0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6}};
  const ViewMatrix on_its_head = {{1, 0, 0}, {0, sin60, -0.5}, {0, 0.5, sin60}};
  for (const ViewMatrix& view : {tilted_twice, on_its_head}) {
    host_.views[kOwnView] = view;
    EXPECT_THAT(Capture("PUNKTE", point), ElementsAre("[PUNKT] 0.000 0.000 0.000"));
    EXPECT_THAT(messages_, ElementsAre("Neigung um X und Y, Winkel sind falsch"));
  }
  options().IndexOutput = false;
  Capture("PUNKTE", point);
  EXPECT_THAT(messages_, IsEmpty());
}

}  // namespace
}  // namespace zol
