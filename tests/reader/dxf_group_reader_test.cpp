/*
 * Feeds ASCII and binary DXF contents to CDxfGroupReader and checks the groups that come out.
 * Start has to accept the opening of the file before ReadGroup can deliver what follows, so the
 * helpers put a valid header start in front. Release 12 is passed throughout, while the binary
 * contents vary the width of group codes.
 */
#include "reader/dxf/dxf_group_reader.h"

#include <gmock/gmock.h>

#include "platform/byte_writer.h"
#include "tests/support/temp_folder.h"

namespace korvo {
namespace {

using testing::ElementsAre;

const std::string kAsciiStart = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n";

// Builds the binary signature and the opening two groups, with codes of one or two bytes. Codes
// are little-endian: with codeSize 2, the 2 is followed by one zero byte.
ByteWriter BinaryStart(std::size_t codeSize) {
  ByteWriter out;
  out.Text("AutoCAD Binary DXF\r\n\x1A").U8(0).Zeros(codeSize).Text("SECTION").U8(0);
  return out.U8(2).Zeros(codeSize - 1).Text("HEADER").U8(0);
}

class DxfGroupReaderTest : public testing::Test {
 protected:
  ReaderError Start(std::string_view contents) {
    file_.Open(folder_.Write("f.dxf", contents));
    groups_.emplace(file_, Release::k12);
    return groups_->Start();
  }

  // The groups behind the start, as "code=number" or "code:text".
  std::vector<std::string> GroupsOf(std::string_view contents) {
    EXPECT_EQ(Start(contents), ReaderError::kNone);
    std::vector<std::string> groups;
    while (groups_->ReadGroup()) {
      // Codes below 10 are shown as text and the rest as numbers, so tests have to choose their
      // codes to suit.
      const bool isText = groups_->Code() < 10;
      groups.push_back(
          std::to_string(groups_->Code()) +
          (isText ? ':' + std::string(groups_->Text()) : '=' + FormatGeneral(groups_->Real(), 15)));
    }
    return groups;
  }

  test::TempFolder folder_;
  CBufferedFile file_;
  std::optional<CDxfGroupReader> groups_;
};

TEST_F(DxfGroupReaderTest, TheFirstSectionMustBeTheHeader) {
  // Comments, a byte order mark and foreign text lines may precede the section, and its name may
  // be in either case. The first section found decides, so a later HEADER does not help. A binary
  // signature cut short is a wrong version rather than no drawing.
  const std::pair<std::string, ReaderError> cases[] = {
      {"999\nHEADER\n0\nsection\n2\nHeader\n", ReaderError::kNone},
      {"\xEF\xBB\xBF" + kAsciiStart, ReaderError::kNone},
      {"From: someone\n\n" + kAsciiStart, ReaderError::kNone},
      {"0\nSECTION\n2\nENTITIES\n" + kAsciiStart, ReaderError::kNotADrawing},
      {"2\nHEADER\n" + kAsciiStart, ReaderError::kNotADrawing},
      {"", ReaderError::kNotADrawing},
      {"AutoCAD Binary DXF\r\n", ReaderError::kWrongVersion},
      {"999\n\tcodepage \xE9\f\v\n" + kAsciiStart + "0\nEOF\n\x1A\x1A", ReaderError::kNone},
      // What does not start as text is not looked through for a section.
      {std::string(1000, '\0') + kAsciiStart, ReaderError::kNotADrawing},
      {"\x89PNG\r\n\x1A\n" + std::string(4, '\0') + kAsciiStart, ReaderError::kNotADrawing},
  };
  for (const auto& [contents, expected] : cases) {
    EXPECT_EQ(Start(contents), expected) << contents;
  }
}

TEST_F(DxfGroupReaderTest, AsciiPassesOverCommentsAndEndsAtGarbage) {
  // Code -1 reads as the unsigned 65535, and its value "x" as 0. Text keeps its blanks. The empty
  // line before EOF is taken as code 0.
  EXPECT_THAT(GroupsOf(kAsciiStart + "999\nLINE\n 10\n +1.5e1 m\n-1\nx\n1\n two \n\nEOF"),
              ElementsAre("10=15", "65535=0", "1: two ", "0:EOF"));
  // The second text line stands where a code is due and is no number, which ends the reading with
  // code 0.
  EXPECT_THAT(GroupsOf(kAsciiStart + "1\nfirst\nand second line\n0\nLINE\n"),
              ElementsAre("1:first"));
  EXPECT_TRUE(groups_->HasEnded());
  EXPECT_EQ(groups_->Code(), 0);
}

TEST_F(DxfGroupReaderTest, BinaryValuesHaveTheWidthOfTheirCode) {
  // With codes of one byte, 255 announces a code of two bytes, as for 370 and 1070. The last group
  // has four of its double's eight bytes and is not delivered.
  ByteWriter file = BinaryStart(1);
  file.U8(10).Double(123456.123456789).U8(59).Double(2).U8(60).I16(1).U8(79).I16(-3);
  file.U8(90).I32(70000).U8(110).Double(4).U8(179).I16(5).U8(255).U16(370).I16(-1);
  file.U8(255).U16(1070).I16(5).U8(1).Text("end").U8(0).U8(40).U32(0);
  EXPECT_THAT(GroupsOf(AsText(file.View())),
              ElementsAre("10=123456.123456789", "59=2", "60=1", "79=-3", "90=70000", "110=4",
                          "179=5", "370=-1", "1070=5", "1:end"));
}

// When the next code is 0, both widths begin 01 00 00. The byte behind these decides: the X of
// XRECORD means one byte, a further 0 means two. The 281 and 70 groups come out right only if the
// width found is kept.
TEST_F(DxfGroupReaderTest, TheFirstSmallIntegerSettlesWhetherTheyTakeOneByteOrTwo) {
  for (const std::size_t width : {1, 2}) {
    for (const std::uint16_t nextCode : {0, 1}) {
      ByteWriter file = BinaryStart(2);
      file.U16(280).U8(1).Zeros(width - 1).U16(nextCode).Text("XRECORD").U8(0);
      file.U16(281).U8(0).Zeros(width - 1).U16(70).I16(9);
      EXPECT_THAT(GroupsOf(AsText(file.View())),
                  ElementsAre("280=1", std::to_string(nextCode) + ":XRECORD", "281=0", "70=9"));
    }
  }
}

TEST_F(DxfGroupReaderTest, ChunksAreRawInBinaryAndHexadecimalInAscii) {
  // Binary chunks start with their length. Hexadecimal text may have an odd number of digits; its
  // first digit then makes a byte alone, so A00bC gives 0A, 00, BC.
  const ByteWriter binary = BinaryStart(2).U16(310).U8(3).U8(0x0A).U8(0).U8(0xBC);
  for (const std::string& file :
       {std::string(AsText(binary.View())), kAsciiStart + "310\nA00bC\n"}) {
    Start(file);
    ASSERT_TRUE(groups_->ReadGroup());
    EXPECT_THAT(groups_->Bytes(), ElementsAre(0x0A, 0, 0xBC));
  }
}

}  // namespace
}  // namespace korvo
