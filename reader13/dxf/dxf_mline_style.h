#pragma once

#include "reader/dxf/dxf_field.h"

namespace korvo {

// Reads the MLINESTYLE object whose group 0 is in hand, up to the next group 0.
MlineStyleRecord ReadDxfMlineStyle(DxfContext& context);

}  // namespace korvo
