/*
 * Checks the manager's bookkeeping: identifiers and error codes, changes made by script, and the
 * reading and writing of stored sections. The file tests compose records byte by byte with
 * ByteWriter and pass them to Read through ReadLineAnd, which replaces markup_, so identifiers
 * start again at 0 for each section. Hyperlink targets come from a separate trailer, which must be
 * read after the section whose records it refers to.
 */
#include <limits>

#include "tests/redline/markup_fixture.h"

namespace korvo::test {
namespace {

using testing::IsEmpty;

class Manager : public MarkupTest {
 protected:
  // A section of one sound line and then a second record.
  bool ReadLineAnd(const ByteWriter& record, std::string_view tag = "RedLine Entities") {
    ByteWriter section;
    // The count of 2 covers the line and the caller's record. A line is type 101, then 32 bytes of
    // coordinates and 4 of colour, so a caller can write another one as I16(101).Zeros(36).
    section.Text(tag).I16(2).I16(101).Zeros(32).U32(kRed).Bytes(record.View());
    markup_ = std::make_unique<CRedlineManager>(state_);
    ByteCursor file(section.View());
    return markup_->Read(file);
  }
};

TEST_F(Manager, NeverGivesAnIdentifierTwice) {
  for (int id = 0; id < 3; ++id) {
    EXPECT_EQ(markup_->AddLine({0, 0}, {9, 9}), id);
  }
  EXPECT_EQ(markup_->Delete(1), 0);
  EXPECT_EQ(markup_->AddBox({0, 0}, {9, 9}), 3);
  EXPECT_EQ(markup_->DeleteAll(), 0);
  EXPECT_EQ(markup_->AddCircle({0, 0}, 9), 4);

  while (markup_->AddLine({0, 0}, {9, 9}) >= 0) {
  }
  // Identifiers 0 to 3 are spent for good, so of the 32767 possible ones only 4 to 32766 are in
  // use when adding fails.
  EXPECT_EQ(markup_->GetCount(), INT16_MAX - 4);
}

TEST_F(Manager, TellsAnUnknownIdentifierFromADeletedOne) {
  markup_->AddLine({0, 0}, {9, 9});
  markup_->AddLine({0, 0}, {9, 9});
  markup_->Delete(0);

  // Only the modifying calls that take a shape tell the two apart. An identifier of another type,
  // as in ModifyBox(1) on a line, counts as unknown.
  EXPECT_EQ(markup_->ModifyLine(0, {1, 1}, {2, 2}), kErrorGeneral);
  EXPECT_EQ(markup_->ModifyLine(2, {1, 1}, {2, 2}), kErrorNoSuchRedline);
  EXPECT_EQ(markup_->ModifyBox(1, {1, 1}, {2, 2}), kErrorNoSuchRedline);
  // These three calls report a deleted identifier just like one that was never given.
  for (const int id : {-1, 0, 2}) {
    EXPECT_EQ(markup_->Delete(id), kErrorNoSuchRedline);
    EXPECT_EQ(markup_->GetType(id), kErrorNoSuchRedline);
    EXPECT_EQ(markup_->ModifyColor(id, kBlue, dc_), kErrorNoSuchRedline);
  }
}

TEST_F(Manager, ModifiesEachTypeAsIfItHadBeenAddedSo) {
  const Point a{10, 20};
  const Point b{90, 70};
  const Point chain[] = {a, b, {30, 90}};
  const auto addAll = [&](Point first, Point second, int radius, std::span<const Point> vertices) {
    markup_ = std::make_unique<CRedlineManager>(state_);
    markup_->AddLine(first, second);
    markup_->AddBox(first, second);
    markup_->AddHighlight(first, second);
    markup_->AddText(first, second, std::to_string(radius));
    markup_->AddCircle(first, radius);
    markup_->AddCloud(first, radius);
    markup_->AddPolyLine(vertices);
    markup_->AddFreehandCloud(vertices);
    markup_->AddLeader(vertices);
  };
  addAll(a, b, 40, chain);
  const std::vector<Stroke> expected = Picture();

  // Starts from different points, radius, text and a single vertex, so that nothing in the
  // expected picture can be left over from the add. The order in addAll fixes the identifiers 0 to
  // 8 used below.
  addAll({1, 1}, {2, 2}, 3, std::span(chain).first(1));
  EXPECT_THAT((std::vector{markup_->ModifyLine(0, a, b), markup_->ModifyBox(1, a, b),
                           markup_->ModifyHighlight(2, a, b), markup_->ModifyText(3, a, b, "40"),
                           markup_->ModifyCircle(4, a, 40), markup_->ModifyCloud(5, a, 40),
                           markup_->ModifyPolyLine(6, chain), markup_->ModifyPolyLine(7, chain),
                           markup_->ModifyLeader(8, chain)}),
              testing::Each(0));
  EXPECT_EQ(Picture(), expected);
}

TEST_F(Manager, ShowsANewColourAtOnceWithoutLosingAHighlight) {
  markup_->AddLine({0, 0}, {9, 9});
  markup_->AddHighlight({0, 0}, {9, 9});
  markup_->ModifyColor(0, kBlue, dc_);
  EXPECT_EQ(dc_.Strokes().back(), Picture().at(0));
  EXPECT_EQ(dc_.Strokes().back().color, kBlue);
  markup_->ModifyColor(1, kBlue, dc_);
  // A highlight looks the same in blue, and one more pass over it would take it off the screen, so
  // no stroke of it may be left over.
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());
}

TEST_F(Manager, DeleteAllTakesTheToolAwayEvenWithNothingStored) {
  markup_->BeginNew(RedlineType::kLine, dc_);
  // The error speaks only of stored objects. The tool is dropped all the same, which the failing
  // mouse move then shows.
  EXPECT_EQ(markup_->DeleteAll(), kErrorNoSuchRedline);
  EXPECT_EQ(markup_->OnMouseMove({5, 5}, false, dc_), kErrorGeneral);
}

TEST_F(Manager, KeepsWhatItReadBeforeADamagedRecord) {
  const double kNan = std::numeric_limits<double>::quiet_NaN();
  // The first three have the full 36 bytes after their type, so they must be refused for their
  // type or value and not for running short.
  const ByteWriter damaged[] = {
      ByteWriter().I16(111).Zeros(36),                // no such type
      ByteWriter().I16(103).Double(kNan).Zeros(28),   // not a number
      ByteWriter().I16(105).Double(1e300).Zeros(28),  // far off any page
      ByteWriter().I16(102).I16(-1).Zeros(4),         // counts of vertices
      ByteWriter().I16(108).I16(30000).Zeros(20),
      ByteWriter().I16(106).Zeros(32).I16(-1).Zeros(7),  // length of a text
  };
  for (const ByteWriter& record : damaged) {
    EXPECT_FALSE(ReadLineAnd(record));
    EXPECT_EQ(markup_->GetCount(), 1);
  }
  // Control cases: the same length with a known type is read, and a tag that differs only in the
  // case of one letter is refused.
  EXPECT_TRUE(ReadLineAnd(ByteWriter().I16(101).Zeros(36)));
  EXPECT_FALSE(ReadLineAnd(ByteWriter().I16(101).Zeros(36), "Redline Entities"));
}

TEST_F(Manager, GivesStoredTargetsOnlyToTheHyperlinkAreasItRead) {
  ByteWriter area;
  area.I16(110).Zeros(32).I16(0).U32(kRed).U8(0).I16(0);
  const auto readTrailer = [&](const ByteWriter& links) {
    EXPECT_TRUE(ReadLineAnd(area));
    ByteWriter trailer;
    trailer.Text("HyperLink Entities").Bytes(links.View());
    ByteCursor file(trailer.View());
    return markup_->ReadLinks(file, 0);
  };
  // After the leading 1 come the record's position in the section and the length of the text.
  // Position 1 is the area, since the line is at 0.
  EXPECT_TRUE(readTrailer(ByteWriter().U16(1).U16(1).U16(4).Text("a.js")));
  EXPECT_EQ(markup_->GetLinkString(1), "a.js");

  const ByteWriter strays[] = {
      ByteWriter().U16(1).U16(0).U16(4).Text("a.js"),  // a line
      ByteWriter().U16(1).U16(2).U16(4).Text("a.js"),  // beyond the section
      ByteWriter().U16(1).U16(1).U16(40).Text("a.js"),
  };
  for (const ByteWriter& links : strays) {
    EXPECT_FALSE(readTrailer(links));
    EXPECT_EQ(markup_->GetLinkString(0), "");
    EXPECT_EQ(markup_->GetLinkString(1), "");
  }
}

TEST_F(Manager, TamesTheFontAndFormatOfAStoredNote) {
  ByteWriter note;
  note.I16(106).Zeros(32).I16(1).Text("x").U32(kRed).U8(1);
  // The height is the one 32-bit value that cannot be negated. The face name fills all 32 bytes
  // without a terminator, so it has to lose its last letter, and a format with every bit set must
  // come out as 0x250.
  note.I32(INT32_MIN).Zeros(24).Text(std::string(32, 'A')).I16(-1);
  ASSERT_TRUE(ReadLineAnd(note));

  const TextAppearance look = Picture().at(1).look;
  EXPECT_EQ(look.format, 0x250u);
  EXPECT_EQ(look.font->faceName.data(), std::string(31, 'A'));
  EXPECT_GT(look.font->height, -10000);
}

TEST_F(Manager, CutsATextToWhatTheFileCanHold) {
  markup_->AddText({0, 0}, {9, 9}, std::string(40000, 'x'));
  ByteWriter section;
  markup_->Write(section);
  ByteCursor file(section.View());
  EXPECT_TRUE(markup_->Read(file));
  // The stored length is a signed 16-bit number, so 32767 is the most it can hold. Read adds to
  // what the manager already has, which is why the note from the file is at 1 and the original at
  // 0.
  EXPECT_EQ(Picture().at(1).text.size(), 32767u);
}

}  // namespace
}  // namespace korvo::test
