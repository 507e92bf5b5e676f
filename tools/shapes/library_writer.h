#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/shapes/glyph.h"

namespace korvo::shapes {

struct LibraryFont {
  std::string name;
  Face face;
};

// The bytes of a shape library. Every face must have the signs °, ± and ∅.
std::vector<std::uint8_t> WriteLibrary(const std::vector<LibraryFont>& fonts);

}  // namespace korvo::shapes
