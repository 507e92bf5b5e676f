/*
 * Changes views by zooming, panning, scrolling and choosing a view point, then checks where known
 * world points land on the screen. A change is expected to look up its viewport, refuse arguments
 * or results that would spoil the mapping, and leave the old view for ZoomPrevious. Refused steps
 * must alter neither the view nor the history. The space mode picks the target: a tile, a floating
 * viewport, or the paper itself, for which the index does not matter. Tests that write to the view
 * directly bypass the history.
 */
#include "drawing/views/zoom.h"

#include <functional>
#include <limits>

#include "drawing/queries.h"
#include "drawing/views/scroll.h"
#include "tests/drawing/view_fixture.h"

namespace korvo::test {
namespace {

using Zoom = ViewFixture;

// The extents go onto the pixels within the frame: from (2, 2) to (400, 300), 398 by 298.
TEST_F(Zoom, ExtentsFillTheViewportWhateverCameBefore) {
  // A moved target and a pan are left in place on purpose: the fit must come out the same as from
  // a fresh view.
  tile.view.target = {3, 4};
  Pan(state, 0, 17, 5);
  EXPECT_EQ(ZoomExtents(state, 0), kSuccess);
  EXPECT_THAT(tile.WorldToScreen({10, 10}), IsAt(2, 2));
  // The smaller of 398 / 20 = 19.9 and 298 / 10 = 29.8 is the scale, so the width fits exactly and
  // the spare room lies at the top.
  EXPECT_THAT(tile.WorldToScreen({30, 20}), IsAt(400, 2 + 10 * 19.9));

  tile.view.target = {3, 4};
  tile.view.twist = kQuarterTurn;
  tile.Update();
  ZoomExtents(state, 0);
  // After the quarter turn the 20 units of x run upwards, so the height decides: 298 / 20 = 14.9.
  // The corner (10, 20) comes to lie at the lower left.
  EXPECT_THAT(tile.WorldToScreen({10, 20}), IsAt(2, 2));
  EXPECT_THAT(tile.WorldToScreen({30, 10}), IsAt(2 + 10 * 14.9, 300));
}

// A flat box is widened as much on either side: to a unit across a line, and to a square around
// a point, whose middle lies in the middle of what is shown.
TEST_F(Zoom, FlatExtentsStillShow) {
  state.extents = {{10, 10}, {30, 10}};
  ZoomExtents(state, 0);
  // The height is that of the widened box, 1 unit, plus one pixel on either side, each 1 / 19.9 of
  // a unit.
  EXPECT_NEAR(tile.view.height, 1.0 + 2 / 19.9, 1e-12);
  EXPECT_THAT(tile.WorldToScreen({30, 10}), IsAt(400, 2 + 0.5 * 19.9));

  state.extents = {{10, 10}, {10, 20}};
  ZoomExtents(state, 0);
  // An upright line is given as much width as it has height: the scale is 298 / 10 = 29.8, and the
  // line stands in the middle of 10 units, 5 from the left.
  EXPECT_THAT(tile.WorldToScreen({10, 20}), IsAt(2 + 5 * 29.8, 300));

  state.extents = {{10, 10}, {10, 10}};
  ZoomExtents(state, 0);
  // The point becomes a square of 1 by 1, and the smaller side of the tile gives the scale of 298.
  EXPECT_THAT(tile.WorldToScreen({10, 10}), IsAt(2 + 0.5 * 298, 2 + 0.5 * 298));
}

// The frame runs along the outermost pixels of the viewport; whatever the shape of the extents,
// their corners are drawn on pixels within it.
TEST_F(Zoom, ExtentsAreDrawnInsideTheFrame) {
  const Box3D kExtents[] = {
      {{10, 10}, {30, 20}}, {{0, 0}, {7, 7}}, {{5, 0}, {6, 50}},
      {{10, 10}, {30, 10}}, {{3, 3}, {3, 3}}, {{-1e6, 2}, {1e6, 3}},
  };
  for (const Box3D& extents : kExtents) {
    state.extents = extents;
    ZoomExtents(state, 0);
    const Rect frame = tile.DeviceRect();
    for (const Point3D& corner : {extents.min, extents.max}) {
      // Compared after rounding to device pixels, since a corner that is inside as a fraction
      // could still round onto the frame.
      const Point pixel = tile.ScreenToDevice(tile.WorldToScreen(corner));
      EXPECT_GT(pixel.x, frame.left);
      EXPECT_LT(pixel.x, frame.right);
      EXPECT_GT(pixel.y, frame.top);
      EXPECT_LT(pixel.y, frame.bottom);
    }
  }
}

// Between two tiles side by side the screen rectangles end between pixels, 403 pixels across
// being shared by both. Either way the extents take the pixels next to the frame.
TEST_F(Zoom, ExtentsTouchTheFrameFromInsideInTilesSideBySide) {
  VportRecord left = Plan();
  left.upperRight = {0.5, 1};
  VportRecord right = Plan();
  right.lowerLeft = {0.5, 0};
  tile.InitFromVPort(left);
  state.tiles.Add(state).InitFromVPort(right);
  // With 404 pixels across, the tiles meet at 403 / 2 = 201.5, which puts their inner edges on
  // half pixels. An odd width would not test the rounding.
  state.SetScreenRect({0, 0, 404, 303});
  for (int index = 0; index < 2; ++index) {
    const CViewport& viewport = state.tiles.GetAt(index);
    ASSERT_EQ(ZoomExtents(state, index), kSuccess);
    const Rect frame = viewport.DeviceRect();
    const Point lowerLeft = viewport.ScreenToDevice(viewport.WorldToScreen({10, 10}));
    const Point upperRight = viewport.ScreenToDevice(viewport.WorldToScreen({30, 20}));
    EXPECT_EQ(lowerLeft.x, frame.left + 1) << index;
    EXPECT_EQ(lowerLeft.y, frame.bottom - 1) << index;
    EXPECT_EQ(upperRight.x, frame.right - 1) << index;
    // Just a bound, because the width decides the scale in these narrow tiles and leaves spare
    // room at the top.
    EXPECT_GT(upperRight.y, frame.top) << index;
  }
}

TEST_F(Zoom, LimitsAreShownOnlyInAPlanThatTheyHold) {
  state.limits = {{10, 0}, {90, 20}};
  ZoomAll(state, 0);
  // Laying out the same output again must not disturb the zoom. The limits fill the whole screen
  // rectangle, without the pixel that extents leave for the frame: 400 / 80 = 5 to the unit.
  state.SetScreenRect(kOutput);
  EXPECT_THAT(tile.WorldToScreen({10, 0}), IsAt(1, 1));
  EXPECT_THAT(tile.WorldToScreen({90, 20}), IsAt(401, 101));

  tile.view.direction = {0, -1, 1};
  tile.Update();
  ZoomAll(state, 0);
  // Seen at a slant the limits are passed over, and the width is that of the extents, 20, plus two
  // pixels.
  EXPECT_NEAR(tile.view.Width(), 20 + 2 / 19.9, 1e-9);

  SetViewPoint(state, 0, kZAxis);
  // Back in a plan, the limits now start at 11 while the drawing starts at 10. They no longer hold
  // it, so the extents are shown.
  state.limits.min.x = 11;
  ZoomAll(state, 0);
  EXPECT_THAT(tile.WorldToScreen({30, 20}), IsAt(400, 2 + 10 * 19.9));
}

TEST_F(Zoom, PickedWindowIsWhatIsShownAlsoAfterAPan) {
  Pan(state, 0, 50, -20);
  EXPECT_THAT(tile.WorldToScreen({10, 10}), IsAt(151, 81));
  // The corners may come in any order. The window of 40 by 30 pixels covers 4 by 3 units from (10,
  // 10), which then fill the tile.
  EXPECT_EQ(ZoomWindow(state, 0, {191, 81}, {151, 111}), kSuccess);
  EXPECT_THAT(tile.WorldToScreen({10, 10}), IsAt(1, 1));
  EXPECT_THAT(tile.WorldToScreen({14, 13}), IsAt(401, 301));
}

TEST_F(Zoom, WindowInAnObliqueTwistedView) {
  tile.view.direction = {1, 2, 3};
  tile.view.target = {3, 4, 5};
  tile.view.twist = 0.7;
  tile.Update();
  // The world points under both corners are taken before the zoom, since the mapping changes with
  // it. The window has the tile's shape of 4 to 3, so both can land exactly in the corners.
  const Point3D corner = tile.ScreenToWorld({100, 100});
  const Point3D opposite = tile.ScreenToWorld({140, 130});
  ZoomWindow(state, 0, {100, 100}, {140, 130});
  EXPECT_THAT(tile.WorldToScreen(corner), IsAt(1, 1));
  EXPECT_THAT(tile.WorldToScreen(opposite), IsAt(401, 301));
}

TEST_F(Zoom, HistoryGoesBackFiveViews) {
  for (int zoom = 0; zoom < 6; ++zoom) {
    ZoomScale(state, 0, 2);
  }
  // Halving is exact in binary, so the height can be compared without a tolerance.
  EXPECT_EQ(tile.view.height, 30.0 / 64);
  for (int step = 0; step < 5; ++step) {
    EXPECT_EQ(ZoomPrevious(state, 0), kSuccess);
  }
  // Six views were left behind and five are kept. The oldest is dropped, so the way back ends
  // after the first zoom, at height 15 and 20 pixels to the unit.
  EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);
  EXPECT_THAT(tile.WorldToScreen({21, 15}), IsAt(221, 151));
}

TEST_F(Zoom, EveryChangeChecksItsViewportAndCanBeUndone) {
  const std::function<ResultCode(int)> changes[] = {
      [&](int index) { return ZoomExtents(state, index); },
      [&](int index) { return ZoomAll(state, index); },
      [&](int index) {
        return ZoomWindow(state, index, {5, 5}, {50, 60});
      },
      [&](int index) { return ZoomScale(state, index, 3); },
      [&](int index) { return Pan(state, index, 4, 5); },
      [&](int index) { return RestoreVPort(state, index); },
      [&](int index) { return SetViewPoint(state, index, kXAxis); },
  };
  // Moves the view away from its home; otherwise RestoreVPort would change nothing and the check
  // for a difference would fail.
  tile.view.pan = {1, 1};
  const View before = tile.view;
  for (const auto& change : changes) {
    EXPECT_EQ(change(-1), kErrorBadViewport);
    EXPECT_EQ(change(1), kErrorBadViewport);
    EXPECT_EQ(change(0), kSuccess);
    EXPECT_NE(tile.view, before);
    // Going back also returns the view to its start for the next change in the list.
    EXPECT_EQ(ZoomPrevious(state, 0), kSuccess);
    EXPECT_EQ(tile.view, before);
  }
}

TEST_F(Zoom, SenselessArgumentsChangeNothing) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (const double factor : {0.0, -1.0, kNaN}) {
    EXPECT_EQ(ZoomScale(state, 0, factor), kErrorGeneral);
  }
  EXPECT_EQ(Pan(state, 0, kNaN, 0), kErrorGeneral);
  EXPECT_EQ(SetViewPoint(state, 0, {kNaN, 0, 1}), kErrorGeneral);
  // The two corners share their y, so the window has no height to fit.
  EXPECT_EQ(ZoomWindow(state, 0, {5, 5}, {9, 5}), kErrorGeneral);
  // None of the refused calls may have left an entry in the history.
  EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);
}

