#pragma once

#include <string_view>
#include <vector>

#include "graphics/text/mtext_writer.h"
#include "reader/entity_bodies.h"

namespace korvo {

struct MTextLine {
  std::string_view text;  // within the record's, codes included
  double width = 0.0;
  double height = 0.0;
  Point2D corner;  // its top left, along and up from the insertion point
};

struct MTextLayout {
  std::vector<MTextLine> lines;
  int lastAlignment = 0;  // the value of the last \A, which also holds ahead of the first
  double tallest = 0.0;   // of the heights that the codes set, whatever their sign
};

// Breaks a text at its paragraph ends and, when it has a reference width, at the spaces that keep
// its lines within that; then places the lines by the attachment point. The layout is incomplete
// when the budget runs out.
MTextLayout LayOutMText(const MTextRecord& record, const MTextBaseFormat& base,
                        CWorkBudget& budget);

}  // namespace korvo
