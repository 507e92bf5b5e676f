#pragma once

#include "platform/dc.h"
#include "reader/table_records.h"

namespace korvo {

// The colour of a drawing's colour number. Defined for every value; 0 and 7 are black.
ColorRef ColorIndexToRgb(ColorIndex index);

// What a pen of `color` is given so that it shows on `background`.
constexpr ColorRef ContrastingColor(ColorRef color, ColorRef background) {
  return color == background ? ~color & kWhite : color;
}

}  // namespace korvo