// However far a view is magnified, shrunk or moved, world and screen keep mapping one to one: the
// step that would lose that is refused and changes nothing, and measuring still gives a length.
TEST_F(Zoom, AViewThatWouldLoseItsMappingIsRefused) {
  // The height would be 3e-16, less than the step of about 3.6e-15 between neighbouring doubles
  // near 20, so points of the view could no longer be told apart.
  EXPECT_EQ(ZoomScale(state, 0, 1e17), kErrorGeneral);
  EXPECT_EQ(tile.view.height, 30.0);
  EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);

  const struct {
    const char* name;
    std::function<ResultCode()> step;
  } kRuns[] = {
      {"in", [&] { return ZoomScale(state, 0, 2.0); }},
      {"out", [&] { return ZoomScale(state, 0, 0.5); }},
      {"far out", [&] { return ZoomScale(state, 0, 1e-100); }},
      {"pan", [&] { return Pan(state, 0, 1e9, -1e9); }},
      {"far pan", [&] { return Pan(state, 0, 1e15, 1e15); }},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    tile.view = tile.home;
    tile.Update();
    int refused = 0;
    // The loop ends at the first refusal. The bound of 2000 stops a run that is not refused, which
    // then fails the check on the count below.
    for (int step = 0; step < 2000 && refused == 0; ++step) {
      const View before = tile.view;
      if (run.step() != kSuccess) {
        ++refused;
        EXPECT_EQ(tile.view, before);
      }
      // Checked after the refused step as well: the view that was kept must still map and measure.
      ASSERT_TRUE(tile.IsMappingSound());
      const Result<Measurement> across =
          MeasureDistance(state, 0, {1, 1}, {401, 1}, UnitMode::kDecimal);
      ASSERT_EQ(across.code, kSuccess);
      EXPECT_GT(across.value.distance, 0.0);
      EXPECT_TRUE(std::isfinite(across.value.distance));
    }
    EXPECT_EQ(refused, 1);
  }

  tile.view = tile.home;
  tile.Update();
  // Single leaps of this size must be caught at once, without small steps leading up to them. The
  // second is close to the largest double, about 1.8e308.
  EXPECT_EQ(Pan(state, 0, 1e300, 1e300), kErrorGeneral);
  EXPECT_EQ(Pan(state, 0, 1.7e308, 0), kErrorGeneral);
  EXPECT_EQ(tile.view, tile.home);
}

