#pragma once

#include <optional>

#include "reader/dxf/dxf_field.h"

namespace korvo {

// Reads the MLINESTYLE object whose group 0 is in hand, up to the next group 0. None when the file
// breaks off inside it: a style that lacks some of its elements would draw its multilines wrong.
std::optional<MlineStyleRecord> ReadDxfMlineStyle(DxfContext& context);

}  // namespace korvo
