/*
 * Checks how a packed bitmap is parsed and how the preview stored in a drawing becomes a bitmap
 * file. The Dib tests build headers from a DibSpec, whose defaults describe a valid picture, and
 * change a few fields at a time. The MakePreviewBmp tests wrap such a picture in a drawing, write
 * it to a temporary folder and look at the result and at the files left behind. A refusal must
 * leave an existing target unchanged.
 */
#include "document/preview_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/bitmaps.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

std::optional<CDib> Parse(const std::string& packed) {
  return CDib::Parse({packed.begin(), packed.end()});
}

TEST(Dib, FindsThePixelsBehindTheColorTable) {
  // Rows are padded to four bytes: 33 pixels of one bit take 5 bytes, stored as 8, so two rows
  // take 16. With `colorsUsed` 0 the table is full, here two colors of 4 bytes. For run lengths
  // the stated image size counts instead.
  const struct {
    const char* what;
    DibSpec spec;
    std::size_t pixelBytes;
  } cases[] = {
      {"a short table", {}, 8},
      {"a full table",
       {.width = 33, .bitsPerPixel = 1, .colorsUsed = 0, .bytesAfterHeader = 8 + 16},
       16},
      {"true colour",
       {.width = 3, .bitsPerPixel = 24, .colorsUsed = 0, .bytesAfterHeader = 24},
       24},
      {"colour masks",
       {.bitsPerPixel = 16, .compression = 3, .colorsUsed = 0, .bytesAfterHeader = 12 + 8},
       8},
      {"run lengths", {.width = 99, .compression = 1, .imageSize = 6}, 6},
  };
  for (const auto& [what, spec, pixelBytes] : cases) {
    const std::string packed = PackedDib(spec);
    // Packed() must end where the picture does, not with the trailing text; the check below relies
    // on this to cut off exactly the last byte needed.
    const std::optional<CDib> dib = Parse(packed + "trailing");
    ASSERT_TRUE(dib) << what;
    EXPECT_EQ(dib->Width(), spec.width) << what;
    EXPECT_EQ(dib->Pixels().size(), pixelBytes) << what;
    EXPECT_FALSE(Parse(packed.substr(0, dib->Packed().size() - 1))) << what << ", cut short";
  }
}

TEST(Dib, TakesTheOldHeaderWithItsThreeByteColors) {
  ByteWriter packed;
  // The 12-byte header has 16-bit sizes and is followed by two colors of three bytes. Eight pixels
  // of one bit fill one byte, padded to 4, so three rows take 12.
  packed.U32(12).U16(8).U16(3).U16(1).U16(1).Zeros(2 * 3).Zeros(3 * 4);
  const std::optional<CDib> dib = CDib::Parse(packed.Take());
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->Height(), 3);
  EXPECT_EQ(dib->Pixels().size(), 12u);
  // This form can be parsed but not saved.
  EXPECT_FALSE(SaveDib(*dib, TempFolder().PathOf("old.bmp")));
}

TEST(Dib, RefusesAHeaderThatPromisesWhatIsNotThere) {
  // The table of 0x40000000 colors takes four bytes each, 2^32 in all, which is 0 in 32 bits. The
  // run length case claims 9 bytes where 8 follow the table.
  const std::pair<const char*, DibSpec> cases[] = {
      {"top-down", {.height = -2}},
      {"no width", {.width = 0}},
      {"a size that overflows", {.width = INT32_MAX, .height = INT32_MAX, .bitsPerPixel = 32}},
      {"a table that wraps around", {.colorsUsed = 0x40000000}},
      {"an odd depth", {.bitsPerPixel = 7}},
      {"a JPEG image", {.compression = 4}},
      {"runs beyond the end", {.compression = 1, .imageSize = 9}},
      {"runs that claim gigabytes", {.width = 60000, .height = 60000, .compression = 1}},
      {"a header beyond the end", {.headerSize = 124}},
  };
  for (const auto& [what, spec] : cases) {
    EXPECT_FALSE(Parse(PackedDib(spec))) << what;
  }
}