// A direction that no double can turn the world by, or a lens that shows nothing, is refused as
// well in perspective as in a parallel view.
TEST_F(Zoom, APerspectiveIsHeldToTheSameRule) {
  // The square of 1e308 overflows a double, so the length of such a direction comes out infinite
  // when it is computed from squares, even with one component.
  const Point3D kLost[] = {{1e308, 1e308, 1e308}, {-1e308, 1e308, 1e308}, {1e308, 0, 0}};
  for (const bool perspective : {false, true}) {
    SCOPED_TRACE(perspective);
    tile.view = tile.home;
    tile.view.perspective = perspective;
    tile.Update();
    const View before = tile.view;
    for (const Point3D& direction : kLost) {
      EXPECT_EQ(SetViewPoint(state, 0, direction), kErrorGeneral);
      EXPECT_EQ(tile.view, before);
    }
    EXPECT_EQ(SetViewPoint(state, 0, {1, 2, 3}), kSuccess);
    EXPECT_EQ(MeasureDistance(state, 0, {1, 1}, {401, 1}, UnitMode::kDecimal).code, kSuccess);
  }

  // A parallel view makes no use of the lens, so 0 does no harm until perspective is switched on;
  // the toggle is refused and the mode stays 0.
  tile.view.lens = 0;
  tile.view.perspective = false;
  tile.Update();
  EXPECT_EQ(TogglePerspectiveMode(state, 0), kErrorGeneral);
  EXPECT_EQ(GetPerspectiveMode(state, 0), 0);
}

