#pragma once

#include "reader/dxf/dxf_field.h"
#include "reader/reader_error.h"

namespace korvo {

// Reads the TABLES section, whose name is in hand, up to its end.
ReaderError ReadDxfTables(DxfContext& context);

// Adds the entries that a drawing cannot do without, where the file has left them out.
void AddDefaultEntries(DrawingTables& tables, Release release);

}  // namespace korvo
