#include <cmath>

#include "tests/hook/hook_test.h"

namespace zol {
namespace {

using namespace fake;

class Turning : public HookTest {
 protected:
  Turning() { options().side_code = "AUS"; }

  std::vector<std::string> Turn(Chains chains, std::string_view script = "") {
    return Capture("DREHEN", std::move(chains), script);
  }

  std::string KeywordOf(const Entity& arc) { return Turn({{arc}}).at(1).substr(0, 5); }
};

TEST_F(Turning, LinesGiveDiameterAndLengthInTheDirectionOfTheChain) {
  const Entity line = Line({-0.0004, 40}, {-30, 40});
  EXPECT_THAT(Turn({{line}, {Reversed(Line({-1, -0.0004}, {-2, 1}))}}),
              ElementsAre("(1", "[LINIE] 80.000 -0.000 80.000 30.000", "1)",  //
                          "(2", "[LINIE] 2.000 2.000 0.000 1.000", "2)"));
  options().Conventional = true;
  EXPECT_THAT(Turn({{line}}), ElementsAre("(1", "[LINIE] 80.000 0.000 80.000 -30.000", "1)"));
}

TEST_F(Turning, AnArcIsConcaveOrConvexByTheSideOfTheMaterial) {
  const struct {
    const char* side;
    Entity arc;
    const char* keyword;
  } cases[] = {
      {"AUS", Arc({-28, 17}, 2, 180, 90), "[KAV]"},
      {"INN", Arc({-28, 17}, 2, 180, 90), "[VEX]"},
      {"AUS", Arc({-33, 22}, 3, 0, 90), "[VEX]"},
      {"AUS", Arc({-20, 20}, 5, 120, 120), "[KAV]"},  // both ends at one x
      {"PLA", Arc({0, 20}, 5, 100, 60), "[KAV]"},
      {"PLA", Arc({0, 20}, 5, 20, 60), "[VEX]"},
      // The ends differ by a hair, and the coordinate that this calls for does not decide.
      {"AUS", Arc({-20, 20}, 5, 120, 120.00001), "[KAV]"},
      {"PLA", Arc({-20, 20}, 5, 210, 120.00001), "[KAV]"},
      // Mirrored: its centre is stored at x = 20, and lies at -20 in the world.
      {"PLA", Arc({20, 20}, 5, 100, 60, kBottomView), "[VEX]"},
  };
  for (const auto& c : cases) {
    options().side_code = c.side;
    EXPECT_EQ(KeywordOf(c.arc), c.keyword) << "case " << &c - cases;
  }
}

TEST_F(Turning, AnArcOverHalfACircleIsSplitInViewOneWhateverTheConstructionView) {
  constr_view_n = kBottomView;
  EXPECT_EQ(Turn({{Arc({-20, 20}, 5, 0, 180.0004)}}).size(), 3);
  EXPECT_EQ(Turn({{Arc({-20, 20}, 5, 0, 180.001)}}).size(), 4);
  EXPECT_THAT(Turn({{Reversed(Arc({-20, 20}, 5, 315, 270))}}),
              ElementsAre("(1", "[VEX] 32.929 23.536 5.000 50.000 20.000",
                          "[VEX] 50.000 20.000 5.000 32.929 16.464", "1)"));
}

TEST_F(Turning, RepeatsAreDroppedButSharedEdgesAndDifferentArcsAreNot) {
  const Entity edge = Line({0, 1}, {-1, 1});
  const std::string record = "[LINIE] 2.000 -0.000 2.000 1.000";
  EXPECT_THAT(Turn({{edge, Point({5, 5}), Arc({0, 0}, 1, 0, 0), edge}, {edge}}),
              ElementsAre("(1", record, "1)", "(2", "2)"));
  EXPECT_THAT(Turn({{edge}, {edge, Line({-1, 1}, {-1, 2})}}),
              ElementsAre("(1", record, "1)", "(2", record, testing::_, "2)"));
  EXPECT_THAT(Turn({{edge}, {Arc({1, 1}, 1, 90, 90), edge}}),
              ElementsAre("(1", record, "1)", "(2", testing::_, record, "2)"));

  const Entity upper = Arc({-5, 10}, 5, 0, 180);
  Entity lower = Arc({-5, 10}, 5, 0, -180);
  lower.record.second = upper.record.second;
  EXPECT_THAT(Turn({{upper, upper, Reversed(lower)}}),
              ElementsAre("(1", "[VEX] 20.000 -0.000 5.000 20.000 10.000",
                          "[KAV] 20.000 10.000 5.000 20.000 -0.000", "1)"));
}

TEST_F(Turning, MarkedLinesTakeTheFollowingArcsAsCornerRadii) {
  const Chains contour = {{Marked(Line({-0.0002, 5}, {-0.0002, 13})), Arc({-2, 13}, 2, 0, 90),
                           Marked(Line({-2, 15}, {-27, 15})), Reversed(Arc({-27, 18}, 3, 180, 90)),
                           Line({-30, 18}, {-30, 25})}};
  EXPECT_EQ(Turn(contour).size(), 7) << "without the option";

  options().Transitions = true;
  EXPECT_THAT(Turn(contour), ElementsAre("(1", "[UEBER] 10.000 -0.000 30.000 -0.000 2.000",
                                         "[UEBER] 30.000 -0.000 30.000 30.000 3.000",
                                         "[LINIE] 30.000 30.000 50.000 30.000", "1)"));
}

TEST_F(Turning, EveryOtherSequenceAfterAMarkedLineIsWrittenAsItIs) {
  const Entity marked = Marked(Line({0, 15}, {-28, 15}));
  const Entity arc = Reversed(Arc({-28, 17}, 2, 180, 90));
  const Entity face = Line({-30, 17}, {-30, 25});
  const Chains sequences[] = {
      {{marked, arc}, {face}},
      {{marked}, {arc, face}},
      {{marked, Line({-28, 15}, {-28, 20}), arc, face}},
      {{marked, arc, Arc({-33, 17}, 3, 0, 90), Line({-33, 20}, {-40, 25})}},
      {{marked, arc, Spline({{-30, 17}, {-30, 20}})}},
      {{marked, Arc({-30, 15}, 2, 0, -180), Line({-32, 15}, {-40, 15.0004})}},
      {{marked, Arc({-28, 13}, 2, 90, 270), Line({-26, 13}, {-26, 20})}},
  };
  for (const Chains& chains : sequences) {
    options().Transitions = false;
    const auto ordinary = Turn(chains, Enter("5"));
    options().Transitions = true;
    EXPECT_EQ(Turn(chains, Enter("5")), ordinary);
    EXPECT_EQ(ordinary.at(1), "[LINIE] 30.000 -0.000 30.000 28.000");
  }
}

TEST_F(Turning, OnlyTheFilletOfTheTwoLinesBecomesACornerRadius) {
  options().Transitions = true;
  const Entity marked = Marked(Line({0, 20}, {-20, 20}));
  const Entity fillet = Arc({-20, 23}, 3, 270, -90);
  const auto face_at = [](double x) { return Line({x, 23}, {x, 30}); };
  const auto marked_at = [](double y) { return Marked(Line({0, y}, {-20, y})); };
  const struct {
    const char* what;
    std::vector<Entity> chain;
    const char* first_record;
  } cases[] = {
      {"a groove", {marked, Arc({-23, 20}, 3, 0, -180), Line({-26, 20}, {-46, 21})}, "[LINIE]"},
      {"a bead with a fillet's ends", {marked, Arc({-23, 20}, 3, 0, 90), face_at(-23)}, "[LINIE]"},
      {"a flatter arc",
       {marked, Arc({-19, 24}, std::sqrt(17), 255.964, -61.928), face_at(-23)},
       "[LINIE]"},
      {"a hairpin between slanted parallels",
       {Marked(Line({0, 5}, {-20, 20})), Arc({-18.2, 22.4}, 3, 233.130, -180),
        Line({-16.4, 24.8}, {3.6, 9.8004})},
       "[LINIE]"},
      {"a line that runs back", {Reversed(marked), fillet, face_at(-23)}, "[LINIE]"},
      {"the start off", {marked, Arc({-20, 23}, 3, 270.21, -90.21), face_at(-23)}, "[LINIE]"},
      {"the end off", {marked, Arc({-20, 23}, 3, 270, -89.79), face_at(-23)}, "[LINIE]"},
      {"both nearly on",
       {marked_at(20.006), fillet, face_at(-23.006)},
       "[UEBER] 40.012 -0.000 40.012 23.006 3.000"},
      {"a corner that is snapped to the axis",
       {Marked(Line({0, -0.0002}, {-20, -0.0002})), Arc({-20, 3}, 3, 270, -90),
        Line({-23, 3}, {-23, 9})},
       "[UEBER] 0.000 -0.000 0.000 23.000 3.000"},
      {"mirrored",
       {marked, Arc({20, 23}, 3, 270, 90, kBottomView), face_at(-23)},
       "[UEBER] 40.000 -0.000 40.000 23.000 3.000"},
      // The corner lies 3 tan 15° = 0.804 beyond the marked line.
      {"a taper of 30 degrees, to three decimals",
       {marked, Arc({-20, 23}, 3, 270, -30), Line({-21.5, 20.402}, {-30.16, 25.402})},
       "[UEBER] 40.000 -0.000 40.000 20.804 3.000"},
  };
  for (const auto& c : cases) {
    const auto records = Turn({c.chain});
    EXPECT_THAT(records.at(1), testing::StartsWith(c.first_record)) << c.what;
    EXPECT_EQ(records.size(), records.at(1).starts_with("[UEBER]") ? 4 : 5) << c.what;
  }
}

TEST_F(Turning, ASplineIsWalkedInStepsThatTheUserMustGive) {
  constr_view_n = kBottomView;
  const Entity spline = Spline({{0, 10}, {-12, 10}});
  EXPECT_THAT(
      Turn({{spline}, {Reversed(spline)}},
           "escape\n" + Enter("0") + Enter("inf") + Enter("5") + Enter("7")),
      ElementsAre("(1", "[LINIE] 20.000 -0.000 20.000 5.000", "[LINIE] 20.000 5.000 20.000 10.000",
                  "[LINIE] 20.000 10.000 20.000 12.000", "1)",  //
                  "(2", "[LINIE] 20.000 12.000 20.000 5.000", "[LINIE] 20.000 5.000 20.000 -0.000",
                  "2)"));
  EXPECT_THAT(messages_, ElementsAre("Spline, Elementlänge eingeben:", "Bitte eine Zahl eingeben.",
                                     "Spline, Elementlänge eingeben:"));
}

TEST_F(Turning, ASplineWalkEndsOnlyWhenAllThreeCoordinatesHaveArrived) {
  EXPECT_EQ(Turn({{Spline({{0, 1, 0}, {-2, 1, 0}, {-2, 1, 4}})}}, Enter("2")).size(), 2 + 3);
}

TEST_F(Turning, AClosedSplineMustNotCollapseIntoOneStep) {
  const auto loop = [](double gap) { return Spline({{0, 1}, {-4, 1}, {-4, 4}, {0, 1 + gap}}); };
  EXPECT_EQ(Turn({{loop(0)}}, Enter("4")).size(), 2 + 3);
  EXPECT_EQ(Turn({{loop(0.002)}}, Enter("13")).size(), 2 + 1) << "an open one";

  const std::pair<double, const char*> collapsing[] = {{0, "13"}, {0, "0.0004"}, {0.0009, "13"}};
  for (const auto& [gap, step] : collapsing) {
    EXPECT_THAT(Turn({{loop(gap)}}, Enter(step)), IsEmpty()) << gap << " " << step;
    EXPECT_THAT(messages_, testing::Contains(kCaptureFailed));
  }
}

TEST_F(Turning, ACaptureWithoutASoundResultWritesNothing) {
  const Entity good = Line({0, 1}, {-1, 1});
  const Entity spline = Spline({{0, 1}, {-100, 1}});
  EXPECT_EQ(Turn({{spline}}, Enter("0.001")).size(), 2 + 100'000);

  options().side_code = "BEI";
  for (const Entity& bad :
       {Line({0, 1e308}, {1, 1}), Line({NAN, 1}, {1, 1}), spline, Arc({0, 5}, 1, 0, 90)}) {
    EXPECT_THAT(Turn({{good}, {bad}}, Enter("0.00099")), IsEmpty());
    EXPECT_THAT(messages_, testing::Contains(kCaptureFailed));
  }
}

TEST_F(Turning, PointsPairUpAcrossChains) {
  const Chains pair = {{Point({-2, 38}), Arc({0, 0}, 1, 0, 90)}, {Point({0, 40}), Point({9, 9})}};
  for (const auto& [profile, drilling] :
       {std::pair{&kProfileT32, "TBO"}, {&kProfileTMA, "T.BOH"}}) {
    Use(*profile);
    const std::pair<const char*, const char*> cases[] = {
        {"FAS", "[LINIE] 76.000 2.000 80.000 -0.000"},
        {"EST", "[LINIE] 76.000 2.000 80.000 -0.000"},
        {"SCH", "[LINIE] 76.000 -2.000 80.000 0.000"},
        {drilling, "[LINIE] 0.000 2.000 0.000 -0.000"},
    };
    for (const auto& [keyword, record] : cases) {
      EXPECT_THAT(Capture(keyword, pair), ElementsAre(record)) << profile->ControlName;
    }
  }
}

TEST_F(Turning, APointPickedTwiceLosesNoPair) {
  const Entity a = Point({-1, 1});
  const Entity b = Point({-2, 2});
  EXPECT_THAT(Capture("FAS", Chains{{a, a, b, b, Point({-3, 3})}}),
              ElementsAre("[LINIE] 2.000 1.000 4.000 2.000", "[LINIE] 4.000 2.000 6.000 3.000"));
}

TEST_F(Turning, AThreadTakesOnlyLines) {
  const Entity line = Line({-20, 8}, {2, 8});
  for (const ControlProfile* profile : {&kProfileT32, &kProfileTMA}) {
    Use(*profile);
    EXPECT_THAT(
        Capture("GEW", Chains{{Reversed(line), Arc({0, 0}, 1, 0, 90), Spline({{}, {1}})}, {line}}),
        ElementsAre("(1", "[LINIE] 16.000 -2.000 16.000 20.000", "1)", "(2", "2)"));
  }
}

}  // namespace
}  // namespace zol