// Whatever a file left a viewport with, zoom extents shows the drawing again, in perspective too:
// as the viewport looks at it where it can, else in a plan. The lost view is not gone back to.
TEST_F(Zoom, ExtentsBringBackAViewportThatLostItsMapping) {
  const struct {
    const char* name;
    std::function<void(View&)> breaks;
    // Whether the way of looking has to be given up. Without a height the direction is still good
    // and is kept; a lost direction or lens leads to the plan.
    bool inPlan;
  } kBroken[] = {
      {"no height",
       [](View& view) {
         view.height = 0, view.direction = {0, -1, 1};
       },
       false},
      {"no lens", [](View& view) { view.perspective = true, view.lens = 0; }, true},
      {"lost direction",
       [](View& view) {
         view.direction = {1e308, 1e308, 1e308};
       },
       true},
      {"lost perspective",
       [](View& view) {
         view.perspective = true, view.direction = {1e308, 0, 0};
       },
       true},
  };
  for (const auto& broken : kBroken) {
    SCOPED_TRACE(broken.name);
    broken.breaks(tile.view);
    // The home view is broken too, as after loading a bad record, so RestoreVPort has nothing
    // sound to go back to.
    tile.home = tile.view;
    tile.Update();
    // Makes sure that the case really breaks the mapping, or the recovery below would prove
    // nothing.
    ASSERT_FALSE(tile.IsMappingSound());
    EXPECT_EQ(RestoreVPort(state, 0), kErrorGeneral);

    EXPECT_EQ(ZoomExtents(state, 0), kSuccess);
    EXPECT_TRUE(tile.IsMappingSound());
    EXPECT_EQ(MeasureDistance(state, 0, {1, 1}, {401, 1}, UnitMode::kDecimal).code, kSuccess);
    if (broken.inPlan) {
      EXPECT_THAT(tile.WorldToScreen({10, 10}), IsAt(2, 2));
      EXPECT_THAT(tile.WorldToScreen({30, 20}), IsAt(400, 2 + 10 * 19.9));
    }
    EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);
    // Gives the next case a sound view and home again, as the breaks touch just a few fields.
    tile.InitFromVPort(Plan());
  }
}

