/*
 * Checks opening, comparing, stamping and replacing files on a real temporary folder. Paths come
 * in Windows form and in any case, and what is no ordinary file gives a null pointer or an empty
 * stamp, not an error to catch.
 */
#include "platform/file.h"

#include <gtest/gtest.h>

#include "platform/path.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

namespace korvo {
namespace {

TEST(File, IsFoundByAWindowsPathInAnyCase) {
  const test::TempFolder folder;
  const std::string path = folder.Write("Fonts/simplex.shx", "abcdef");
  // The whole path is put in capitals, so the folders above must be matched without regard to case
  // too.
  const std::string shouted = ToUpper(JoinPath(folder.Path(), "fonts\\simplex.shx"));

  const std::unique_ptr<CFile> file = CFile::Open(shouted);
  ASSERT_NE(file, nullptr);
  std::uint8_t buffer[8] = {};
  // Only 2 of the 6 bytes lie beyond offset 4, so a read may return less than the buffer holds.
  EXPECT_EQ(file->ReadAt(4, buffer), 2U);
  EXPECT_EQ(buffer[0], 'e');
  EXPECT_EQ(file->ReadAt(100, buffer), 0U);
  EXPECT_TRUE(IsSameFile(path, shouted));
  // Equal contents in another place do not make it the same file.
  EXPECT_FALSE(IsSameFile(path, folder.Write("other", "abcdef")));
}

TEST(File, FoldersAndDevicesAreNotOpened) {
  const test::TempFolder folder;
  for (const std::string& path : {folder.Path(), std::string("/dev/zero"), std::string("NUL")}) {
    EXPECT_EQ(CFile::Open(path), nullptr) << path;
  }
}

#ifndef _WIN32
// Here a folder can hold files of these names, and Windows would open the device in their place.
TEST(File, DeviceNamesAreNotOpenedEvenWhereAFileHasThem) {
  const test::TempFolder folder;
  const std::string path = folder.Write("com1.dwg", "AC1009");
  EXPECT_EQ(CFile::Open(path), nullptr);
  EXPECT_EQ(CFile::Create(folder.PathOf("aux")), nullptr);
  EXPECT_EQ(StampOf(path), FileStamp{});
}
#endif

TEST(File, StampChangesWithTheContents) {
  const test::TempFolder folder;
  EXPECT_EQ(StampOf(folder.PathOf("plan.dxf")), FileStamp{});
  EXPECT_EQ(StampOf(folder.Path()), FileStamp{});

  const std::string path = folder.Write("plan.dxf", "0");
  const FileStamp written = StampOf(path);
  EXPECT_TRUE(written.exists);
  EXPECT_EQ(written.length, 1U);
  EXPECT_EQ(StampOf(path), written);
  // The length goes from 1 to 2, so the stamp differs even if the clock has not moved on between
  // the writes.
  folder.Write("plan.dxf", "00");
  EXPECT_NE(StampOf(path), written);
}

TEST(File, IsWrittenWholeOrNotAtAll) {
  const test::TempFolder folder;
  // A neighbour with this name must survive, so the new contents cannot pass through it on their
  // way.
  folder.Write("notes.new", "somebody else's");
  ASSERT_TRUE(WriteWholeFile(folder.Write("notes", "old"), AsBytes("new")));
  EXPECT_EQ(folder.Read("notes"), "new");
  EXPECT_EQ(folder.Read("notes.new"), "somebody else's");

  ASSERT_TRUE(CreateFolder(folder.PathOf("a\\b")));
  // A folder cannot be replaced by a file. The write fails, and no partial a.new may remain.
  EXPECT_FALSE(WriteWholeFile(folder.PathOf("a"), AsBytes("in a folder's place")));
  EXPECT_FALSE(FileExists(folder.PathOf("a.new")));
}

}  // namespace
}  // namespace korvo
