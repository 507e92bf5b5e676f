#pragma once

#include <string>

#include "tools/shapes/glyph.h"

namespace korvo::shapes {

// The characters 32 to 126 of a Hershey font file (.jhf). Throws when the file is not one.
Face ReadHersheyFace(const std::string& path);

}  // namespace korvo::shapes
