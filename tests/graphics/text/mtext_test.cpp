/*
 * Checks paragraph text from its codes to the strokes that reach the scene. MText builds a record,
 * a test changes the fields it is about, and then Drawn or a scene of the test's own lays the text
 * out and paints it. In the bar font a stroke's length names the character and its start is the
 * pen position, so one list of lines shows glyph choice, line breaks and alignment together.
 * Fields are set before the record is moved into the scene, for the test gives up its pointer
 * there.
 */
#include <gmock/gmock.h>

#include "drawing/colors.h"
#include "graphics/text/mtext_entity.h"
#include "tests/graphics/text/text_scene.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

// Attached at its top left. With the height 6, lines are 10 apart and the first baseline is at -6.
std::unique_ptr<MTextRecord> MText(const std::string& text, double width = 0.0) {
  auto record = std::make_unique<MTextRecord>();
  record->text = text;
  record->textHeight = TextScene::kHeight;
  // At a width of 0 a line ends only where the text itself ends it.
  record->rectangleWidth = width;
  record->attachment = 1;
  record->drawingDirection = 1;
  return record;
}

// Paints twice, for the first paint must leave nothing behind but the layout.
WorldLines Drawn(std::unique_ptr<MTextRecord> record) {
  TextScene scene;
  scene.Add<CMTextEntity>(std::move(record));
  const WorldLines lines = scene.Draw();
  EXPECT_EQ(scene.Draw(), lines);
  return lines;
}

TEST(MText, CodesAndEscapesChooseTheGlyphs) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"A\xF6zB", {1, 9, 0, 2}},
      {"\xB0\xB1\x9C%%d%%P%%129%%%", {10, 11, 12, 10, 11, 12, 7}},
      {"\\U+00F6\\U+2205\\U+00B0\\U+0041", {9, 12, 10, 1}},
      {"\\Fother;\\W2;\\Q15;\\T2;\\LA\\l\\OB\\o", {1, 2}},
      {"\\\\\\B{C}", {8, 2, 3}},
      {"\\SA#B;", {1, 0, 2}},
      {"A\\H2", {1}},
      {"A\\", {1}},
      {"", {}},
  };
  // A 0 stands for a character that the bar font lacks, such as the z, or the mark drawn between
  // the halves of the stack. A code cut off by the end of the text, as in A\H2, draws nothing.
  for (const auto& [text, bars] : cases) {
    TextScene scene;
    scene.Add<CMTextEntity>(MText(text));
    EXPECT_EQ(scene.ReadBars(), bars) << text;
  }
}

// The lines are 12 and 6 wide, and the block is 16 high.
TEST(MText, HangsFromItsAttachmentPoint) {
  for (std::int16_t attachment = 1; attachment <= 9; ++attachment) {
    auto record = MText("AB\\PC");
    record->attachment = attachment;
    // Columns go with the remainder and rows with the quotient. Attachment 5 gives left -6 and top
    // 8, so A stands at (-6, 2), B at (0, 2), and C, centred by itself, at (-3, -8).
    const double left = -6.0 * ((attachment - 1) % 3);
    const double top = 8.0 * ((attachment - 1) / 3);
    EXPECT_THAT(
        Drawn(std::move(record)),
        ElementsAre(Bar(left, top - 6, 1), Bar(left + 6, top - 6, 2), Bar(left / 2, top - 16, 3)))
        << attachment;
  }
}

// Attached at the top right, where a line that is measured wrongly shows.
TEST(MText, BreaksIntoLinesThatAreMeasuredAsTheyAreDrawn) {
  const struct {
    std::string text;
    double width;
    WorldLines lines;
  } cases[] = {
      {"A B", 18, {Bar(-18, -6, 1), Bar(-6, -6, 2)}},
      {"A\\~B", 12, {Bar(-18, -6, 1), Bar(-6, -6, 2)}},
      {"A BC", 23, {Bar(-6, -6, 1), Bar(-12, -16, 2), Bar(-6, -16, 3)}},
      {"AB  \nC", 5, {Bar(-12, -6, 1), Bar(-6, -6, 2), Bar(-6, -16, 3)}},
      {"A\\P\\PB\nC", 0, {Bar(-6, -6, 1), Bar(-6, -26, 2), Bar(-6, -36, 3)}},
      {"%%cA", 0, {Bar(-12, -6, 12), Bar(-6, -6, 1)}},
      {"\\H2x;A\\PB", 0, {Bar(-12, -12, 2), Bar(-12, -30, 4)}},
      {"A \\H2x;B", 20, {Bar(-6, -6, 1), Bar(-12, -22, 4)}},
      {"{\\H12;A}B", 0, {Bar(-18, -12, 2), Bar(-6, -12, 2)}},
  };
  for (const auto& [text, width, lines] : cases) {
    auto record = MText(text, width);
    record->attachment = 3;
    EXPECT_EQ(Drawn(std::move(record)), lines) << text;
  }
}

