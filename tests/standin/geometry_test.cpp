#include <gmock/gmock.h>

#include <numbers>

#include "standin/host/picking/listing.h"
#include "tests/standin/drawings.h"

namespace zol {
namespace {

using std::numbers::pi;

TEST(Creep, ASplineIsWalkedByPathLength) {
  // Half a circle of radius 100, whose parameter runs unevenly.
  const Drawing drawing = DrawingOf(
      "0 SPLINE 71 2 40 0 40 0 40 0 40 1 40 1 40 5 40 5 40 5 10 100 20 0 41 1 "
      "10 100 20 100 41 0.7071067811865476 10 0 20 100 41 1 10 -100 20 100 41 0.7071067811865476 "
      "10 -100 20 0 41 1");
  const Entity* spline = &drawing.entities.at(0);
  for (double distance = 0; distance < 100 * pi; distance += 7) {
    const double x = 100 * std::cos(distance / 100);
    const double y = 100 * std::sin(distance / 100);
    const Vec3 forward = creep_along_ent(spline, init_creep(spline), distance);
    const Vec3 back = creep_along_ent(spline, init_creep_info(spline, true), distance);
    EXPECT_LT(Length(forward - Vec3{x, y}), 1e-6) << distance;
    EXPECT_LT(Length(back - Vec3{-x, y}), 1e-6) << distance;
  }
  EXPECT_EQ(creep_along_ent(spline, init_creep(spline), 100 * pi), (Vec3{-100, 0}));
  EXPECT_EQ(creep_along_ent(spline, init_creep_info(spline, true), 1e9), (Vec3{100, 0}));
}

TEST(Creep, ACuspOrAHeavyWeightLosesNoLength) {
  const std::string bezier = "0 SPLINE 71 2 40 0 40 0 40 0 40 1 40 1 40 1 10 0 20 0 ";
  // x = 60 t - 50 t t runs out to 18 and back to 10.
  const Drawing cusp = DrawingOf(bezier + "10 30 20 0 10 10 20 0");
  EXPECT_NEAR(PointAlong(cusp.entities.at(0), 20).x, 16, 1e-6);
  // All but the two legs of the control polygon.
  const Drawing heavy = DrawingOf(bezier + "10 10 20 0 10 10 20 10 41 1 41 1e7 41 1");
  EXPECT_LT(Length(PointAlong(heavy.entities.at(0), 14) - Vec3{10, 4}), 1e-5);
}

TEST(Views, StandardViewsAreExactAndGiveNoMinusZero) {
  const std::pair<const char*, Vec3> cases[] = {
      {"top", {1, 2, 3}},           {"bottom", {-1, 2, -3}}, {"front", {1, 3, -2}},
      {"back", {-1, 3, 2}},         {"right", {2, 3, 1}},    {"left", {-2, 3, -1}},
      {"0,2,0,-5,0,0", {2, -1, 3}},
  };
  for (const auto& [name, image] : cases) {
    const ViewMatrix view = ParseView(name).value();
    EXPECT_EQ(ToView({1, 2, 3}, view), image) << name;
    EXPECT_EQ(ToWorld(image, view), (Vec3{1, 2, 3})) << name;
  }
  EXPECT_EQ(PointText(world_to_view({-0.0, -1, -2}, kFaceView)), "(-1.000, -2.000, 0.000)");
  for (const char* wrong : {"", "up", "1,0,0,0,1", "1,0,0,0,1,0,", "1,0,0,1,1,0", "0,0,0,0,1,0"}) {
    EXPECT_EQ(ParseView(wrong), std::nullopt) << wrong;
  }
}

TEST(Plane, IntersectionsAndAngles) {
  EXPECT_EQ(l_ints({{0.1, 0.1}, {0.4, 0.4}}, {{0, 7}, {0, 9}}), (Vec2{0, 0}));
  EXPECT_EQ(l_ints({{0, 4}, {1, 3}}, {{0, 1}, {2, 2}}), (Vec2{2, 2}));
  EXPECT_EQ(v_angle({-0.0, -0.0}), 0);
  EXPECT_EQ(v_angle({1, -1e-30}), 0);
  EXPECT_EQ(v_angle({-1, -0.0}), pi);
  EXPECT_EQ(v_angle({0, -2}), 1.5 * pi);
}

}  // namespace
}  // namespace zol
