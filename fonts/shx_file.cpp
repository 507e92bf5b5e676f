/*
 * Turns the bytes of compiled shape files into fonts and glyph indexes. The signature picks the
 * reader: a shapes file has an index of lengths ahead of its records, a unicode font puts code and
 * length before each record, and a big font has an index with offsets. Each count is checked
 * against the bytes at hand before room is made for its records, which are views of the input.
 */
#include "fonts/shx_file.h"

#include <algorithm>
#include <vector>

namespace korvo {
namespace {

constexpr std::string_view kShapes10Signature = "AutoCAD-86 shapes 1.0";
constexpr std::string_view kShapes11Signature = "AutoCAD-86 shapes 1.1";
// The minor version is left open, so any 1.x unicode font is accepted.
constexpr std::string_view kUnifontSignature = "AutoCAD-86 unifont 1.";
constexpr std::string_view kBigFontSignature = "AutoCAD-86 bigfont 1.0";

// Where the count of shapes lies in each kind of file.
constexpr std::size_t kShapesCountOffset = 28;
constexpr std::size_t kUnifontCountOffset = 25;
constexpr std::size_t kBigFontCountOffset = 27;

constexpr std::size_t kCodeAndLengthSize = 4;
constexpr std::size_t kRangeSize = 4;
constexpr std::size_t kGlyphEntrySize = 8;

bool IsUnifont(ByteSpan file) {
  return AsText(file).starts_with(kUnifontSignature);
}

// An index of codes and lengths, then the records in its order.
std::unique_ptr<CShapeFont> LoadShapesFont(ByteSpan file) {
  ByteCursor body(file);
  body.Seek(kShapesCountOffset);
  const int count = body.I16();
  if (!body.Require(count, kCodeAndLengthSize)) return nullptr;

  // Taking the index moves body to the first record. With two shapes of 10 and 6 bytes, the index
  // fills bytes 30 to 37 and the records start at 38 and 48.
  ByteCursor index(body.Bytes(count * kCodeAndLengthSize));
  std::vector<StoredShape> records(count);
  for (StoredShape& record : records) {
    record.code = index.U16();
    record.bytes = body.Bytes(index.U16());
  }
  if (!body.Ok()) return nullptr;
  return std::make_unique<CShapeFont>(records, CShapeFont::Numbering::kOneByte);
}

// Each record behind its code and length, in any order.
std::unique_ptr<CShapeFont> LoadUnifont(ByteSpan file) {
  ByteCursor body(file);
  body.Seek(kUnifontCountOffset);
  const int count = body.I16();
  // This is only a lower bound of 4 bytes a record; whether the records themselves are complete
  // shows in Ok after the loop.
  if (!body.Require(count, kCodeAndLengthSize)) return nullptr;

  std::vector<StoredShape> records(count);
  for (StoredShape& record : records) {
    record.code = body.U16();
    record.bytes = body.Bytes(body.U16());
  }
  if (!body.Ok()) return nullptr;
  // Records that share a code keep the order they have in the file.
  std::stable_sort(records.begin(), records.end(),
                   [](const StoredShape& a, const StoredShape& b) { return a.code < b.code; });
  return std::make_unique<CShapeFont>(records, CShapeFont::Numbering::kUnicode);
}

CGlyphIndex::LeadBytes ReadLeadBytes(ByteCursor& index, int rangeCount) {
  CGlyphIndex::LeadBytes leadBytes;
  for (int range = 0; range < rangeCount; ++range) {
    const std::size_t start = index.U16();
    const std::size_t end = index.U16();
    // A range of 129 to 131 sets three bits. One whose end is below its start sets none, and one
    // that reaches beyond the set stops at its size.
    for (std::size_t lead = start; lead <= end && lead < leadBytes.size(); ++lead) {
      leadBytes.set(lead);
    }
  }
  return leadBytes;
}

}  // namespace

bool HasFontSignature(ByteSpan start) {
  return AsText(start).starts_with(kShapes10Signature) ||
         AsText(start).starts_with(kShapes11Signature) || IsUnifont(start);
}

bool HasBigFontSignature(ByteSpan start) {
  return AsText(start).starts_with(kBigFontSignature);
}

std::unique_ptr<CShapeFont> LoadShxFont(ByteSpan file) {
  if (!HasFontSignature(file)) return nullptr;
  return IsUnifont(file) ? LoadUnifont(file) : LoadShapesFont(file);
}

std::unique_ptr<CGlyphIndex> LoadBigFontIndex(ByteSpan file) {
  return HasBigFontSignature(file) ? LoadGlyphIndex(file, kBigFontCountOffset) : nullptr;
}

std::unique_ptr<CGlyphIndex> LoadGlyphIndex(ByteSpan file, std::size_t position) {
  ByteCursor index(file);
  index.Seek(position);
  const int glyphCount = index.I16();
  const int rangeCount = index.I16();
  if (!index.Require(rangeCount, kRangeSize)) return nullptr;
  const CGlyphIndex::LeadBytes leadBytes = ReadLeadBytes(index, rangeCount);
  if (glyphCount == 0 || !index.Require(glyphCount, kGlyphEntrySize)) return nullptr;

  std::vector<StoredShape> records;
  for (int entry = 0; entry < glyphCount; ++entry) {
    const std::uint16_t code = index.U16();
    const std::uint16_t length = index.U16();
    ByteCursor glyph(file);
    // The offset is read even for a slot that is then dropped, since every entry has to use up its
    // 8 bytes or the next would be read out of step. It counts from the start of the file, not of
    // the index.
    glyph.Seek(index.U32());
    // The index has spare slots, whose code is 0 like that of the information glyph at its head.
    if (code != kInformationShape || entry == 0) records.push_back({code, glyph.Bytes(length)});
  }
  return std::make_unique<CGlyphIndex>(leadBytes, records);
}

}  // namespace korvo
