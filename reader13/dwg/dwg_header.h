#pragma once

#include "reader/header_vars.h"
#include "reader13/dwg/bit_reader.h"

namespace korvo {

// Decodes the header section of a DWG file. Variables that name a table entry get only its handle.
// False when the section ends early.
bool DecodeDwg(CBitReader bits, DrawingHeaderVars& header);

}  // namespace korvo
