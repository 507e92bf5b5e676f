/*
 * Builds font files in a temporary folder and loads them as text styles, so that tests draw with
 * glyphs whose strokes they can predict. The constructor sets the search places before it adds the
 * bar font, because adding a style loads its font at once.
 */
#include "tests/graphics/text/text_scene.h"

namespace korvo::test {

// Draws up by the length and returns to the foot 6 to the right. Code 14 lets the last move, (-6,
// -8), run only in vertical text, where the net step is (0, -8).
TestShape BarShape(std::uint16_t code, int length) {
  return {code, {1, 8, 0, length, 2, 8, 6, -length, 14, 8, -6, -8, 0}};
}

TextScene::TextScene() {
  fonts.OpenControlShapes();
  fonts.SetSearchPlaces(folder.PathOf("plan.dwg"), "");
  state.shapeFonts = &fonts;

  TestShapes shapes = {{0, {6, 2, 2, 0}}, {' ', {2, 0x60, 0}}};
  int length = 0;
  for (const int code : {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x25, 0x5C, 0xF6, 256, 257, 258}) {
    shapes.push_back(BarShape(code, ++length));
  }
  AddStyle(ShapesFile(shapes));
}

TableIndex TextScene::AddStyle(const std::string& font, const std::string& bigFont) {
  const std::string name = "font" + std::to_string(fonts.GetCount()) + ".shx";
  folder.Write(name, font);
  folder.Write("big" + name, bigFont);
  return AddNamedStyle(name);
}

TableIndex TextScene::AddNamedStyle(const std::string& fontName) {
  CTextStyleRecord& style = state.textStyles.Add();
  style.fontFile = fontName;
  style.widthFactor = 1.0;
  fonts.LoadStyleFont(fontName, "big" + fontName);
  return static_cast<TableIndex>(state.textStyles.Count() - 1);
}

std::vector<int> TextScene::ReadBars() {
  constexpr std::size_t kQuestionMarkStrokes = 7;
  const WorldLines lines = Draw();
  std::vector<int> lengths;
  for (std::size_t i = 0; i < lines.size();) {
    // An upright stroke is one character. Another one starts the fallback glyph, whose seven
    // strokes are skipped together.
    const bool isBar = lines[i].from.x == lines[i].to.x;
    lengths.push_back(isBar ? std::lround(lines[i].to.y - lines[i].from.y) : 0);
    i += isBar ? 1 : kQuestionMarkStrokes;
  }
  return lengths;
}

}  // namespace korvo::test
