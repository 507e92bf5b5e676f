#include "tools/shapes/library_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "fonts/shape_codes.h"
#include "fonts/shape_library.h"
#include "platform/byte_writer.h"

namespace korvo::shapes {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Shape units to a unit of the faces: as fine as lets one displacement draw a capital's stem.
constexpr double kResolution = 5.0;
constexpr long kLongestDisplacement = 127;
constexpr std::uint8_t kHorizontalOrVertical = 2;  // the modes of a font

constexpr std::pair<const char*, SignCode> kSigns[] = {
    {"°", kDegreeSign}, {"±", kPlusMinusSign}, {"∅", kDiameterSign}};

struct GridPoint {
  long x = 0;
  long y = 0;

  bool operator==(const GridPoint&) const = default;
};

long ToGrid(double length) {
  return std::lround(length * kResolution);
}

GridPoint ToGrid(const Point2D& point) {
  return {ToGrid(point.x), ToGrid(point.y)};
}

// A list of displacements that leads the pen through the points.
void WriteMoves(ByteWriter& codes, GridPoint& pen, const Stroke& points) {
  codes.U8(kDisplacements);
  for (const Point2D& point : points) {
    const GridPoint target = ToGrid(point);
    while (pen != target) {
      const GridPoint rest{target.x - pen.x, target.y - pen.y};
      const long longest = std::max(std::abs(rest.x), std::abs(rest.y));
      const long pieces = (longest + kLongestDisplacement - 1) / kLongestDisplacement;
      const GridPoint step{rest.x / pieces, rest.y / pieces};
      codes.U8(step.x).U8(step.y);
      pen = {pen.x + step.x, pen.y + step.y};
    }
  }
  codes.U8(0).U8(0);
}

// It starts with a pen code and touches neither stack nor scale, so every renderer draws it alike.
// In vertical text it hangs centred below the pen and leaves the pen a descent beneath itself.
Bytes CompileGlyph(const Glyph& glyph) {
  const long advance = ToGrid(glyph.advance);
  const long toLeftEdge = -advance / 2;
  ByteWriter record;
  record.U8(0);  // no name
  record.U8(kPenUp);
  record.U8(kVerticalOnly).U8(kDisplacement).U8(toLeftEdge).U8(-ToGrid(kCapitalHeight));
  GridPoint pen;
  for (const Stroke& stroke : glyph.strokes) {
    WriteMoves(record, pen, {stroke.front()});
    WriteMoves(record.U8(kPenDown), pen, stroke);
    record.U8(kPenUp);
  }
  WriteMoves(record, pen, {{glyph.advance, 0.0}});
  record.U8(kVerticalOnly).U8(kDisplacement).U8(-toLeftEdge - advance).U8(-ToGrid(kDescent));
  return record.U8(kEndOfShape).Take();
}

// None for a name that is not one character.
std::optional<std::uint16_t> CodePointOf(const std::string& name) {
  const auto first = static_cast<std::uint8_t>(name.front());
  const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : 3;
  if (name.size() != length) return std::nullopt;
  std::uint16_t code = length == 1 ? first : first & (0x7F >> length);
  for (const char following : name.substr(1)) {
    code = code << 6 | (following & 0x3F);
  }
  return code;
}

std::map<std::uint16_t, Bytes> CompileShapes(const LibraryFont& font) {
  std::map<std::uint16_t, Bytes> shapes;
  ByteWriter information;
  information.Text(font.name).U8(0).U8(ToGrid(kCapitalHeight)).U8(ToGrid(kDescent));
  shapes[kInformationShape] = information.U8(kHorizontalOrVertical).U8(kEndOfShape).Take();
  for (const auto& [name, glyph] : font.face) {
    if (const auto code = CodePointOf(name)) shapes[*code] = CompileGlyph(glyph);
  }
  for (const auto& [name, code] : kSigns) {
    shapes[OlderSignCode(code)] = shapes[code] = CompileGlyph(font.face.at(name));
  }
  return shapes;
}

// An entry of the extended kind that is to lie at `position` in the file.
Bytes WriteFont(const LibraryFont& font, std::size_t position) {
  const std::map<std::uint16_t, Bytes> shapes = CompileShapes(font);
  ByteWriter head;
  head.I16(std::prev(shapes.upper_bound(CShapeFont::kHighestDirectCode))->first).U16(shapes.size());
  const std::size_t start = position + head.Size() + (shapes.size() + 1) * sizeof(std::uint32_t);

  ByteWriter records;
  for (const auto& [code, bytes] : shapes) {
    head.U32(start + records.Size());
    records.U16(code).U16(bytes.size()).Zeros(CShapeLibrary::kReservedSize).Bytes(bytes);
  }
  return head.U32(start + records.Size()).Bytes(records.View()).Take();
}

}  // namespace

Bytes WriteLibrary(const std::vector<LibraryFont>& fonts) {
  ByteWriter head;
  head.Text(CShapeLibrary::kSignature).I16(fonts.size());
  const std::size_t start = head.Size() + fonts.size() * CShapeLibrary::kEntrySize;

  ByteWriter entries;
  for (const LibraryFont& font : fonts) {
    const std::size_t position = start + entries.Size();
    head.FixedText(font.name, CShapeLibrary::kNameSize).I16(CShapeLibrary::kExtendedFont);
    head.U32(position);
    entries.Bytes(WriteFont(font, position));
  }
  return head.Bytes(entries.View()).Take();
}

}  // namespace korvo::shapes
