/*
 * Builds one small set of test glyphs and wraps it in several font containers. ShapeLibrary fills
 * a directory and a body side by side and stores absolute file offsets in both, so each offset has
 * to be computed just before the bytes it points at are appended. ExtendedFont follows the same
 * rule for its own table, counting from the place it is given.
 */
#include "fonts/shape_codes.h"
#include "fonts/shape_library.h"
#include "fuzz/seeds/seeds.h"
#include "platform/byte_writer.h"
#include "tests/support/font_files.h"

namespace korvo::fuzz {
namespace {

constexpr int kLeadByte = 0x81;

// Between them they use every command.
test::TestShapes Shapes() {
  return {
      {0, {8, 2, 2, 0}, "Seed"},
      {'A', {kPushPosition, 0x44, kPenUp, kDisplacement, 3, -1, kPenDown, kPopPosition, 0}, "BOX"},
      {'B', {kDivideScale, 2, kSubshape, 'A', kMultiplyScale, 2, kDisplacements, 1, 2, 0, 0, 0}},
      {'C', {kOctantArc, 2, 0x13, kFractionalArc, 56, 28, 0, 3, 0x92, kVerticalOnly, 0x20, 0}},
      {kDegreeSign, {kBulgeArc, 4, 0, 60, kBulgeArcs, 1, 1, -127, 2, 0, 0, 0, 0, 0}},
  };
}

test::TestShapes BigFontGlyphs() {
  test::TestShapes glyphs = Shapes();
  glyphs.push_back({kLeadByte << 8 | 'A', {kSubshape, 0, 0, 'C', 1, 1, 4, 4, 0x20, 0}});
  return glyphs;
}

void WriteRecord(ByteWriter& font, const test::TestShape& shape) {
  // The length covers the name, its closing zero and the codes, so glyph 0 with "Seed" and four
  // codes gives 4 + 1 + 4 = 9.
  font.U16(static_cast<std::uint16_t>(shape.name.size() + 1 + shape.codes.size()));
  font.Zeros(CShapeLibrary::kReservedSize).Text(shape.name).U8(0);
  // Negative codes wrap to their byte, so -1 is written as 255 and -127 as 129.
  for (const int code : shape.codes) {
    font.U8(static_cast<std::uint8_t>(code));
  }
}

// `start` is where the font will lie in the library.
ByteWriter ExtendedFont(std::size_t start) {
  const test::TestShapes shapes = Shapes();
  ByteWriter offsets;
  ByteWriter records;
  offsets.U16('C').U16(static_cast<std::uint16_t>(shapes.size()));
  // Two 16-bit fields and five 32-bit offsets take 4 + 20 bytes, so the first record lies 24 bytes
  // after start.
  const std::size_t recordsStart = start + offsets.Size() + sizeof(std::uint32_t) * shapes.size();
  for (const test::TestShape& shape : shapes) {
    offsets.U32(static_cast<std::uint32_t>(recordsStart + records.Size()));
    WriteRecord(records.U16(shape.code), shape);
  }
  return offsets.Bytes(records.View());
}

}  // namespace

std::vector<std::string> FontFiles() {
  return {test::ShapesFile(Shapes()), test::UnicodeFontFile(Shapes()),
          test::BigFontFile(BigFontGlyphs(), kLeadByte, kLeadByte), ShapeLibrary()};
}

// An entry of each kind.
std::string ShapeLibrary() {
  constexpr std::int16_t kEntries = 3;
  constexpr std::size_t kBodyStart =
      CShapeLibrary::kSignature.size() + sizeof kEntries + kEntries * CShapeLibrary::kEntrySize;
  ByteWriter head;
  ByteWriter body;
  const auto here = [&] { return static_cast<std::uint32_t>(kBodyStart + body.Size()); };
  const auto beginEntry = [&](std::string_view name, std::int16_t kind) {
    head.FixedText(name, CShapeLibrary::kNameSize).I16(kind).U32(here());
  };

  head.Text(CShapeLibrary::kSignature).I16(kEntries);
  beginEntry("TXT.SHX", CShapeLibrary::kExtendedFont);
  body.Bytes(ExtendedFont(here()).View());
  beginEntry("GDT.SHX", 0);
  // The entry begins with the offset of its record, which lies right behind these four bytes.
  WriteRecord(body.U32(here() + sizeof(std::uint32_t)), Shapes().front());
  beginEntry(kFuzzedFont, CShapeLibrary::kGlyphIndex);
  body.Text(test::GlyphIndex(BigFontGlyphs(), kLeadByte, kLeadByte, here()));
  return std::string(AsText(head.Bytes(body.View()).View()));
}

}  // namespace korvo::fuzz
