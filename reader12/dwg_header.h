#pragma once

#include "platform/byte_cursor.h"
#include "reader/header_vars.h"

namespace korvo::r12 {

DrawingHeaderVars ReadHeaderVariables(ByteSpan headerBlock);

// The "*ACTIVE" viewport of a file that has none in its table.
VportRecord VportFromHeader(ByteSpan headerBlock);

}  // namespace korvo::r12
