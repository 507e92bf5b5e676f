/*
 * Asks the drawing about its tables, viewports, distances and pens, and checks the answers with
 * the fixture's round numbers. Tests change the shared state first, then read back a result code,
 * a value or a recorded stroke. The space mode decides which viewport an index means, so it is set
 * before the questions are put.
 */
#include "drawing/queries.h"

#include "tests/drawing/view_fixture.h"

namespace korvo::test {
namespace {

using Queries = ViewFixture;

// Reading a table outside its range does not fail: with two layers, 2 and -1 both give the last,
// and an empty table gives a blank record. The info functions check the index and return an error.
TEST_F(Queries, TablesAnswerAnyIndex) {
  EXPECT_EQ(state.layers.GetAt(3).name, "");
  EXPECT_TRUE(state.blocks.GetAt(0).Entities().empty());
  state.layers.Add().name = "FIRST";
  state.layers.Add().name = "LAST";
  EXPECT_EQ(state.layers.GetAt(0).name, "FIRST");
  EXPECT_EQ(state.layers.GetAt(-1).name, "LAST");
  EXPECT_EQ(state.layers.GetAt(2).name, "LAST");

  EXPECT_EQ(GetLayerInfo(state, 2).code, kErrorBadLayer);
  EXPECT_EQ(GetLineTypeInfo(state, 0).code, kErrorBadLinetype);
  EXPECT_EQ(GetStyleInfo(state, -1).code, kErrorBadStyle);
}

TEST_F(Queries, LayerIsChangedAsAWhole) {
  state.layers.Add().flags = TableRecord::kReferenced;
  EXPECT_EQ(SetLayerInfo(state, -1, 1, -1, 0), kErrorBadLayer);
  // Index 1 and the line type are both bad here, and the line type is reported; the negative index
  // above is caught before it.
  EXPECT_EQ(SetLayerInfo(state, 1, 1, -1, 0), kErrorBadLinetype);
  EXPECT_EQ(SetLayerInfo(state, 1, 1, 0, 0), kErrorBadLayer);
  EXPECT_EQ(SetLayerInfo(state, 0, -3, 9, LayerRecord::kFrozen), kSuccess);
  EXPECT_THAT(GetLayerInfo(state, 0).value, ::testing::FieldsAre("", -3, 9, true));
  // The new flags replace the old ones, so kReferenced is gone.
  EXPECT_EQ(state.layers.GetAt(0).flags, LayerRecord::kFrozen);
}

TEST_F(Queries, PointBelongsToTheFirstTileThatIsOnAndHoldsIt) {
  VportRecord left = Plan();
  left.upperRight = {0.5, 1};
  tile.InitFromVPort(left);
  VportRecord right = Plan();
  right.lowerLeft = {0.5, 0};
  state.tiles.Add(state).InitFromVPort(right);
  state.SetScreenRect(kOutput);

  EXPECT_EQ(GetVPortExtents(state, 1).value, (Box2D{{202, 1}, {401, 301}}));
  EXPECT_EQ(state.ViewportAt(200, 301), 0);
  // x = 201 lies between the tiles: the left one still holds 200 and the right one starts at 202.
  EXPECT_EQ(SelectPoint(state, {201, 100}).code, kErrorBadViewport);
  const Result<Point3D> selected = SelectPoint(state, {401, 1});
  // On success the code is the index of the tile that was hit.
  EXPECT_EQ(selected.code, 1);
  EXPECT_THAT(selected.value, IsAt(40, 0));

  right.name = "*Active";
  state.tiles.GetAt(1).InitFromVPort(right);
  EXPECT_EQ(state.ViewportAt(300, 100), 1);
  right.name = "TILE";
  state.tiles.GetAt(1).InitFromVPort(right);
  EXPECT_EQ(state.ViewportAt(300, 100), -1);
}

TEST_F(Queries, SpaceDecidesWhichViewportIsMeant) {
  const CViewportEntity& floating = ShowSheet(SpaceMode::kFloating);
  EXPECT_EQ(GetVPortExtents(state, 0).value, floating.ScreenRect());
  EXPECT_THAT(SelectPoint(state, {301, 251}).value, IsAt(10, 5));
  // The line is 150 pixels long, at 10 to the unit 15 inches.
  EXPECT_EQ(MeasureDistance(state, 0, {0, 0}, {90, 120}, UnitMode::kEngineering).value.text,
            "1' 3\"");
  EXPECT_EQ(MeasureDistance(state, 1, {}, {}, UnitMode::kDecimal).code, kErrorBadViewport);
  EXPECT_EQ(TogglePerspectiveMode(state, 0), kSuccess);
  EXPECT_EQ(GetPerspectiveMode(state, 0), 1);
  EXPECT_FALSE(tile.view.perspective);

  state.spaceMode = SpaceMode::kPaper;
  EXPECT_EQ(GetVPortExtents(state, 0).value, tile.ScreenRect());
  // On paper the index is ignored, and 150 pixels at 100 to the unit give 1.5.
  EXPECT_NEAR(MeasureDistance(state, 9, {0, 0}, {90, 120}, UnitMode::kDecimal).value.distance, 1.5,
              1e-9);
  EXPECT_EQ(SelectPoint(state, {301, 251}).code, kErrorBadViewport);
  EXPECT_EQ(GetViewPoint(state, 0).code, kErrorBadViewport);
  EXPECT_EQ(GetPerspectiveMode(state, 0), kErrorGeneral);
}

TEST_F(Queries, PenNeverHasTheBackgroundColourAndTheSurfaceGetsItsOwnBack) {
  const Pen own{Rgb(1, 2, 3), 4};
  dc.SelectPen(own);
  {
    const ScopedDC attached(state, dc);
    state.SelectPenColor(kWhite);
    EXPECT_EQ(state.PenColor(), kBlack);
    dc.LineTo({1, 1});
    state.background = kBlack;
    state.SelectPenColor(kBlack);
    dc.LineTo({2, 2});
  }
  EXPECT_EQ(dc.Lines().at(0).color, kBlack);
  EXPECT_EQ(dc.Lines().at(1).color, kWhite);
  // SelectPen returns the pen it replaces, so this shows that leaving the scope put back the
  // surface's own.
  EXPECT_EQ(dc.SelectPen({}), own);
}

}  // namespace
}  // namespace korvo::test
