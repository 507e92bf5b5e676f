#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "platform/byte_cursor.h"

// Fonts in memory. They are views of a font file's bytes, which must outlive them.
namespace korvo {

// A font's own description: its codes begin with the height of its capitals in shape units.
inline constexpr std::uint16_t kInformationShape = 0;

// One shape as a file stores it: its name, a NUL and its shape codes.
struct StoredShape {
  std::uint16_t code = 0;
  ByteSpan bytes;
};

struct Shape {
  std::string_view name;
  ByteSpan codes;
};

// A tree, because a file can choose codes that all have one hash.
using ShapesByCode = std::map<int, Shape>;

// The shapes of one font, by code.
class CShapeFont {
 public:
  static constexpr int kHighestDirectCode = 255;

  enum class Numbering { kOneByte, kUnicode };

  // Direct codes count only ahead of the first higher one. Of two records with one code the later
  // holds when the code is direct, the earlier when it is not.
  CShapeFont(std::span<const StoredShape> records, Numbering numbering);

  bool IsUnicode() const { return numbering_ == Numbering::kUnicode; }

  // Null when the font has no such shape.
  const Shape* Find(int code) const {
    if (code < 0 || code > kHighestDirectCode) return FindExtended(code);
    return directTable_[code] ? &*directTable_[code] : nullptr;
  }

 private:
  const Shape* FindExtended(int code) const;

  std::array<std::optional<Shape>, kHighestDirectCode + 1> directTable_;
  ShapesByCode extendedList_;
  Numbering numbering_;
};

// What a big font says to a pair of bytes.
struct GlyphLookup {
  bool isTwoByte = false;        // the first byte is one of the font's lead bytes
  const Shape* glyph = nullptr;  // null when the font has no glyph for the pair
};

// The two-byte glyphs of a big font.
class CGlyphIndex {
 public:
  using LeadBytes = std::bitset<256>;

  // Of two records with one code the earlier holds; an empty record is none.
  CGlyphIndex(const LeadBytes& leadBytes, std::span<const StoredShape> records);

  // The pair 0, 0 is the information glyph: above, below, modes and the width of a character.
  GlyphLookup Find(std::uint8_t lead, std::uint8_t trail) const;

 private:
  LeadBytes leadBytes_;
  ShapesByCode glyphs_;
};

// What a text style draws with. Either part may be absent, and then has no shapes.
struct StyleFont {
  const CShapeFont* font = nullptr;
  const CGlyphIndex* bigFont = nullptr;
  bool isStandIn = false;  // for a font that was not found

  const Shape* GetShape(int code) const { return font != nullptr ? font->Find(code) : nullptr; }

  GlyphLookup GetGlyph(std::uint8_t lead, std::uint8_t trail) const {
    return bigFont != nullptr ? bigFont->Find(lead, trail) : GlyphLookup{};
  }
};

}  // namespace korvo
