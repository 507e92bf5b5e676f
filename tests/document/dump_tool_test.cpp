/*
 * Runs the dump program as a separate process and checks its exit code and what it prints. Run()
 * starts it through the shell inside a temporary folder and sends its two output streams to the
 * files `out` and `err`, which the tests then read. Each run overwrites both, so they tell of the
 * latest one only. The exit code is 0 on success, 1 for a file that cannot be read and 2 for bad
 * usage.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/dxf_builder.h"
#include "tests/support/r12_dwg_builder.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class DumpTool : public testing::Test {
 protected:
  // The exit code.
  int Run(const std::string& arguments) {
    // KORVO_DUMP is a string literal joined to its neighbours. The program starts after the change
    // of folder, so plain file names in `arguments` refer to files of the test.
    const std::string command = "cd '" + folder_.Path() + "' && " KORVO_DUMP " " + arguments;
    const int status = std::system((command + " >out 2>err").c_str());
    return WEXITSTATUS(status);
  }

  TempFolder folder_;
};

TEST_F(DumpTool, SummarizesAndLists) {
  DxfBuilder dxf;
  dxf.BeginBlock("DOOR").Arc({0, 0}, 1, 0, 90).EndBlock();
  dxf.Insert("DOOR").Entity("3DLINE").Line({1, 2}, {3, 4.5}).On("WALLS");
  folder_.Write("plan.dxf", dxf.Ascii());

  EXPECT_EQ(Run("--summary plan.dxf"), 0);
  // The 3DLINE counts as a LINE, which makes two. The ARC inside DOOR is left out of the summary
  // and appears only in the full listing.
  EXPECT_EQ(folder_.Read("out"), "version AC1009\nINSERT 1\nLINE 2\n");
  EXPECT_EQ(Run("plan.dxf"), 0);
  EXPECT_THAT(folder_.Read("out"), HasSubstr("LINE start=(1,2,0) end=(3,4.5,0) layer=\"WALLS\"\n"));
  EXPECT_THAT(folder_.Read("out"), HasSubstr("block \"DOOR\"\n  ARC center=(0,0,0) radius=1 "));
  EXPECT_EQ(folder_.Read("err"), "");
}

TEST_F(DumpTool, DrawsAtTheExtents) {
  DxfBuilder dxf;
  // The saved view lies at (500,500), far from both lines, so two strokes appear only if the
  // drawing is zoomed to its extents first.
  dxf.ActiveViewport({500, 500}, 1).Line({1, 2}, {3, 4.5}).Line({-1, 2}, {3, 2});
  folder_.Write("plan.dxf", dxf.Ascii());
  EXPECT_EQ(Run("--draw plan.dxf"), 0);
  EXPECT_EQ(folder_.Read("out"), "extents -1 2 3 4.5\nstrokes 2\n");
}

TEST_F(DumpTool, SaysWhatIsWrongWithAFile) {
  const std::string dwg = R12DwgBuilder().Entity(R12Line({}, {})).Build();
  folder_.Write("cut.dwg", dwg.substr(0, dwg.size() - 200));
  folder_.Write("newer.dwg", "AC1014" + dwg.substr(6));
  folder_.Write("empty.dxf", "");
  // The summary reads the blocks that the entities insert, as a drawing does.
  R12DwgBuilder withBlock;
  // The jump leads far beyond the end of the data. The insert is needed, since a block that
  // nothing uses would not be read.
  withBlock.Block("B", {R12Jump(R12DwgBuilder::kFromJumpBase | 0x100000)}).Entity(R12Insert(0));
  folder_.Write("block.dwg", withBlock.Build());
  const std::pair<std::string, std::string> cases[] = {
      {"missing.dwg", "cannot be opened\n"},    {"newer.dwg", "with a HEADER section\n"},
      {"empty.dxf", "with a HEADER section\n"}, {"block.dwg", "cut short or damaged\n"},
      {"cut.dwg", "cut short or damaged\n"},
  };
  for (const auto& [file, cause] : cases) {
    for (const std::string mode : {"--draw ", "--summary "}) {
      EXPECT_EQ(Run(mode + file), 1);
      EXPECT_THAT(folder_.Read("err"), testing::AllOf(HasSubstr(file), EndsWith(cause)));
    }
  }
  // Left by the last run, --summary of cut.dwg, so that case and that mode must stay last. What
  // was read before the cut is still reported.
  EXPECT_EQ(folder_.Read("out"), "version AC1009\nLINE 1\n");
}

TEST_F(DumpTool, RefusesBadUsage) {
  // None of these files exists: a code of 2 rather than 1 shows that usage is checked before a
  // file is opened.
  for (const std::string arguments : {"", "--summary", "--other plan.dxf", "one.dxf two.dxf"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_THAT(folder_.Read("err"), HasSubstr("usage"));
  }
}

}  // namespace
}  // namespace korvo::test
