/*
 * Checks how style fonts are found, loaded, shared between styles and searched for shapes, using
 * small font files written to temporary folders. The fixture opens the control shapes and then
 * sets the search places, so a test writes its files before it asks for a font. Shapes carry
 * distinct first codes as marks, and a mark read back tells which file, or which of two equal
 * codes, an answer came from. The library tests build tables of their own, because they supply the
 * library file themselves.
 */
#include "fonts/shape_font_table.h"

#include <gmock/gmock.h>

#include "platform/byte_writer.h"
#include "tests/support/font_files.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

constexpr int kNoShape = -1;

// The test shapes have one code each, by which they are told apart.
int MarkOf(const Shape* shape) {
  return shape != nullptr ? shape->codes.front() : kNoShape;
}

class ShapeFontTable : public testing::Test {
 protected:
  ShapeFontTable() {
    EXPECT_TRUE(table.OpenControlShapes());
    // The doubled semicolon leaves an empty entry in the path and the second folder ends in a
    // backslash; a font found in second shows that neither upsets the search.
    table.SetSearchPlaces(folder.PathOf("plan.dwg"), first.Path() + ";;" + second.Path() + '\\');
  }

  int MarkAt(int position, int code) { return MarkOf(table.GetStyleFont(position).GetShape(code)); }

  TempFolder folder, first, second;
  CShapeFontTable table;
};

TEST_F(ShapeFontTable, SeeksBesideTheDrawingThenAlongThePathThenInTheLibrary) {
  folder.Write("a.shx", ShapesFile({{'A', {21}}}));
  // A big font does not serve as a style font here, so the search passes it over and takes 24 from
  // first, ahead of 25 in second.
  folder.Write("b.shx", BigFontFile({{0, {22}}}, 0, 0));
  first.Write("a.shx", ShapesFile({{'A', {23}}}));
  first.Write("b.shx", ShapesFile({{'A', {24}}}));
  second.Write("b.shx", ShapesFile({{'A', {25}}}));
  second.Write("romans.shx", ShapesFile({{'A', {26}}}));

  // The folder in the name is ignored and its case does not matter; the copy beside the drawing,
  // 21, wins over 23.
  EXPECT_EQ(MarkOf(table.ResolveStyleFont("E:\\elsewhere\\A")->Find('A')), 21);
  EXPECT_EQ(MarkOf(table.ResolveStyleFont("b.shx")->Find('A')), 24);
  EXPECT_EQ(MarkOf(table.ResolveStyleFont("Romans")->Find('A')), 26);
  EXPECT_NE(table.ResolveStyleFont("simplex"), nullptr);
  EXPECT_EQ(table.ResolveStyleFont("nowhere"), nullptr);
}

TEST_F(ShapeFontTable, KeepsOnePositionForEachStyle) {
  folder.Write("a.shx", ShapesFile({{'A', {21}}}));
  folder.Write("b.shx", ShapesFile({{'A', {22}}}));
  table.LoadStyleFont("a");
  table.LoadStyleFont("nowhere");
  table.ResolveStyleFont("gdt");
  table.LoadStyleFont("");
  table.LoadStyleFont("b");
  table.LoadStyleBigFont("b", 2);

  ASSERT_EQ(table.GetCount(), 4u);
  EXPECT_EQ(table.GetStyleFont(1).font, table.ResolveStyleFont("txt"));
  EXPECT_EQ(MarkAt(2, 'A'), 22);
  EXPECT_EQ(MarkAt(3, 'A'), 22);
  // Positions run from 0 to 3. The one past the end answers with the font of position 0, whereas
  // -1 gives no shape.
  EXPECT_EQ(MarkAt(4, 'A'), 21);
  EXPECT_EQ(MarkAt(-1, 'A'), kNoShape);
}

TEST_F(ShapeFontTable, ReadsAFontOnceHoweverItIsSpelt) {
  folder.Write("a.shx", ShapesFile({{'A', {21}}}));
  EXPECT_EQ(table.ResolveStyleFont("a.shx"), table.ResolveStyleFont("C:/x/A.SHX. "));
  EXPECT_EQ(table.ResolveStyleFont("gdt"), table.ResolveStyleFont("GDT.SHX"));
}

TEST_F(ShapeFontTable, CodesCountInFileOrderButAUnicodeFontIsSorted) {
  const TestShapes shapes = {{65, {21}}, {65, {22}}, {300, {23}}, {67, {24}}, {300, {25}}};
  folder.Write("s.shx", ShapesFile(shapes));
  folder.Write("u.shx", UnicodeFontFile(shapes));
  table.LoadStyleFont("s");
  table.LoadStyleFont("u");

  // Of equal codes in a shape file, 65 gives its second entry but 300 its first, and 67, which
  // stands after the larger 300, is missed. Sorting lets the Unicode font find it.
  EXPECT_EQ(MarkAt(0, 65), 22);
  EXPECT_EQ(MarkAt(0, 300), 23);
  EXPECT_EQ(MarkAt(0, 67), kNoShape);
  EXPECT_EQ(MarkAt(1, 67), 24);
}

