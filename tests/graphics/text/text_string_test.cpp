/*
 * Checks single-line text, attributes and placed shapes by the strokes they paint. AddText puts a
 * record into a scene and hands it back, so a test can still change it before the first Draw. Most
 * cases use the bar font, where each letter moves the pen by the text height and its length tells
 * which it is. Others load a font of their own to show how sizes and codes depend on it.
 */
#include <gmock/gmock.h>

#include "graphics/text/shape_entity.h"
#include "graphics/text/text_string_entity.h"
#include "tests/graphics/text/text_scene.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

TextRecord& AddText(TextScene& scene, const std::string& text, TableIndex style = 0,
                    EntityKind kind = EntityKind::kText) {
  auto record = std::make_unique<TextRecord>(kind);
  record->text = text;
  record->height = TextScene::kHeight;
  record->styleIndex = style;
  // The reference points into the entity that the scene now holds, so changes made through it show
  // in the next Draw.
  return static_cast<TextRecord&>(scene.Add<CTextStringEntity>(std::move(record)).Record());
}

TEST(Text, ControlCodesChooseTheGlyphs) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"A B\xF6z", {1, 2, 9, 0}},
      {"%%d%%p%%cA", {10, 11, 12, 1}},
      {"%%D%%P%%C", {10, 11, 12}},
      {"%%127%%128%%129%%7", {10, 11, 12, 10}},
      {"%%%A%%", {7, 1}},
      {"%%65B%%067%%0684%%246", {1, 2, 3, 4, 0, 9}},
      {"%%0", {0}},
      {"\\U+00F6A\\u+42", {9, 1, 2}},
      {"\\U+ABCD", {8, 0, 0, 1, 2, 3, 4}},
      {"\\M+10041", {1}},
  };
  // At most three digits are read, so %%0684 is D and then a 4, which the font lacks. An escape
  // for a character the font does not have is drawn as it is written: \U+ABCD gives the backslash,
  // two fallback glyphs and A to D.
  for (const auto& [text, bars] : cases) {
    TextScene scene;
    AddText(scene, text);
    EXPECT_EQ(scene.ReadBars(), bars) << text;
  }
}

// Under the feet of the letters and over their capitals, by a fifth of the height.
TEST(Text, ScoresRunUnderAndOverTheLettersWhileTheyAreOn) {
  TextScene scene;
  AddText(scene, "%%uA%%UB%%oC");
  // The second %%u, in either case, ends the underline after A. The overline is still on when the
  // text ends and is drawn up to the pen at 18.
  EXPECT_THAT(scene.Draw(), ElementsAre(Bar(0, 0, 1), WorldLine{{0, -1.2}, {6, -1.2}}, Bar(6, 0, 2),
                                        Bar(12, 0, 3), WorldLine{{12, 7.2}, {18, 7.2}}));
}

TEST(Text, EachKindOfFontIsSizedByItsOwnInformation) {
  TextScene scene;
  const std::string unicode =
      UnicodeFontFile({BarShape(0x100, 1), BarShape(0xB0, 2), BarShape('A', 3), {0, {6, 2, 0}}});
  // This font's capitals are 3 high, so at height 6 its bar of 4 is drawn 8 long, while the
  // Unicode font, 6 high, keeps its lengths. 0x82 may begin a pair, but 0x8241 has no shape: the
  // fallback glyph is drawn, and then 0x41 by itself as A.
  const std::string big = BigFontFile({{0, {3, 0, 0, 3}}, BarShape(0x8141, 4)}, 0x81, 0x82);
  AddText(scene, "%%d\\U+0100\x81\x41\\M+18141\x82\x41", scene.AddStyle(unicode, big));
  EXPECT_THAT(scene.ReadBars(), ElementsAre(2, 1, 8, 8, 0, 3));
}

TEST(Text, SignsAreAlsoFoundAtTheirOlderCodes) {
  TextScene scene;
  // The font has no shape 258 but one at 129, so %%c finds that. For %%d it has neither sign,
  // which leaves the fallback.
  AddText(scene, "%%c%%d", scene.AddStyle(ShapesFile({{0, {6}}, BarShape(129, 5)})));
  EXPECT_THAT(scene.ReadBars(), ElementsAre(5, 0));
}

TEST(Text, FollowsItsRecordAndItsStyle) {
  TextScene scene;
  TextRecord& text = AddText(scene, "BD");
  text.insertionPoint = {10, 20};
  text.height = 3;
  text.widthFactor = 2;
  text.rotation = 90;
  text.generationFlags = TextRecord::kBackwards;
  // Height 3 halves B's bar to 1, and the turn of 90 degrees points it to -x. The pen moves 6 *
  // 0.5 * 2 = 6, backwards, so D starts at y = 14.
  EXPECT_THAT(scene.Draw(),
              ElementsAre(WorldLine{{10, 20}, {9, 20}}, WorldLine{{10, 14}, {8, 14}}));

  TextScene vertical;
  vertical.state.textStyles.GetAt(0).vertical = true;
  AddText(vertical, "AB");
  EXPECT_THAT(vertical.Draw(), ElementsAre(Bar(0, 0, 1), Bar(0, -8, 2)));
}

TEST(Text, AnUnknownStyleTakesTheDefaultFontAndOnePastTheTableDrawsNothing) {
  TextScene scene;
  AddText(scene, "I", kNoIndex);
  AddText(scene, "A", 1);
  EXPECT_THAT(scene.Draw(), ElementsAre(Bar(0, 6, -6)));
}

