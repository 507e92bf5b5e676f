/*
 * Saves, shows and removes views by name, and checks where known points then land on the screen. A
 * name is looked up without regard to case and within the current space, model or sheet. Showing a
 * view replaces the current one, which ZoomPrevious can bring back; a refused view must change
 * nothing.
 */
#include <limits>

#include "drawing/views/zoom.h"
#include "tests/drawing/view_fixture.h"

namespace korvo::test {
namespace {

using NamedViews = ViewFixture;

TEST_F(NamedViews, BringBackAViewUnderItsUpperCaseName) {
  Pan(state, 0, 7, 0);
  EXPECT_EQ(CreateNamedView(state, 0, "front"), kSuccess);
  EXPECT_EQ(state.namedViews.at(0).name, "FRONT");
  EXPECT_DOUBLE_EQ(state.namedViews.at(0).width, 40);

  SetViewPoint(state, 0, kXAxis);
  EXPECT_EQ(DisplayNamedView(state, 0, "Front"), kSuccess);
  EXPECT_THAT(tile.WorldToScreen({40, 30}), IsAt(408, 301));
  // Showing the named view recorded the one along the x axis, so one step back restores it.
  ZoomPrevious(state, 0);
  EXPECT_EQ(tile.view.direction, kXAxis);

  EXPECT_EQ(RemoveNamedView(state, "front"), kSuccess);
  EXPECT_EQ(RemoveNamedView(state, "front"), kErrorNoSuchView);
}

TEST_F(NamedViews, RefuseInOrder) {
  CreateNamedView(state, 0, "A");
  // Each call below breaks two rules at once, and the code returned shows which is checked first:
  // the name's form, then the viewport, then whether the name is taken.
  EXPECT_EQ(CreateNamedView(state, 5, ""), kErrorNoSuchView);
  EXPECT_EQ(CreateNamedView(state, 5, std::string(kLongestViewName + 1, 'B')), kErrorNoSuchView);
  EXPECT_EQ(CreateNamedView(state, 1, "A"), kErrorBadViewport);
  EXPECT_EQ(CreateNamedView(state, 0, "a"), kErrorViewExists);
  EXPECT_EQ(DisplayNamedView(state, 1, "B"), kErrorBadViewport);
  EXPECT_EQ(DisplayNamedView(state, 0, "B"), kErrorNoSuchView);
}

TEST_F(NamedViews, ShowOnlyInTheirOwnSpace) {
  CreateNamedView(state, 0, "MODEL");
  ShowSheet(SpaceMode::kPaper);
  EXPECT_EQ(CreateNamedView(state, -1, "SHEET"), kErrorBadViewport);
  // On the sheet 7 will do as a viewport number, although a negative one is refused.
  EXPECT_EQ(CreateNamedView(state, 7, "SHEET"), kSuccess);
  EXPECT_EQ(DisplayNamedView(state, 0, "MODEL"), kErrorNoSuchView);
  ZoomScale(state, 0, 4);
  EXPECT_EQ(DisplayNamedView(state, 7, "SHEET"), kSuccess);
  EXPECT_THAT(state.paperView.WorldToScreen({12, 9}), IsAt(1201, 901));

  // Working inside a floating viewport counts as model space, so the two names swap roles.
  state.spaceMode = SpaceMode::kFloating;
  EXPECT_EQ(DisplayNamedView(state, 0, "SHEET"), kErrorNoSuchView);
  EXPECT_EQ(DisplayNamedView(state, 0, "MODEL"), kSuccess);
}

// One of a file that has no size, or none that a double can show, is refused.
TEST_F(NamedViews, ThatCannotBeShownAreRefused) {
  for (const double height : {0.0, 1e-300, std::numeric_limits<double>::infinity()}) {
    ViewRecord record;
    record.name = "FLAT";
    record.height = height;
    record.width = 40;
    state.namedViews = {CNamedView::FromRecord(record)};
    const View before = tile.view;
    EXPECT_EQ(DisplayNamedView(state, 0, "FLAT"), kErrorGeneral) << height;
    EXPECT_EQ(tile.view, before);
    // The refusal has to come before the current view is recorded, or there would be a step back
    // to a view that never changed.
    EXPECT_EQ(ZoomPrevious(state, 0), kErrorNoPreviousView);
  }
}

TEST_F(NamedViews, OfAFileHaveTheirTwistInDegrees) {
  ViewRecord record;
  record.height = 30;
  record.width = 40;
  record.twistAngle = 90;
  record.viewMode = 16;
  CNamedView::FromRecord(record).ShowIn(state, tile);
  // At ten pixels a unit, a quarter turn puts (3, 0) 30 pixels from the middle, (201, 151), along
  // the other axis. Taken as radians, 90 would land it elsewhere.
  EXPECT_THAT(tile.WorldToScreen({3, 0}), IsAt(201, 181));
}

}  // namespace
}  // namespace korvo::test
