/*
 * Draws the frames and axis icons of viewports onto a recording surface and compares the strokes
 * with pixel positions worked out by hand. Device y grows downwards, so the lower left corner of
 * the tile is (1, 301). Strokes are picked by their place in the list, which ties these tests to
 * the order of drawing.
 */
#include "drawing/views/viewport_frames.h"

#include "tests/drawing/view_fixture.h"

namespace korvo::test {
namespace {

using ::testing::ElementsAre;

class Decoration : public ViewFixture {
 protected:
  // Clears the surface first, so that the result holds the strokes of this one call. The surface
  // is attached to the state just while draw runs.
  std::vector<Stroke> LinesOf(void (*draw)(CDrawingState&)) {
    dc.Clear();
    const ScopedDC attached(state, dc);
    draw(state);
    return dc.Lines();
  }
};

TEST_F(Decoration, FrameRunsAlongTheTileAndTheHighlightAroundIt) {
  const std::vector<Stroke> frame = LinesOf(DrawViewportBorders);
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_THAT(frame[0].points, ElementsAre(Point{1, 301}, Point{401, 301}));
  EXPECT_THAT(frame[2].points, ElementsAre(Point{401, 1}, Point{1, 1}));

  dc.Clear();
  EXPECT_EQ(DrawViewportBorder(state, 1, dc), kErrorGeneral);
  EXPECT_EQ(DrawViewportBorder(state, 0, dc), kSuccess);
  // The highlight runs one pixel outside the tile: its right edge is at 402, the tile's at 401.
  EXPECT_THAT(dc.Lines().at(1).points, ElementsAre(Point{402, 302}, Point{402, 0}));

  tile.on = false;
  EXPECT_TRUE(LinesOf(DrawViewportBorders).empty());
  EXPECT_TRUE(LinesOf(DrawUcsIcons).empty());
}

TEST_F(Decoration, FrameOnTheSheetHasItsEntitysColour) {
  CViewportEntity& floating = ShowSheet(SpaceMode::kPaper);
  state.layers.Add().color = -5;
  state.background = kBlack;
  // The layer's colour is -5, yet a frame coloured by layer comes out in the blue of 5: the sign
  // plays no part. Colours 0 and 7 turn white on the black background.
  const std::pair<ColorIndex, ColorRef> kCases[] = {
      {1, Rgb(255, 0, 0)}, {kColorByLayer, Rgb(0, 0, 255)}, {0, kWhite}, {7, kWhite}};
  for (const auto& [color, expected] : kCases) {
    floating.frameColor = color;
    EXPECT_EQ(LinesOf(DrawViewportBorders).at(0).color, expected);
  }
  EXPECT_TRUE(LinesOf(DrawUcsIcons).empty());
  EXPECT_EQ(DrawViewportBorder(state, 0, dc), kErrorGeneral);
}

// The tile is 400 pixels wide, so a shaft is 40 long.
TEST_F(Decoration, IconPointsAlongTheAxesAndStaysInside) {
  constexpr int kXShaft = 2;
  constexpr int kYShaft = 9;
  std::vector<Stroke> icon = LinesOf(DrawUcsIcons);
  ASSERT_EQ(icon.size(), 18u);
  EXPECT_THAT(icon[kXShaft].points, ElementsAre(Point{56, 286}, Point{16, 286}));
  EXPECT_THAT(icon[kYShaft].points, ElementsAre(Point{16, 286}, Point{16, 246}));

  tile.view.direction = {0, 0, -1};
  tile.Update();
  // Seen from below, X points left. The origin moves from 16 to 56 so that the 40 pixel shaft
  // still ends inside the tile.
  EXPECT_THAT(LinesOf(DrawUcsIcons).at(kXShaft).points,
              ElementsAre(Point{16, 286}, Point{56, 286}));

  tile.view.perspective = true;
  tile.Update();
  icon = LinesOf(DrawUcsIcons);
  ASSERT_EQ(icon.size(), 9u);
  EXPECT_THAT(icon[1].points, ElementsAre(Point{30, 298}, Point{30, 271}));
}

// On paper the tile is as many dots wide as the page gives it; the icon's distance from the corner
// is still that of the screen.
TEST_F(Decoration, OnPaperIconKeepsTheScreensDistanceFromTheCorner) {
  dc.SetDotsPerPixel(4);
  // The distance of 15 pixels becomes 60 dots: 1 + 60 = 61 and 301 - 60 = 241. The shaft stays a
  // tenth of the tile's width.
  EXPECT_THAT(LinesOf(DrawUcsIcons).at(2).points, ElementsAre(Point{101, 241}, Point{61, 241}));
  tile.view.perspective = true;
  tile.Update();
  // The perspective icon lies 3 pixels from the corner, here 12 dots, which gives 13 and 289.
  EXPECT_THAT(LinesOf(DrawUcsIcons).at(0).points, ElementsAre(Point{13, 289}, Point{39, 289}));
}

TEST_F(Decoration, ATileNamedInLowerCaseIsOnAndHasItsIconAndFrame) {
  VportRecord record = Plan();
  record.name = "*Active";
  tile.InitFromVPort(record);
  EXPECT_EQ(LinesOf(DrawUcsIcons).size(), 18u);
  EXPECT_EQ(LinesOf(DrawViewportBorders).size(), 4u);
}

}  // namespace
}  // namespace korvo::test
