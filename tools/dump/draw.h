#pragma once

#include <ostream>
#include <string>

#include "reader/reader_error.h"

namespace korvo::dump {

// Loads the drawing, zooms to its extents and paints it on a surface that only counts. Writes the
// extents and the number of strokes, also for what can be read of a damaged file.
ReaderError Draw(const std::string& path, std::ostream& out);

}  // namespace korvo::dump
