#pragma once

#include <string>

#include "reader/dxf/dxf_field.h"
#include "reader/header_vars.h"

namespace korvo {

// The table entries that a DXF header names before the tables have been read.
struct DxfHeaderNames {
  std::string celtype, clayer, cmlstyle, dimstyle, dimtxsty, pucsname, textstyle, ucsname;
};

// Reads the HEADER section, whose name is in hand, up to the next group 0. Of a variable that is
// given twice the first value counts.
DxfHeaderNames ReadDxfHeader(DxfContext& context, DrawingHeaderVars& header);

// Turns the names into indices and, for release 13, into handles; that release also takes the snap
// and view settings that its header lacks from the active viewport. The multiline style waits for
// ResolveMlineStyle, since the styles come behind the entities.
void ResolveNames(const DxfHeaderNames& names, const DxfContext& context,
                  DrawingHeaderVars& header);
void ResolveMlineStyle(const DxfHeaderNames& names, const DrawingTables& tables,
                       DrawingHeaderVars& header);

}  // namespace korvo
