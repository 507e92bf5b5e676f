#pragma once

#include "platform/byte_cursor.h"
#include "reader/header_vars.h"

namespace korvo::r12 {

// The variables that the header block holds. What a short block lacks is zero.
DrawingHeaderVars ConvertBlock(ByteSpan headerBlock);

// The "*ACTIVE" viewport of a file that has none in its table.
VportRecord FromDwgHeader(ByteSpan headerBlock);

}  // namespace korvo::r12
