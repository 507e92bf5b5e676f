/*
 * Writes small and large contents to a temporary file and reads them back through CBufferedFile by
 * position, in sequence and by line. Sizes are chosen around kWindowSize, so that reads and lines
 * cross from one window to the next.
 */
#include "reader/buffered_file.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace korvo {
namespace {

class BufferedFileTest : public testing::Test {
 protected:
  void Open(const std::string& contents) { ASSERT_TRUE(file_.Open(folder_.Write("f", contents))); }

  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    while (const auto line = file_.ReadLine()) {
      lines.emplace_back(*line);
    }
    return lines;
  }

  test::TempFolder folder_;
  CBufferedFile file_;
};

TEST_F(BufferedFileTest, ReadsAnywhereAndComesUpShortOnlyAtTheEnd) {
  const std::string contents = "head" + std::string(3 * CBufferedFile::kWindowSize, '.') + "tail";
  Open(contents);
  EXPECT_EQ(AsText(file_.ReadAt(contents.size() - 4, 10)), "tail");
  // Read goes on where the last ReadAt stopped, here at the end.
  EXPECT_TRUE(file_.Read(1).empty());
  EXPECT_EQ(AsText(file_.ReadAt(0, 4)), "head");
  EXPECT_EQ(AsText(file_.Read(SIZE_MAX)), contents.substr(4));
  // The end of this range wraps around to 2, so a plain sum would seem to lie inside the file.
  EXPECT_TRUE(file_.ReadAt(UINT64_MAX - 1, 4).empty());
  file_.Close();
  EXPECT_TRUE(file_.ReadAt(0, 4).empty());
}

TEST_F(BufferedFileTest, LinesLoseTheirCarriageReturnsAndTheLastNeedsNoLineFeed) {
  // Carriage returns vanish inside a line too, not just before its line feed.
  Open("one\r\n\nt\rw\to\r\r\nEOF");
  EXPECT_THAT(Lines(), testing::ElementsAre("one", "", "tw\to", "EOF"));
}

TEST_F(BufferedFileTest, LinesSurviveTheWindowsEdgeWhereverItFalls) {
  for (std::size_t before = 0; before < 8; ++before) {
    // With 1 the carriage return is the window's last byte and its line feed comes in the next;
    // with 7 the edge falls behind the "c" of the third line.
    const std::string first(CBufferedFile::kWindowSize - before, 'x');
    Open(first + "\r\nab\r\ncd\r\n");
    EXPECT_THAT(Lines(), testing::ElementsAre(first, "ab", "cd")) << before;
  }
}

TEST_F(BufferedFileTest, AnOverlongLineIsCutAndTheNextStartsInStep) {
  Open(std::string(200'000, 'x') + "\nnext\n");
  EXPECT_THAT(Lines(),
              testing::ElementsAre(testing::SizeIs(CBufferedFile::kMaxTextLength), "next"));
}

}  // namespace
}  // namespace korvo