TEST_F(ShapeFontTable, ABigFontAnswersForItsLeadBytes) {
  folder.Write("big.shx", BigFontFile({{0, {21}}, {0x8140, {22}}, {0, {23}}}, 0x81, 0x9F));
  table.LoadStyleFont("txt", "big");
  const StyleFont font = table.GetStyleFont(0);

  EXPECT_EQ(MarkOf(font.GetGlyph(0, 0).glyph), 21);
  EXPECT_EQ(MarkOf(font.GetGlyph(0x81, 0x40).glyph), 22);
  // isTwoByte depends on the lead byte alone: 0x9F is the last of the range and counts even
  // without a glyph, while 0xA0 lies past it.
  EXPECT_TRUE(font.GetGlyph(0x9F, 0x40).isTwoByte);
  EXPECT_EQ(font.GetGlyph(0x9F, 0x40).glyph, nullptr);
  EXPECT_FALSE(font.GetGlyph(0xA0, 0x40).isTwoByte);
}

TEST_F(ShapeFontTable, FindsShapesByNameAndNamesByShape) {
  folder.Write("a.shx", ShapesFile({{7, {21}, "BOX"}, {300, {22}, "FAR"}}));
  table.LoadStyleFont("txt");
  EXPECT_EQ(table.FindShapeByName("BOX"), std::nullopt);
  table.LoadStyleFont("a");
  table.LoadStyleFont("a");

  EXPECT_EQ(table.FindShapeByName("BOX"), (ShapeLocation{1, 7}));
  EXPECT_EQ(table.GetShapeName(2, 7), "BOX");
  for (const char* name : {"box", "FAR", ""}) {
    EXPECT_EQ(table.FindShapeByName(name), std::nullopt) << name;
  }
  EXPECT_EQ(table.GetShapeName(3, 7), std::nullopt);
}

TEST_F(ShapeFontTable, AFontCutShortGivesWayToTheDefault) {
  const TestShapes shapes = {{0, {6, 2, 0, 0}}, {'A', {1, 0x14, 0}, "A"}};
  for (const std::string& whole : {ShapesFile(shapes), UnicodeFontFile(shapes)}) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
      // The name must be new each time, since a font is read once per name. The count serves for
      // both formats because a load that fails still takes a position.
      const std::string name = "cut" + std::to_string(table.GetCount()) + ".shx";
      folder.Write(name, whole.substr(0, length));
      table.LoadStyleFont(name);
      EXPECT_EQ(table.GetStyleFont(table.GetCount() - 1).font, table.ResolveStyleFont("txt"));
    }
  }
}

TEST_F(ShapeFontTable, ABigFontCutShortLacksItsGlyphs) {
  const std::string whole = BigFontFile({{0, {6}}, {0x8140, {1, 0x14, 0}}}, 0x81, 0x81);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::string name = "cut" + std::to_string(length) + ".shx";
    folder.Write(name, whole.substr(0, length));
    table.LoadStyleFont("txt", name);
    EXPECT_EQ(table.GetStyleFont(length).GetGlyph(0x81, 0x40).glyph, nullptr) << length;
  }
}

TEST(ShapeLibrary, WithoutItNoFontLoads) {
  TempFolder folder;
  folder.Write("a.shx", ShapesFile({{'A', {21}}}));
  for (const std::string& library :
       {std::string("BRIX Control Shape"), std::string("BRIX Control Shapez\0\0", 21)}) {
    folder.Write("KORVO.SDX", library);
    CShapeFontTable table;
    EXPECT_FALSE(table.OpenControlShapes({folder.Path()}));
    table.SetSearchPlaces(folder.PathOf("plan.dwg"), "");
    EXPECT_FALSE(table.LoadStyleFont("a"));
    EXPECT_EQ(table.GetCount(), 1u);
  }
}

// The kinds of entry that the control's own library does not use.
TEST(ShapeLibrary, HoldsDirectFontsAndGlyphIndexes) {
  // The header is 19 characters and a two-byte count, 21 in all. Each entry takes 32 + 2 + 4 = 38
  // bytes, so the font starts at 97, its record at 109 after three four-byte offsets, and the
  // index at 121 after the 12 bytes of the record.
  constexpr std::uint32_t kFont = 21 + 2 * 38;
  constexpr std::uint32_t kRecord = kFont + 3 * 4;
  constexpr std::uint32_t kIndex = kRecord + 12;
  ByteWriter library;
  library.Text("BRIX Control Shapes").I16(2);
  library.FixedText("LOW.SHX", 32).I16(2).U32(kFont).FixedText("BIG.SHX", 32).I16(-2).U32(kIndex);
  // These are the offsets of codes 0 to 2. A zero means no shape, so 1 is absent and 2 leads to
  // the record.
  library.U32(0).U32(0).U32(kRecord).U16(2).Zeros(8).U8(0).U8(21);
  library.Text(GlyphIndex({{0x8140, {22}}}, 0x81, 0x81, kIndex));
  TempFolder empty, folder;
  folder.Write("korvo.sdx", library.View());

  CShapeFontTable table;
  ASSERT_TRUE(table.OpenControlShapes({empty.Path(), folder.Path()}));
  ASSERT_TRUE(table.LoadStyleFont("low", "big"));
  EXPECT_EQ(MarkOf(table.GetStyleFont(0).GetShape(1)), kNoShape);
  EXPECT_EQ(MarkOf(table.GetStyleFont(0).GetShape(2)), 21);
  EXPECT_EQ(MarkOf(table.GetStyleFont(0).GetGlyph(0x81, 0x40).glyph), 22);
  EXPECT_EQ(table.ResolveStyleFont("big"), nullptr);
}

}  // namespace
}  // namespace korvo::test