TEST_F(Zoom, PerspectiveIsLeftAloneAndOnlyPanIsNotRemembered) {
  tile.view.perspective = true;
  const View before = tile.view;
  // In perspective a pan reports success but neither moves the view nor enters the history.
  EXPECT_EQ(Pan(state, 0, 5, 5), kSuccess);
  EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);

  ZoomExtents(state, 0);
  ZoomScale(state, 0, 2);
  ::testing::internal::CaptureStderr();
  // A user gets a message and kSuccess; the view stays as it was.
  EXPECT_EQ(ZoomWindow(state, 0, {5, 5}, {9, 9}), kSuccess);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              ::testing::HasSubstr("Zoomwindow not available in perspectivemode"));
  EXPECT_EQ(tile.view, before);
  // The two zooms above left the view unchanged but were remembered, so there is a view to go back
  // to.
  EXPECT_EQ(ZoomPrevious(state, 0), kSuccess);

  // A script is answered instead, for nobody may be there to close a message.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ZoomWindow(state, 0, {5, 5}, {9, 9}, Asker::kScript), kErrorGeneral);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tile.view, before);
}

TEST_F(Zoom, ViewPointShowsTheExtentsAndRestoringKeepsTheTwist) {
  state.extents.max.z = 5;
  SetViewPoint(state, 0, {0, -1, 0});
  // From the front the box is 20 wide and 5 high, so the width gives 19.9 to the unit and the top
  // lies 5 units up.
  EXPECT_THAT(tile.WorldToScreen({30, 10, 5}), IsAt(400, 2 + 5 * 19.9));

  tile.view.twist = kHalfTurn;
  RestoreVPort(state, 0);
  // The plan and its window come back, but the half turn stays: the point at the upper right is
  // (-40, -30) instead of (40, 30).
  EXPECT_THAT(tile.WorldToScreen({-40, -30}), IsAt(401, 301));
}