// Both are as long as the letters reach, a third of the height short of where the pen ends: a code
// of three bytes is one letter.
TEST(Text, IsALineWhenTooSmallAndABoxInQuickTextMode) {
  TextScene scene;
  std::string degrees;
  for (int count = 0; count < 100; ++count)
    degrees += "%%d";
  TextRecord& small = AddText(scene, degrees);
  small.height = 3.9 / Scene::kPixelsPerUnit;
  small.generationFlags = TextRecord::kBackwards;
  AddText(scene, "A%%dB").widthFactor = 0.5;
  scene.state.qtextMode = true;
  // The small text is 100 letters of 0.039, less 0.013, and runs to the left because it is
  // backwards. The box is 3 * 6 * 0.5 - 2 = 7 wide: the width factor narrows the steps but not the
  // third of the height taken off.
  EXPECT_THAT(scene.Draw(), ElementsAre(WorldLine{{}, {-3.887, 0}}, WorldLine{{}, {7, 0}},
                                        Bar(0, 0, 6), WorldLine{{0, 6}, {7, 6}}, Bar(7, 0, 6)));
}

// The line for text too small to read runs under its letters only: the spaces before them move
// its start, and those after them add nothing. A text of spaces draws nothing at all.
TEST(Text, TooSmallIsALineUnderItsLettersOnly) {
  TextScene scene;
  const std::string spaces(100, ' ');
  TextRecord& small = AddText(scene, spaces + std::string(100, 'A') + spaces);
  small.height = 3.9 / Scene::kPixelsPerUnit;
  AddText(scene, spaces).height = small.height;
  EXPECT_THAT(scene.Draw(), ElementsAre(WorldLine{{3.9, 0}, {7.8 - 0.013, 0}}));
}

TEST(Text, OnAWallIsLegibleFromTheFront) {
  TextScene scene;
  scene.Viewport().view.direction = {0, -1, 0};
  scene.Viewport().Update();
  auto text = std::make_unique<TextRecord>();
  text->text = "AB";
  text->height = TextScene::kHeight;
  text->extrusion = {0, -1, 0};
  scene.Add<CTextStringEntity>(std::move(text));
  // The lengths carry a sign, so text standing on its head would read -1, -2.
  EXPECT_THAT(scene.ReadBars(), ElementsAre(1, 2));
}

TEST(Text, ThatReachesIntoViewIsDrawnAtEveryPaint) {
  TextScene scene;
  // Moves 10 * 100 units to the right with the pen up before its one stroke. Inserted at -1000,
  // the text is seen at 0 although its insertion point is far outside the view.
  const TestShape leap{'A', {2, 4, 100, 0xA0, 3, 100, 1, 0x14, 0}};
  AddText(scene, "A", scene.AddStyle(ShapesFile({{0, {6}}, leap}))).insertionPoint = {-1000, 0};
  scene.Draw();
  EXPECT_THAT(scene.Draw(), ElementsAre(Bar(0, 0, 1)));
}

// At a width factor of 2 the pen moves 24, of which the last third of the height is blank.
TEST(Attribute, IsJustifiedOnItsAlignmentPoint) {
  const struct {
    std::int16_t horizontal;
    std::int16_t vertical;
    Point2D start;
  } cases[] = {{0, 0, {1, 2}}, {1, 0, {19, 20}}, {2, 0, {8, 20}},  {3, 2, {1, 2}}, {4, 0, {19, 17}},
               {5, 0, {1, 2}}, {0, 1, {30, 22}}, {1, 2, {19, 17}}, {2, 3, {8, 14}}};
  // The letters reach 24 - 2 = 22. Centred on x = 30 they start at 19, right-justified at 8.
  // Vertically, the middle lowers the baseline by 3, the top by 6, and the bottom raises it by the
  // font's 2 units below the line. Horizontal codes 0, 3 and 5 keep the insertion point here,
  // except 0 with a vertical code.
  for (const auto& [horizontal, vertical, start] : cases) {
    TextScene scene;
    TextRecord& attribute = AddText(scene, "AB", 0, EntityKind::kAttrib);
    attribute.insertionPoint = {1, 2};
    attribute.alignmentPoint = {30, 20};
    attribute.widthFactor = 2;
    attribute.horizontalJustify = horizontal;
    attribute.verticalJustify = vertical;
    // The second paint is the one checked, so a shift that built up from paint to paint would
    // show.
    scene.Draw();
    EXPECT_EQ(scene.Draw().at(0), Bar(start.x, start.y, 1)) << horizontal << ' ' << vertical;
  }
}

TEST(Shape, IsPlacedScaledAndSlantedOrElseMissing) {
  TextScene scene;
  const TableIndex lost = scene.AddNamedStyle("nowhere.shx");
  for (const ShapeLocation location : {ShapeLocation{0, 'B'}, {0, 'z'}, {lost, 'B'}}) {
    auto shape = std::make_unique<ShapeRecord>();
    shape->insertionPoint = {1, 2};
    shape->fontIndex = location.fontIndex;
    shape->shapeNumber = location.code;
    shape->size = 5;
    shape->obliqueAngle = 45;
    shape->rotation = 180;
    scene.Add<CShapeEntity>(std::move(shape));
  }
  // B is 2 units long, so size 5 makes 10. The slant leans it to (10, 10), and the half turn
  // points it to (-10, -10). Unlike a character in text, a missing shape or font has no fallback
  // glyph.
  EXPECT_THAT(scene.Draw(), ElementsAre(WorldLine{{1, 2}, {-9, -8}}));
}

}  // namespace
}  // namespace korvo::test
