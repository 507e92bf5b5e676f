#pragma once

#include <optional>

#include "reader13/dwg/dwg_contents.h"
#include "reader13/dwg/dwg_file.h"

namespace korvo {

// Reads the objects of a file as release 13 itself lays them out: each block header with its
// entities behind it, then table after table, then whatever later saves have appended. None when
// the file does not start that way.
std::optional<DwgContents> ScanObjectArea(const CR13DwgFile& file);

}  // namespace korvo
