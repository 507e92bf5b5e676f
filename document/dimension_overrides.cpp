/*
 * Walks the items as a small state machine: a short names a group, and the next item is its value,
 * kept if its type suits that group.
 */
#include "document/dimension_overrides.h"

#include <utility>

namespace korvo {
namespace {

enum Group {
  kNoGroup = 0,
  kDimasz = 41,
  kDimtxt = 140,
  kDimgap = 147,
  kDimclrd = 176,
  kDimclrt = 178,
  kDimtxsty = 340,
};

void TakeValue(int group, const EedItem& item, DimensionOverrides& overrides) {
  if (item.code == EedCode::kReal) {
    if (group == kDimasz) overrides.arrowSize = item.real;
    if (group == kDimtxt) overrides.textHeight = item.real;
    if (group == kDimgap) overrides.gap = item.real;
  } else if (item.code == EedCode::kShort) {
    if (group == kDimclrd) overrides.frameColor = static_cast<ColorIndex>(item.integer);
    if (group == kDimclrt) overrides.textColor = static_cast<ColorIndex>(item.integer);
  } else if (item.code == EedCode::kHandle && group == kDimtxsty) {
    overrides.textStyle = item.handle;
  }
}

}  // namespace

DimensionOverrides ReadDimensionOverrides(std::span<const EedItem> items) {
  DimensionOverrides overrides;
  int pending = kNoGroup;
  for (const EedItem& item : items) {
    // Colours are shorts themselves, so after 176 or 178 a short is the value: 176, 1 sets the
    // frame colour to 1 and doesn't start group 1.
    const bool namesGroup =
        item.code == EedCode::kShort && pending != kDimclrd && pending != kDimclrt;
    if (namesGroup) {
      pending = item.integer;
    } else {
      // Clearing the group here keeps a second value from being stored under it.
      TakeValue(std::exchange(pending, kNoGroup), item, overrides);
    }
  }
  return overrides;
}

}  // namespace korvo
