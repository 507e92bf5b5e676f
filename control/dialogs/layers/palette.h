#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/table_records.h"

// The colour numbers as the palette dialog arranges and names them.
namespace korvo {

// Rows of colour numbers.
struct ColorGrid {
  int columns = 0;
  std::vector<ColorIndex> colors;

  int Rows() const { return static_cast<int>(colors.size()) / columns; }
};

ColorGrid StandardColors();
ColorGrid GreyShades();
// A column for each hue. Its full shades brighten down to the middle, where the pale ones begin.
ColorGrid FullPalette();

// The name of a number from 0 to 255, or the number itself when it has none.
std::string ColorText(ColorIndex color);
// Reads the first word as a name or a number; what is neither is 0. None for a number out of range.
std::optional<ColorIndex> ParseColor(std::string_view text);

}  // namespace korvo
