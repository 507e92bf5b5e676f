#pragma once

#include <optional>
#include <span>

#include "reader/extended_data.h"

namespace korvo {

// The dimension variables in which an entity departs from its style.
struct DimensionOverrides {
  std::optional<double> arrowSize;       // DIMASZ
  std::optional<double> textHeight;      // DIMTXT
  std::optional<double> gap;             // DIMGAP
  std::optional<ColorIndex> frameColor;  // DIMCLRD
  std::optional<ColorIndex> textColor;   // DIMCLRT
  std::optional<Handle> textStyle;       // DIMTXSTY
};

// `items` is the entity's extended data of the application "ACAD", in which each variable is a
// short with its DXF group, and then its value.
DimensionOverrides ReadDimensionOverrides(std::span<const EedItem> items);

}  // namespace korvo
