/*
 * Builds font files in memory, each a signature followed by counts, codes, sizes and the shape
 * records, which all come from RecordOf. The formats differ in where a record lies: behind a table
 * of all sizes, directly behind its own code and size, or at an offset given in an index.
 */
#include "tests/support/font_files.h"

#include "platform/byte_writer.h"

namespace korvo::test {
namespace {

// The name, its closing zero and one byte for each code; without a name the zero remains. The
// sizes in the files count all three parts.
std::string RecordOf(const TestShape& shape) {
  return shape.name + '\0' + std::string(shape.codes.begin(), shape.codes.end());
}

std::string Contents(const ByteWriter& file) {
  return std::string(AsText(file.View()));
}

}  // namespace

std::string ShapesFile(const TestShapes& shapes) {
  ByteWriter file;
  // Takes the code range from the first and last shape, so `shapes` must not be empty and should
  // be sorted by code.
  file.Text("AutoCAD-86 shapes 1.0\r\n\x1A").U16(shapes.front().code).U16(shapes.back().code);
  file.U16(shapes.size());
  std::string records;
  for (const TestShape& shape : shapes) {
    file.U16(shape.code).U16(RecordOf(shape).size());
    records += RecordOf(shape);
  }
  return Contents(file) + records;
}

std::string UnicodeFontFile(const TestShapes& shapes) {
  ByteWriter file;
  file.Text("AutoCAD-86 unifont 1.0\r\n\x1A").U16(shapes.size());
  for (const TestShape& shape : shapes) {
    file.U16(shape.code).U16(RecordOf(shape).size()).Text(RecordOf(shape));
  }
  return Contents(file);
}

std::string GlyphIndex(const TestShapes& glyphs, int firstLead, int lastLead, std::size_t start) {
  constexpr std::size_t kEntrySize = 8;
  ByteWriter index;
  index.U16(glyphs.size()).U16(1).U16(firstLead).U16(lastLead);
  // Offsets count from the start of the file, and index.Size() is still just the 8 bytes written
  // above. With a start of 27 and one glyph, the first record lies at 27 + 8 + 8 = 43.
  const std::size_t firstRecord = start + index.Size() + glyphs.size() * kEntrySize;
  std::string records;
  for (const TestShape& glyph : glyphs) {
    index.U16(glyph.code).U16(RecordOf(glyph).size()).U32(firstRecord + records.size());
    records += RecordOf(glyph);
  }
  return Contents(index) + records;
}

std::string BigFontFile(const TestShapes& glyphs, int firstLead, int lastLead) {
  const std::string head = Contents(ByteWriter().Text("AutoCAD-86 bigfont 1.0\r\n\x1A").U16(8));
  return head + GlyphIndex(glyphs, firstLead, lastLead, head.size());
}

}  // namespace korvo::test
