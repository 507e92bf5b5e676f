/*
 * Checks how a viewport maps world points to screen and device pixels and back, and what it clips
 * or reports as outside. Tests set fields of the view and call Update before they map a point, or
 * load a whole record through InitFromVPort. Screen y grows upwards and device y downwards. The
 * last test stands apart from the fixture and cuts arcs at the edges of a box.
 */
#include <limits>

#include "drawing/views/viewport_clipping.h"
#include "tests/drawing/view_fixture.h"

namespace korvo::test {
namespace {

using Viewport = ViewFixture;

TEST_F(Viewport, PlanPutsTheWindowOnTheScreenRectangleAndBack) {
  EXPECT_THAT(tile.WorldToScreen({0, 0}), IsAt(1, 1));
  EXPECT_THAT(tile.WorldToScreen({40, 30, 7}), IsAt(401, 301));
  EXPECT_THAT(tile.ScreenToWorld({51, 101}), IsAt(5, 10));
  EXPECT_EQ(tile.ScreenToDevice({1, 1}), (Point{1, 301}));
  // Device y is 302 minus screen y, and both are rounded to whole pixels: 400.5 gives 401, and 302
  // - 300.6 = 1.4 gives 1.
  EXPECT_EQ(tile.ScreenToDevice({400.5, 300.6}), (Point{401, 1}));
}

TEST_F(Viewport, SpareRoomLiesAtTheTopOrTheRight) {
  // The view is now 80 wide, so the scale falls from 10 to 400 / 80 = 5. Its height of 30 takes
  // 150 pixels and leaves the upper half of the tile spare.
  tile.view.aspect = 8.0 / 3.0;  // from x = -20 to 60
  tile.Update();
  EXPECT_THAT(tile.WorldToScreen({-20, 0}), IsAt(1, 1));
  EXPECT_THAT(tile.WorldToScreen({60, 30}), IsAt(401, 151));
}

TEST_F(Viewport, OutputRectangleAwayFromTheOriginMovesEverythingWithIt) {
  const CViewportEntity& floating = ShowSheet(SpaceMode::kFloating);
  state.SetScreenRect({100, 50, 1302, 952});
  // Screen coordinates do not include the offset of the output; device coordinates do. The top
  // edge at screen y 501 becomes 50 + 902 - 501 = 451.
  EXPECT_EQ(floating.DeviceRect(), (Rect{301, 451, 701, 751}));
  EXPECT_EQ(floating.ScreenToDevice(floating.WorldToScreen({0, 0})), (Point{301, 751}));

  floating.FillBackground(dc);
  EXPECT_EQ(dc.Strokes().at(0).rect, floating.DeviceRect());
}

TEST_F(Viewport, LooksFromAnyDirection) {
  const double root2 = std::sqrt(2.0);
  const double root6 = std::sqrt(6.0);
  const struct {
    Point3D direction;
    Point2D seen;  // where (1, 2, 3) appears
  } kCases[] = {
      {{0, 0, 0}, {1, 2}},
      {{0, 0, 5}, {1, 2}},
      {{0, 0, -1}, {-1, 2}},
      {{0, -1, 0}, {1, 3}},
      {{2, 0, 0}, {2, 3}},
      {{1, 1, 1}, {1 / root2, 3 / root6}},
      {{std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 2}},
  };
  // A zero or NaN direction falls back to the plan, and the length of a direction does not count
  // in a parallel view. From (1, 1, 1) the right axis is (-1, 1, 0) / root2, which takes (1, 2, 3)
  // to 1 / root2.
  for (const auto& sample : kCases) {
    tile.view.direction = sample.direction;
    tile.Update();
    EXPECT_THAT(tile.WorldToScreen({1, 2, 3}),
                IsAt(1 + 10 * sample.seen.x, 1 + 10 * sample.seen.y));
  }
}

TEST_F(Viewport, TwistTurnsAboutTheTarget) {
  VportRecord record = Plan();
  record.viewTarget = {7, 5};
  record.viewCenter = {};
  record.twistAngle = 90;
  tile.InitFromVPort(record);
  EXPECT_THAT(tile.WorldToScreen({7, 5}), IsAt(201, 151));
  // The record gives the twist in degrees, and it turns counterclockwise: 3 units to the right of
  // the target become 30 pixels above it.
  EXPECT_THAT(tile.WorldToScreen({10, 5}), IsAt(201, 181));
  EXPECT_THAT(tile.ScreenToWorld({181, 151}), IsAt(7, 7));
}

TEST_F(Viewport, OnlyTheLowestModeBitMeansPerspective) {
  VportRecord record = Plan();
  for (const std::int16_t mode : {0, 1, 2, 8, 16, 17}) {
    record.viewMode = mode;
    tile.InitFromVPort(record);
    EXPECT_EQ(tile.view.perspective, mode % 2 == 1) << mode;
  }
}

// The factor is lens x width x 0.0275 = 55: at that distance things have their size in the plan.
TEST_F(Viewport, PerspectiveDividesByTheDistanceFromTheEye) {
  tile.view.perspective = true;
  tile.view.center = {};
  tile.view.target = {5, 5, 0};
  tile.view.direction = {0, 0, 110};
  tile.Update();
  EXPECT_THAT(tile.WorldToScreen({5, 5, 0}), IsAt(201, 151));
  // The eye is 110 from the target, so the offset (4, 2) shrinks by 55 / 110 to (2, 1), or 20 and
  // 10 pixels. At height 55 the distance is 55 and the offset keeps its size.
  EXPECT_THAT(tile.WorldToScreen({9, 7, 0}), IsAt(221, 161));
  EXPECT_THAT(tile.WorldToScreen({9, 7, 55}), IsAt(241, 171));
  // This point is the eye itself, where there is no distance to divide by; z comes back as exactly
  // 0.
  EXPECT_EQ(tile.WorldToScreen({5, 5, 110}).z, 0.0);

  tile.view.direction = {0, -55, 0};
  tile.view.twist = kQuarterTurn;
  tile.Update();
  // The result fits a twist about the world's Z axis made before the look along the direction: the
  // offset (0, -2, 1) turns into (2, 0, 1), at distance 55, and so lands 20 right and 10 up.
  EXPECT_THAT(tile.WorldToScreen({5, 3, 1}), IsAt(221, 161));
}

TEST_F(Viewport, FloatingViewportFollowsThePaperAndHasItsOwnLens) {
  CViewportEntity& floating = ShowSheet(SpaceMode::kFloating);
  EXPECT_THAT(floating.WorldToScreen({0, 0}), IsAt(201, 201));
  EXPECT_THAT(floating.WorldToScreen({40, 30}), IsAt(601, 501));

  floating.view.perspective = true;
  floating.view.lens = 36;
  floating.view.direction = {0, 0, 80};
  floating.Update();
  // The factor is 40 here, where the tile's rule would give 36 x 40 x 0.0275 = 39.6. From a
  // distance of 80 things appear at half size, so 10 units take 50 pixels.
  EXPECT_THAT(floating.WorldToScreen({10, 0}), IsAt(251, 201));
}

TEST_F(Viewport, InsertsComposeAndAreUndone) {
  Matrix4 doubled;
  doubled[0][0] = doubled[1][1] = 2;
  doubled.SetRow(3, {10, 0, 0});
  {
    const CViewport::ScopedInsert outer(tile, doubled, {1, 1});
    const CViewport::ScopedInsert inner(tile, doubled, {0, 0});
    // The inner insert works first: (0, 1) becomes (10, 2). The outer one takes off its base point
    // (1, 1), doubles (9, 1) and adds 10, which gives (28, 2).
    EXPECT_THAT(tile.ApplyModelMatrix({0, 1}), IsAt(28, 2));
    EXPECT_THAT(tile.WorldToScreen({0, 1}), IsAt(281, 21));
  }
  EXPECT_EQ(tile.ModelMatrix(), Matrix4());
  EXPECT_THAT(tile.WorldToScreen({0, 1}), IsAt(1, 11));
}

TEST_F(Viewport, ClipsToTheScreenRectangle) {
  Point3D from{-99, 51};
  Point3D to{501, 351};
  // ClipLine shortens the line in place and returns true when nothing of it is left.
  EXPECT_FALSE(tile.ClipLine(from, to));
  EXPECT_THAT(from, IsAt(1, 101));
  EXPECT_THAT(to, IsAt(401, 301));

  const auto isLost = [&](Point3D a, Point3D b) { return tile.ClipLine(a, b); };
  // A line a hair outside the edge is kept, so that rounding does not lose what lies on it; a
  // whole pixel outside is too far.
  EXPECT_FALSE(isLost({1 - 1e-9, 5}, {1 - 1e-9, 50}));
  EXPECT_TRUE(isLost({0, 5}, {0, 50}));
  EXPECT_TRUE(isLost({-50, 10}, {10, -50}));
  EXPECT_TRUE(isLost({5, 5}, {std::numeric_limits<double>::infinity(), 5}));
  EXPECT_TRUE(isLost({5, 5}, {5, std::numeric_limits<double>::quiet_NaN()}));
  // This line would cross the rectangle, but the difference of its ends, 2e308, is more than a
  // double holds, so it counts as lost.
  EXPECT_TRUE(isLost({-1e308, -1e308}, {1e308, 1e308}));
}

TEST_F(Viewport, KnowsWhatLiesOutside) {
  EXPECT_TRUE(tile.IsSurelyOutside({{41, 0}, {50, 10}}));
  EXPECT_FALSE(tile.IsSurelyOutside({{40, 0}, {50, 10}}));
  tile.view.direction = {0, -1, 0};
  tile.Update();
  // From the front the picture shows x and z. The depth of 500 plays no part, while z = 31 below
  // lies above the top of the view at 30.
  EXPECT_FALSE(tile.IsSurelyOutside({{5, 500, 5}, {6, 501, 6}}));
  EXPECT_TRUE(tile.IsSurelyOutside({{5, 5, 31}, {6, 6, 32}}));
}

// A unit circle against a view that its picture crosses at the sides, given in degrees: at 60, 120,
// 240 and 300, and against the same view raised by a shift, which also cuts it where the view
// shifted back crosses it.
TEST(EllipseCuts, AreWhereThePictureOfAnArcCrossesTheEdgesOfTheView) {
  constexpr double kDegree = kFullTurn / 360;
  const CEllipseCuts::Ellipse circle{{}, kXAxis, kYAxis};
  const Box2D narrow{{-0.5, -2}, {0.5, 2}};
  const Box2D above{{-2, 0.5}, {2, 2}};
  const struct {
    const char* arc;
    double start;
    double sweep;
    Box2D view;
    Point3D shift;
    std::vector<double> cuts;  // in degrees from the start
  } cases[] = {
      {"a whole turn", 0, 360, narrow, {}, {0, 60, 120, 240, 300, 360}},
      {"a half turn from 90", 90, 180, narrow, {}, {0, 30, 150, 180}},
      {"a turn and a half", 0, 540, narrow, {}, {0, 60, 120, 240, 300, 420, 480, 540}},
      {"a raised whole turn", 0, 360, above, {0, 1}, {0, 30, 90, 90, 150, 210, 330, 360}},
  };
  for (const auto& test : cases) {
    CEllipseCuts cuts(circle, test.start * kDegree, test.sweep * kDegree);
    std::vector<double> expected;
    for (const double degrees : test.cuts) {
      // Cuts are fractions of the sweep, with 0 and 1 for its ends: 420 degrees of 540 is 7 / 9.
      expected.push_back(degrees / test.sweep);
    }
    const std::span<const double> found = cuts.AtEdgesOf(test.view, test.shift);
    EXPECT_THAT(std::vector(found.begin(), found.end()),
                testing::Pointwise(testing::DoubleNear(1e-6), expected))
        << test.arc;
  }
  EXPECT_NEAR(CEllipseCuts(circle, 90 * kDegree, 180 * kDegree).At(0.5).x, -1, 1e-12);
}

}  // namespace
}  // namespace korvo::test
