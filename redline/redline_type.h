#pragma once

#include <cstdint>

namespace korvo {

// The codes by which scripts and the redline file know the kinds of markup.
enum class RedlineType : std::int16_t {
  kLine = 101,
  kPolyline = 102,
  kCircle = 103,
  kCloud = 104,
  kBox = 105,
  kText = 106,
  kHighlight = 107,
  kLeader = 108,
  kFreehandCloud = 109,
  kHyperlink = 110,
};

// On paper, nothing inverts what lies beneath. A figure that marks an area is printed before the
// drawing, so that the drawing stays legible over it.
enum class PaperLayer { kBeneathDrawing, kOverDrawing };

}  // namespace korvo
