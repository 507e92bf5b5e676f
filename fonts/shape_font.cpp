/*
 * Indexes a font's shapes by code, and a big font's glyphs by a pair of bytes. Both constructors
 * split each stored record at its NUL into name and codes, and lookups return pointers into the
 * object's own tables, so those must not outlive it.
 */
#include "fonts/shape_font.h"

namespace korvo {
namespace {

Shape SplitRecord(ByteSpan record) {
  ByteCursor cursor(record);
  const std::string_view name = cursor.TerminatedText();
  return {name, cursor.Bytes(cursor.Remaining())};
}

const Shape* FindIn(const ShapesByCode& shapes, int code) {
  const auto found = shapes.find(code);
  return found != shapes.end() ? &found->second : nullptr;
}

}  // namespace

CShapeFont::CShapeFont(std::span<const StoredShape> records, Numbering numbering)
    : numbering_(numbering) {
  bool extended = false;
  for (const StoredShape& record : records) {
    // Comes before the check for empty bytes, so even an empty record switches. After code 300, a
    // record for 65 goes to the list, where Find does not look for it.
    extended = extended || record.code > kHighestDirectCode;
    if (record.bytes.empty()) continue;
    if (extended) {
      extendedList_.try_emplace(record.code, SplitRecord(record.bytes));
    } else {
      directTable_[record.code] = SplitRecord(record.bytes);
    }
  }
}

const Shape* CShapeFont::FindExtended(int code) const {
  return FindIn(extendedList_, code);
}

CGlyphIndex::CGlyphIndex(const LeadBytes& leadBytes, std::span<const StoredShape> records)
    : leadBytes_(leadBytes) {
  for (const StoredShape& record : records) {
    if (!record.bytes.empty()) glyphs_.try_emplace(record.code, SplitRecord(record.bytes));
  }
}

GlyphLookup CGlyphIndex::Find(std::uint8_t lead, std::uint8_t trail) const {
  // Lead 0 passes unlisted, which keeps the information glyph reachable. The pair 0x81, 0x40
  // becomes 0x8140.
  if (lead != 0 && !leadBytes_[lead]) return {};
  return {true, FindIn(glyphs_, lead << 8 | trail)};
}

}  // namespace korvo
