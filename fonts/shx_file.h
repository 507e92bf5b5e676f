#pragma once

#include <cstddef>
#include <memory>

#include "fonts/shape_font.h"

// Compiled shape files. Every loader gives null for a file of another kind or one cut short.
namespace korvo {

inline constexpr std::size_t kShxSignatureSize = 22;

// Whether the first bytes of a file are those of a shapes file or a unicode font.
bool HasFontSignature(ByteSpan start);
bool HasBigFontSignature(ByteSpan start);

// A shapes file or a unicode font.
std::unique_ptr<CShapeFont> LoadShxFont(ByteSpan file);

std::unique_ptr<CGlyphIndex> LoadBigFontIndex(ByteSpan file);

// The index that big fonts and the shape library have in common, found at `position`: the counts
// of glyphs and of ranges, the ranges of lead bytes, then each glyph's code, length and offset.
std::unique_ptr<CGlyphIndex> LoadGlyphIndex(ByteSpan file, std::size_t position);

}  // namespace korvo
