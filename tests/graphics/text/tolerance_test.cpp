/*
 * Checks the framed cells of a tolerance. Draw puts one record into the fixture's scene with the
 * fixture's format, and Cell works out the bar and the four edges to expect around it. The
 * expected lists are joined with + in painting order, cell by cell and row by row. Changes to the
 * format or the style are made before Draw.
 */
#include <gmock/gmock.h>

#include "drawing/colors.h"
#include "graphics/text/tolerance_entity.h"
#include "tests/graphics/text/text_scene.h"

namespace korvo::test {
namespace {

// The gap of 1 goes around letters 6 high, so a cell is 8 high and, for one letter, 8 wide. A cell
// from 0 ends at 7, where the next one, with its bar at 8, begins.
WorldLines Cell(const WorldLine& bar, double width = 6) {
  const double left = bar.from.x - 1;
  const double right = bar.from.x + width + 1;
  const double bottom = bar.from.y - 1;
  const double top = bar.from.y + 7;
  return {bar,
          {{left, bottom}, {left, top}},
          {{left, top}, {right, top}},
          {{right, top}, {right, bottom}},
          {{right, bottom}, {left, bottom}}};
}

WorldLines operator+(WorldLines lines, const WorldLines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// A quarter turn anticlockwise about the origin.
WorldLines TurnedLeft(WorldLines lines) {
  for (WorldLine& line : lines) {
    line = {{-line.from.y, line.from.x}, {-line.to.y, line.to.x}};
  }
  return lines;
}

// In the bar font, 6 high with a gap of 1, from the origin.
class Tolerance : public testing::Test {
 protected:
  // The format names its style by handle, so style 0 must carry the same one to be found.
  Tolerance() { Style().handle = format.textStyle; }

  CTextStyleRecord& Style() { return scene.state.textStyles.GetAt(0); }

  WorldLines Draw(const std::string& text, const Point3D& xDirection = kXAxis) {
    auto record = std::make_unique<ToleranceRecord>();
    record->text = text;
    record->xDirection = xDirection;
    record->color = 5;
    scene.Add<CToleranceEntity>(std::move(record), format, scene.state.textStyles);
    return scene.Draw();
  }

  TextScene scene;
  ToleranceFormat format{{}, {}, TextScene::kHeight, 1.0, Handle{0x2A}};
};

TEST_F(Tolerance, CellsAndRowsShareTheirEdgesAndEmptyCellsTakeNoRoom) {
  EXPECT_EQ(Draw("%%v%%vA%%vB%%v^JC\nD"), Cell(Bar(0, -6, 1)) + Cell(Bar(8, -6, 2)) +
                                              Cell(Bar(0, -14, 3)) + Cell(Bar(0, -22, 4)));
}

TEST_F(Tolerance, ItsCellsAndRowsRunAlongItsXDirection) {
  const WorldLines upright = Cell(Bar(0, -6, 1)) + Cell(Bar(8, -6, 2)) + Cell(Bar(0, -14, 3));
  // The direction's length of 2 must not enlarge anything.
  EXPECT_EQ(Draw("A%%vB^JC", {0, 2, 0}), TurnedLeft(upright));
}

TEST_F(Tolerance, AGroupNamesItsFontAndFallsBackToTheDefault) {
  // The pen starts down here.
  scene.folder.Write("marks.shx", ShapesFile({{0, {3}}, {'m', {0x14, 2, 8, 3, -1, 0}}}));
  scene.folder.Write("txt.shx", ShapesFile({{0, {6}}, BarShape('t', 5)}));
  // The marks font is 3 high and is doubled, so m gives a bar of 2 and a step of 6. It has no t,
  // which comes from txt.shx; z is in neither and takes no room. The unfinished group leaves an
  // empty cell.
  EXPECT_EQ(Draw("{\\Fmarks;m}%%v{\\Fmarks;t}{\\Fmarks;z}%%v{\\Fmarks"),
            Cell(Bar(0, -6, 2)) + Cell(Bar(8, -6, 5)));
  // The fonts named in groups are not added to the table of style fonts.
  EXPECT_EQ(scene.fonts.GetCount(), 1u);
}

TEST_F(Tolerance, TheStylesWidthFactorShrinksTheCharactersButNotTheRows) {
  Style().widthFactor = 0.5;
  // F's bar of 6 shrinks to 3 along with its width, but the cell stays 8 high.
  EXPECT_EQ(Draw("F"), Cell(Bar(0, -6, 3), 3));
}

TEST_F(Tolerance, WhatHasNoColourOfItsOwnTakesTheEntitys) {
  format.textColor = 1;
  Draw("A");
  EXPECT_EQ(scene.dc.Lines().front().color, ColorIndexToRgb(1));
  EXPECT_EQ(scene.dc.Lines().back().color, ColorIndexToRgb(5));
}

}  // namespace
}  // namespace korvo::test