TEST_F(Zoom, PaperTakesItsViewportsAlong) {
  const CViewportEntity& floating = ShowSheet(SpaceMode::kPaper);
  constexpr int kAnyIndex = 99;
  Pan(state, kAnyIndex, 10, 20);
  // The viewport is placed on the paper, so its own screen rectangle moves from (201, 201) by the
  // 10 and 20 pixels of the pan.
  EXPECT_THAT(floating.ScreenRect().min, IsAt(211, 221));

  ZoomWindow(state, kAnyIndex, {211, 221}, {611, 521});
  EXPECT_THAT(floating.WorldToScreen({40, 30}), IsAt(1201, 901));

  // Of an empty sheet, 12 by 12, within the pixels from (2, 2) to (1200, 900).
  ZoomExtents(state, kAnyIndex);
  EXPECT_THAT(state.paperView.WorldToScreen({12, 12}), IsAt(900, 900));
  // From here on the points given decide the extents, 6 by 2. The viewport does not count,
  // although it reaches up to y = 5.
  state.GrowPaperExtents({1, 1});
  state.GrowPaperExtents({7, 3});
  ZoomExtents(state, kAnyIndex);
  // Across, 1198 / 6 is about 199.7; upwards, 898 / 2 = 449. The smaller one fits both.
  constexpr double kScale = 1198.0 / 6;
  EXPECT_THAT(floating.ScreenRect().min, IsAt(2 + kScale, 2 + kScale));
  EXPECT_THAT(state.paperView.WorldToScreen({7, 3}), IsAt(1200, 2 + 2 * kScale));

  RestoreVPort(state, kAnyIndex);
  EXPECT_THAT(floating.ScreenRect().max, IsAt(601, 501));
  EXPECT_EQ(SetViewPoint(state, 0, kXAxis), kErrorBadViewport);
  EXPECT_EQ(ZoomAll(state, kAnyIndex), kErrorBadViewport);
}

TEST_F(Zoom, OnTheSheetAnIndexMeansAFloatingViewport) {
  const CViewportEntity& floating = ShowSheet(SpaceMode::kFloating);
  ZoomExtents(state, 0);
  // The viewport starts at 201, so its extents start one pixel further in, at 202; the tile with
  // the same index keeps its height.
  EXPECT_THAT(floating.WorldToScreen({30, 20}), IsAt(600, 202 + 10 * 19.9));
  EXPECT_EQ(tile.view.height, 30.0);
}

TEST_F(Zoom, ScrollingMovesTheCentreWithinTheExtents) {
  using enum ScrollCode;
  constexpr ScrollBar kAcross = ScrollBar::kHorizontal;
  constexpr ScrollBar kUp = ScrollBar::kVertical;
  // The steps build on one another, each starting from the centre the last one left. A line is a
  // tenth of the view, 4 across or 3 up, and the centre stops at the edge of the extents.
  // Positions run from 0 to 100, from the top for the upright bar: y = 12 gives (20 - 12) / 10, or
  // 80.
  const struct {
    ScrollBar bar;
    ScrollCode code;
    bool moves;
    Point2D center;
    int position;
  } kSteps[] = {
      {kAcross, kLineBack, true, {16, 15}, 30},      {kAcross, kPageBack, true, {10, 15}, 0},
      {kAcross, kLineBack, false, {10, 15}, 0},      {kAcross, kEnd, true, {30, 15}, 100},
      {kAcross, kThumbPosition, true, {15, 15}, 25}, {kUp, kLineForward, true, {15, 12}, 80},
      {kUp, kPageForward, true, {15, 10}, 100},      {kUp, kThumbTrack, false, {15, 10}, 100},
      {kUp, kThumbPosition, true, {15, 17.5}, 25},   {kUp, kStart, true, {15, 20}, 0},
      {kUp, kLineBack, false, {15, 20}, 0},
  };
  for (const auto& step : kSteps) {
    // The 25 matters just to kThumbPosition; kThumbTrack is ignored. The result tells whether the
    // centre moved.
    EXPECT_EQ(OnScroll(tile, step.bar, step.code, 25), step.moves);
    EXPECT_THAT(tile.Window().Center(), IsAt(step.center.x, step.center.y));
    EXPECT_EQ(GetScrollPos(tile, step.bar), step.position);
  }

  tile.view.pan = {0, 6};
  OnScroll(tile, kUp, kStart, 0);
  // The pan shifts the window down by 6, so the stored centre must be 26 for the window's own
  // centre to reach the top at 20.
  EXPECT_EQ(tile.view.center.y, 26);
}

}  // namespace
}  // namespace korvo::test