TEST(MakePreviewBmp, WritesABitmapFileThatReadsBack) {
  const TempFolder folder;
  const std::string drawing = folder.Write("plan.dwg", DwgWithPreview(PackedDib({}, Rgb(1, 2, 3))));
  ASSERT_TRUE(MakePreviewBmp(drawing, folder.PathOf("plan.bmp")));

  ByteWriter expected;
  // The file header is 14 bytes: the mark, the file size 66, a zero field and the offset 58, where
  // the pixels start behind the 40-byte header and one color.
  expected.Text("BM").U32(14 + 40 + 4 + 8).U32(0).U32(14 + 40 + 4);
  expected.Text(PackedDib({.imageSize = 8}, Rgb(1, 2, 3)));
  EXPECT_EQ(folder.Read("plan.bmp"), AsText(expected.View()));
  EXPECT_TRUE(ReadBmpFile(*CFile::Open(folder.PathOf("plan.bmp"))));
}

TEST(MakePreviewBmp, LeavesTheTargetAloneUnlessThereIsAPicture) {
  const TempFolder folder;
  const std::string target = folder.Write("target.bmp", "precious");
  const std::string good = DwgWithPreview(PackedDib());

  EXPECT_FALSE(MakePreviewBmp(folder.PathOf("missing.dwg"), target));
  EXPECT_FALSE(MakePreviewBmp(folder.Write("wmf.dwg", DwgWithPreview(PackedDib(), 3)), target));
  // Each shorter prefix of a good drawing must be refused, the empty one included, without
  // touching the target.
  for (std::size_t length = 0; length < good.size(); ++length) {
    EXPECT_FALSE(MakePreviewBmp(folder.Write("cut.dwg", good.substr(0, length)), target)) << length;
  }
  EXPECT_EQ(folder.Read("target.bmp"), "precious");

  const std::string drawing = folder.Write("good.dwg", good);
  EXPECT_FALSE(MakePreviewBmp(drawing, folder.PathOf("no folder/target.bmp")));
  // With the drawing as its own target, the call must fail and leave the drawing as it was.
  EXPECT_FALSE(MakePreviewBmp(drawing, drawing));
  EXPECT_EQ(folder.Read("good.dwg"), good);
}

TEST(MakePreviewBmp, WritesOnlyToABitmapFileName) {
  const TempFolder folder;
  const std::string drawing = folder.Write("plan.dwg", DwgWithPreview(PackedDib()));
  // Twelve zero bytes stand for the rest of the file header, so an existing file counts as a
  // bitmap without correct sizes there. Without these 14 bytes, as in headless.bmp, it does not.
  const std::string bitmap = "BM" + std::string(12, '\0') + PackedDib();
  std::filesystem::create_directory(folder.PathOf("folder.bmp"));

  const struct {
    const char* target;
    std::optional<std::string> before;  // none: no such file
    bool written;
  } cases[] = {
      {"new.bmp", std::nullopt, true},  {"LOUD.BMP", std::nullopt, true},
      {"old.bmp", bitmap, true},        {"notes.txt", "precious", false},
      {"notes.bmp", "precious", false}, {"headless.bmp", bitmap.substr(14), false},
      {"empty.bmp", "", false},         {"plan.bmp.txt", std::nullopt, false},
      {"plan", std::nullopt, false},    {"notes.txt:stream.bmp", std::nullopt, false},
  };
  for (const auto& [target, before, written] : cases) {
    if (before) folder.Write(target, *before);
    EXPECT_EQ(MakePreviewBmp(drawing, folder.PathOf(target)), written) << target;
    if (written) {
      EXPECT_TRUE(ReadBmpFile(*CFile::Open(folder.PathOf(target)))) << target;
    } else {
      EXPECT_EQ(folder.Read(target), before.value_or("")) << target;
      // Reading a missing file gives the same empty text as reading an empty one, so only this
      // tells whether a refused target was created.
      EXPECT_EQ(FileExists(folder.PathOf(target)), before.has_value()) << target;
    }
  }
  EXPECT_FALSE(MakePreviewBmp(drawing, folder.PathOf("folder.bmp")));
}

}  // namespace
}  // namespace korvo::test