// Scores lie 1.2, a fifth of the height, below the baseline and above the capitals. On the second
// baseline, -16, that makes -17.2 for the underline still on and -16 + 7.2 = -8.8 for the
// overline.
TEST(MText, ScoresGoOnFromLineToLine) {
  EXPECT_THAT(Drawn(MText("%%uA\\P%%oB")),
              ElementsAre(Bar(0, -6, 1), WorldLine{{0, -7.2}, {6, -7.2}}, Bar(0, -16, 2),
                          WorldLine{{0, -17.2}, {6, -17.2}}, WorldLine{{0, -8.8}, {6, -8.8}}));
}

TEST(MText, AClosingParagraphEndAddsALineUnlessTheTextWraps) {
  for (const auto& [width, baseline] : {std::pair{0.0, 10.0}, {40.0, 0.0}}) {
    auto record = MText("A\\P", width);
    // Attached at the bottom left, the last baseline lies at 0, so an empty line after A lifts A
    // by 10.
    record->attachment = 7;
    EXPECT_THAT(Drawn(std::move(record)), ElementsAre(Bar(0, baseline, 1)));
  }
}

TEST(MText, StacksAndAlignsItsPieces) {
  const std::pair<std::string, WorldLines> cases[] = {
      {"\\SA/BC;D",
       {Bar(3, -4, 1), {{0, -5}, {12, -5}}, Bar(0, -12, 2), Bar(6, -12, 3), Bar(12, -12, 4)}},
      {"\\A1;\\SAB^ C;D", {Bar(0, -5, 1), Bar(6, -5, 2), Bar(0, -13, 3), Bar(12, -9, 4)}},
      {"\\A1;{\\H2x;A}B", {Bar(0, -12, 2), Bar(12, -9, 2)}},
      {"\\A2;{\\H9;\\H12;A}B", {Bar(0, -12, 2), Bar(12, -6, 2)}},
  };
  // The fraction's line at -5 keeps 1 unit from A's foot at -4 and from the capitals' tops at -6.
  // With \A1 middles meet: a letter 12 high on -12 has its middle at -6, so a letter 6 high stands
  // on -9. With \A2 tops meet, which puts it on -6.
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Drawn(MText(text)), lines) << text;
  }
}

TEST(MText, OnlyTheDownwardDirectionsAreVertical) {
  for (std::int16_t direction = 0; direction <= 5; ++direction) {
    auto record = MText("AB\\PC");
    record->drawingDirection = direction;
    // The step of 8 down comes from the part of each bar shape that runs only in vertical text;
    // the next column starts 10 to the right.
    const WorldLines vertical = {Bar(2, 0, 1), Bar(2, -8, 2), Bar(12, 0, 3)};
    const WorldLines horizontal = {Bar(0, -6, 1), Bar(6, -6, 2), Bar(0, -16, 3)};
    EXPECT_EQ(Drawn(std::move(record)), direction == 3 || direction == 4 ? vertical : horizontal);
  }
}

TEST(MText, IsPlacedAndDirectedInWorldCoordinates) {
  auto record = MText("AB");
  record->insertionPoint = {20, 10};
  record->xDirection = {0, 1};
  // With the normal turned to -z and x along world y, the text's up is world +x. A's foot, 6 below
  // the insertion point, is thus at x = 14, and the point itself is not mirrored.
  record->extrusion = {0, 0, -1};
  EXPECT_THAT(Drawn(std::move(record)),
              ElementsAre(WorldLine{{14, 10}, {15, 10}}, WorldLine{{14, 16}, {16, 16}}));
}

TEST(MText, ColoursLastUntilTheClosingBrace) {
  TextScene scene;
  auto record = MText("A{\\C1;B\\C256;C}D");
  record->color = 5;
  // Colour 256 inside the braces means the layer's colour, so C takes 3 from here and not the
  // record's 5.
  record->layerIndex = scene.AddLayer(3);
  scene.Add<CMTextEntity>(std::move(record));
  scene.Draw();
  std::vector<ColorRef> colors;
  for (const Stroke& line : scene.dc.Lines()) {
    colors.push_back(line.color);
  }
  EXPECT_THAT(colors, ElementsAre(ColorIndexToRgb(5), ColorIndexToRgb(1), ColorIndexToRgb(3),
                                  ColorIndexToRgb(5)));
}

// The line runs under the run's letters, as if they were square; its spaces only move the pen.
TEST(MText, ARunUnderAPixelHighIsOneLineUnderItsLetters) {
  auto record = MText(std::string(1000, 'A'));
  record->textHeight = 0.004;
  EXPECT_THAT(Drawn(std::move(record)), ElementsAre(WorldLine{{0, 0}, {4, 0}}));

  const std::string spaces(100, ' ');
  // 100 spaces at 0.004 move the start to 0.4. The brace begins a new run, hence two lines, and
  // the spaces between them belong to neither.
  record = MText(spaces + std::string(100, 'A') + spaces + "{" + std::string(100, 'B') + "}");
  record->textHeight = 0.004;
  EXPECT_THAT(Drawn(std::move(record)),
              ElementsAre(WorldLine{{0.4, 0}, {0.8, 0}}, WorldLine{{1.2, 0}, {1.6, 0}}));
}

}  // namespace
}  // namespace korvo::test
