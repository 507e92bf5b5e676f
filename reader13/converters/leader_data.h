#pragma once

#include "reader/drawing_reader.h"

namespace korvo {

// Takes a leader's own DIMTAD from its extended data, which lists the dimension variables that it
// overrides as pairs of a group code and a value.
inline void ReadLeaderOverrides(const CDrawingReader& reader, LeaderRecord& leader) {
  constexpr int kDimtadGroup = 77;
  const std::vector<EedItem> items = reader.GetEedItems(leader, kAcadAppName);
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    if (items[i].code == EedCode::kShort && items[i].integer == kDimtadGroup) {
      leader.textAbove = static_cast<std::int16_t>(items[++i].integer);
    }
  }
}

}  // namespace korvo
