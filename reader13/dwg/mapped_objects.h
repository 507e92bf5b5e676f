#pragma once

#include "reader13/dwg/dwg_contents.h"
#include "reader13/dwg/dwg_file.h"

namespace korvo {

// Reads the objects that the file's object map lists, in whatever order they are stored. Each
// entity says to which block or space it belongs, and which entity follows it there.
DwgContents ReadMappedObjects(const CR13DwgFile& file);

}  // namespace korvo
