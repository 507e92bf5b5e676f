/*
 * Reads the control's font library from memory. Parse checks the signature and turns the directory
 * into a map from name to kind and offset, without decoding any font; that happens when a font or
 * glyph index is asked for. The shape records are views of the file kept in the library, not
 * copies.
 */
#include "fonts/shape_library.h"

#include <utility>

#include "fonts/shx_file.h"

namespace korvo {
namespace {

using Records = std::vector<StoredShape>;

ByteSpan ReadRecordBytes(ByteCursor& body) {
  const std::uint16_t length = body.U16();
  // The length leaves out the reserved bytes: with a length of 5, the record takes 2 + 8 + 5 = 15
  // bytes.
  body.Skip(CShapeLibrary::kReservedSize);
  return body.Bytes(length);
}

// An offset for each code, 0 where the font has no shape.
std::optional<Records> ReadDirectFont(ByteCursor offsets, int highestCode) {
  Records records;
  ByteCursor body = offsets;
  for (int code = 0; code <= highestCode; ++code) {
    const std::uint32_t offset = offsets.U32();
    if (offset == 0) continue;
    body.Seek(offset);
    records.push_back({static_cast<std::uint16_t>(code), ReadRecordBytes(body)});
  }
  if (!offsets.Ok() || !body.Ok()) return std::nullopt;
  return records;
}

// An offset for each record. From the first code above the direct ones they lie back to back.
std::optional<Records> ReadExtendedFont(ByteCursor offsets) {
  offsets.Skip(sizeof(std::int16_t));  // the highest direct code, which the records tell as well
  Records records(offsets.U16());
  ByteCursor body = offsets;
  bool extended = false;
  for (StoredShape& record : records) {
    // The flag is set after a record is read. With codes 65, 300 and 301, the table gives the
    // places of 65 and 300, and 301 is read right behind 300.
    if (!extended) body.Seek(offsets.U32());
    record.code = body.U16();
    record.bytes = ReadRecordBytes(body);
    extended = extended || record.code > CShapeFont::kHighestDirectCode;
  }
  if (!offsets.Ok() || !body.Ok()) return std::nullopt;
  return records;
}

}  // namespace

std::optional<CShapeLibrary> CShapeLibrary::Parse(std::vector<std::uint8_t> file) {
  ByteCursor head(file);
  if (AsText(head.Bytes(kSignature.size())) != kSignature) return std::nullopt;
  const int count = head.I16();
  if (!head.Require(count, kEntrySize)) return std::nullopt;

  CShapeLibrary library;
  for (int position = 0; position < count; ++position) {
    const std::string name(head.FixedText(kNameSize));
    // Braces read the kind before the offset, as the file has them. Both are read even for a name
    // already present, whose first entry stays, so each turn uses up 32 + 2 + 4 = 38 bytes.
    library.directory_.try_emplace(name, Entry{head.I16(), head.U32()});
  }
  library.file_ = std::move(file);
  return library;
}

std::unique_ptr<CShapeFont> CShapeLibrary::LoadControlFont(const std::string& name) const {
  const Entry* entry = FindControlEntry(name);
  // Kinds below -1 are not fonts. A kind of 127 means a table of 128 offsets, for codes 0 to 127.
  if (entry == nullptr || entry->kind < kExtendedFont) return nullptr;
  ByteCursor font(file_);
  font.Seek(entry->offset);
  const std::optional<Records> records =
      entry->kind == kExtendedFont ? ReadExtendedFont(font) : ReadDirectFont(font, entry->kind);
  if (!records) return nullptr;
  return std::make_unique<CShapeFont>(*records, CShapeFont::Numbering::kOneByte);
}

std::unique_ptr<CGlyphIndex> CShapeLibrary::LoadControlGlyphIndex(const std::string& name) const {
  const Entry* entry = FindControlEntry(name);
  if (entry == nullptr || entry->kind != kGlyphIndex) return nullptr;
  return LoadGlyphIndex(file_, entry->offset);
}

const CShapeLibrary::Entry* CShapeLibrary::FindControlEntry(const std::string& name) const {
  const auto found = directory_.find(name);
  return found != directory_.end() ? &found->second : nullptr;
}

}  // namespace korvo
