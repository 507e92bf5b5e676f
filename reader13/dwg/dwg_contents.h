#pragma once

#include <vector>

#include "reader13/dwg/block_entry.h"
#include "reader13/dwg/table_objects.h"

namespace korvo {

// What the objects of a DWG file amount to, whichever way they were found.
struct DwgContents {
  DwgTables tables;
  std::vector<CR13BlockEntry> blocks;  // without the two spaces
  CR13BlockContents modelSpace;        // these two without an ENDBLK
  CR13BlockContents paperSpace;
  bool damaged = false;  // something had to be passed over
};

}  // namespace korvo
