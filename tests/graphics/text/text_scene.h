#pragma once

#include <string>
#include <vector>

#include "fonts/shape_font_table.h"
#include "tests/support/font_files.h"
#include "tests/support/scene.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

using WorldLines = std::vector<WorldLine>;

// A scene with fonts. Its style 0 has the bar font, whose capitals are 6 units high. Each of that
// font's characters is one upright bar and moves the pen on by the text height. The bar's length
// tells the character: 1 unit for A, 2 for B, and so on to F; 7 for the percent sign and 8 for the
// backslash; 9 for ö; 10, 11 and 12 for degree, plus-minus and diameter. It has a space too.
class TextScene : public Scene {
 public:
  // At this text height a shape unit is a drawing unit.
  static constexpr double kHeight = 6.0;

  TextScene();

  // The fonts are the contents of files, which are put beside the drawing.
  TableIndex AddStyle(const std::string& font, const std::string& bigFont = {});
  TableIndex AddNamedStyle(const std::string& fontName);

  // Draws, and answers the lengths of the bars; the fallback glyph counts as one of length 0.
  std::vector<int> ReadBars();

  TempFolder folder;
  CShapeFontTable fonts;
};

TestShape BarShape(std::uint16_t code, int length);

// The bar of `length` that stands on a point.
inline WorldLine Bar(double x, double y, double length) {
  return {{x, y}, {x, y + length}};
}

}  // namespace korvo::test
