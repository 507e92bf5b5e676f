#pragma once

#include <string>

#include "tools/shapes/glyph.h"

namespace korvo::shapes {

// Adds the glyphs of a source file to a face, or replaces those it has. What the file draws leans
// by `slant` units for each unit of height, as the face's own letters do. The language is described
// in docs/shape-library.md. Throws, naming the line, at the first mistake.
void ApplyGlyphSource(const std::string& path, double slant, Face& face);

}  // namespace korvo::shapes
