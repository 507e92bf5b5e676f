/*
 * Builds the grids of colour numbers for the palette and converts between a colour number and its
 * text. The grid functions return a new grid filled row by row, while ColorText and ParseColor
 * share one table in which a name's position is its colour number.
 */
#include "control/dialogs/layers/palette.h"

#include <numeric>

#include "platform/text.h"

namespace korvo {
namespace {

constexpr ColorIndex kLastColor = 255;
constexpr int kHues = 24;
// Each later hue adds 10 times its position to these: 18 becomes 18 + 23 * 10 = 248 in the last
// column. The ten rows together hold 10 to 249, once each.
constexpr ColorIndex kShadesOfFirstHue[] = {18, 16, 14, 12, 10, 11, 13, 15, 17, 19};

constexpr std::string_view kColorNames[] = {"",     "red",  "yellow",  "green",
                                            "cyan", "blue", "magenta", "white"};

ColorGrid SingleRow(ColorIndex first, int count) {
  ColorGrid grid{count, std::vector<ColorIndex>(count)};
  std::iota(grid.colors.begin(), grid.colors.end(), first);
  return grid;
}

}  // namespace

ColorGrid StandardColors() {
  return SingleRow(1, 9);
}

ColorGrid GreyShades() {
  return SingleRow(250, 6);
}

ColorGrid FullPalette() {
  ColorGrid grid{kHues, {}};
  for (const ColorIndex shade : kShadesOfFirstHue) {
    for (int hue = 0; hue < kHues; ++hue) {
      grid.colors.push_back(static_cast<ColorIndex>(shade + hue * std::ssize(kShadesOfFirstHue)));
    }
  }
  return grid;
}

std::string ColorText(ColorIndex color) {
  return color < std::ssize(kColorNames) ? std::string(kColorNames[color]) : std::to_string(color);
}

std::optional<ColorIndex> ParseColor(std::string_view text) {
  const std::string_view word = text.substr(0, text.find(' ', text.find_first_not_of(' ')));
  for (std::size_t color = 0; color < std::size(kColorNames); ++color) {
    if (EqualsNoCase(word, kColorNames[color])) return static_cast<ColorIndex>(color);
  }
  const std::int64_t number = ParseInteger(word);
  // Checked before the narrowing cast, so 256 gives none instead of a cut-down number.
  if (number < 0 || number > kLastColor) return std::nullopt;
  return static_cast<ColorIndex>(number);
}

}  // namespace korvo
