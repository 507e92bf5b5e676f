// The Open dialog with its preview and search, and the other uses of bitmaps in files.

#include <filesystem>

#include "control/dialogs/files/date.h"
#include "platform/byte_writer.h"
#include "tests/control/dialogs/dialog_fixture.h"
#include "tests/support/bitmaps.h"

#include <dlgs.h>

namespace korvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::StrCaseEq;

// Red, green and blue all differ, so a picture drawn with red and blue swapped would not match.
constexpr ColorRef kPreviewColor = Rgb(10, 200, 30);

// One row of two pixels: `left`, then `right`.
std::string TwoPixelDib(ColorRef left, ColorRef right) {
  // The bytes come in file order: a header of 40 bytes, two palette entries of 4 bytes and one row
  // of pixels padded to 4, which makes 52 bytes.
  ByteWriter dib;
  dib.U32(40).I32(2).I32(1).U16(1).U16(8).U32(BI_RGB).U32(0).Zeros(8).U32(2).U32(0);
  for (const ColorRef color : {left, right}) {
    // A ColorRef has red in its low byte, but a palette entry starts with blue: Rgb(10, 200, 30)
    // is written as 30, 200, 10, 0.
    dib.U8(color >> 16 & 0xFF).U8(color >> 8 & 0xFF).U8(color & 0xFF).U8(0);
  }
  // The pixels are palette indices, 0 for the left and 1 for the right; a DIB row must fill a
  // multiple of four bytes, hence the two zeros.
  dib.U8(0).U8(1).Zeros(2);
  return std::string(AsText(dib.View()));
}

// Goes into a folder of the list of Browse for Folder, as a double click on it does.
void OpenFolder(const Dialog& browse, const std::string& name) {
  const CWnd folders = browse.Item(lst2);
  const std::string row = "[" + name + "]";
  // Starting at -1 searches the list from its top. The match ignores case but must cover the whole
  // row, brackets included.
  const LRESULT found = folders.Send(LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(row.c_str()));
  // A failed assertion leaves this helper alone; the calling script still goes on to its next
  // click.
  ASSERT_GE(found, 0) << row;
  // LB_SETCURSEL sends the parent no notification, so the double click has to be reported by hand
  // afterwards.
  folders.Send(LB_SETCURSEL, found);
  browse.Send(WM_COMMAND, MAKEWPARAM(lst2, LBN_DBLCLK), reinterpret_cast<LPARAM>(folders.Handle()));
}

// The Open dialog lists the current folder, and changes it.
class FileDialogs : public DialogTest {
 protected:
  FileDialogs() {
    // Both files carry the same preview picture. They differ in the first six characters, the
    // version tag of a DWG, so a missing preview for old.dwg comes from its version and not from a
    // missing picture.
    folder_.Write("new.dwg", DwgWithPreview(PackedDib({}, kPreviewColor)));
    folder_.Write("old.dwg", "AC1009" + DwgWithPreview(PackedDib({}, kPreviewColor)).substr(6));
    std::filesystem::current_path(folder_.Path());
  }

  // Runs before the base class is torn down, so the process has left the test folder by then;
  // Windows does not remove a folder that is some process's current one.
  ~FileDialogs() override { std::filesystem::current_path(startingFolder_); }

  std::string DrawingName() const { return host_.Get<std::string>(L"DrawingName"); }

  // Works File Search, and leaves the Open dialog if that has not ended it.
  void Search(const DialogRobot::Script& script) {
    Run(ID_DRAWING_OPEN, "Open", [&](const Dialog& open) {
      ClickInto(open, IDC_FIND_FILE, "File Search", script);
      // A script that picks a file takes the Open dialog down with the search, and then there is
      // nothing left to cancel.
      if (IsWindowVisible(open.Handle())) open.Click(IDCANCEL);
    });
  }

  // Initialised before the constructor's body runs, so it still sees the folder from before the
  // change.
  std::filesystem::path startingFolder_ = std::filesystem::current_path();
};

TEST_F(FileDialogs, OpenPreviewsTheSelectedFileAndNamesTheDrawing) {
  Run(ID_DRAWING_OPEN, "Open", Enter(edt1, "old.dwg", IDCANCEL));
  EXPECT_EQ(DrawingName(), folder_.PathOf("plan.dxf"));

  Run(ID_DRAWING_OPEN, "Open", [](const Dialog& open) {
    const auto showsPreview = [&] {
      return open.PixelOf(IDC_PREVIEW_PANE, {9, 9}) == kPreviewColor;
    };
    EXPECT_THAT(open.RowsOf(lst1), ElementsAre("new.dwg", "old.dwg"));
    // Row 1 is old.dwg. It comes first so that the pane has not yet shown the colour when its
    // absence is checked.
    open.ClickRow(lst1, 1);
    EXPECT_FALSE(showsPreview());
    open.ClickRow(lst1, 0);
    EXPECT_TRUE(showsPreview());
    // The check box takes the picture away and brings it back without the row being selected
    // again.
    open.Click(IDC_SHOW_PREVIEW);
    EXPECT_FALSE(showsPreview());
    open.Click(IDC_SHOW_PREVIEW);
    EXPECT_TRUE(showsPreview());
    open.Click(IDOK);
  });
  // Windows ignores case in file names, so the path may come back in another case than it was
  // written in.
  EXPECT_THAT(DrawingName(), StrCaseEq(folder_.PathOf("new.dwg")));
}

TEST_F(FileDialogs, SearchOpensAFileWithALongNameInASubfolder) {
  std::filesystem::create_directory(folder_.PathOf("site"));
  const std::string path = folder_.Write("site\\ground floor, revision 12.dxf", Plan().Ascii());
  Search([&](const Dialog& search) {
    ClickInto(search, IDC_SEARCH_BROWSE, "Browse for Folder", Press(IDCANCEL));
    EXPECT_EQ(search.TextOf(IDC_SEARCH_LOOK_IN), "C:\\");
    // OK without a choice takes the folder that the browser starts in. The rows found later show
    // that this is the test folder, the current one, and not C:\.
    ClickInto(search, IDC_SEARCH_BROWSE, "Browse for Folder", Press(IDOK));
    EXPECT_FALSE(search.IsEnabled(IDOK));
    search.Click(IDC_SEARCH_DATE_RANGE);
    // The end lies far ahead, so files written a moment ago fall inside the range.
    search.Type(IDC_SEARCH_END_DATE, "1/1/2107");
    Enter(IDC_SEARCH_NAME, "*.dxf", IDC_SEARCH_FIND_NOW)(search);
    EXPECT_THAT(search.RowsOf(IDC_SEARCH_RESULTS),
                ElementsAre(StartsWith("plan.dxf "), StartsWith("ground floor")));
    // No row is clicked before OK, and the file expected to open is the one in the last row.
    search.Click(IDOK);
  });
  EXPECT_THAT(DrawingName(), StrCaseEq(path));
}

TEST_F(FileDialogs, BrowsingForAFolderLeavesTheOpenDialogInItsOwn) {
  std::filesystem::create_directory(folder_.PathOf("site"));
  Run(ID_DRAWING_OPEN, "Open", [&](const Dialog& open) {
    ClickInto(open, IDC_FIND_FILE, "File Search", [&](const Dialog& search) {
      // Cancel goes first. OpenFolder must find "[site]" again in the second round, so a cancelled
      // browse may not leave the browser inside that folder.
      for (const int end : {IDCANCEL, IDOK}) {
        ClickInto(search, IDC_SEARCH_BROWSE, "Browse for Folder", [end](const Dialog& browse) {
          OpenFolder(browse, "site");
          browse.Click(end);
        });
      }
      EXPECT_THAT(search.TextOf(IDC_SEARCH_LOOK_IN), StrCaseEq(folder_.PathOf("site")));
      search.Click(IDCANCEL);
    });
    // The row gives a bare file name. If browsing had left the process in "site", neither the
    // preview nor OK would find new.dwg.
    open.ClickRow(lst1, 0);
    EXPECT_EQ(open.PixelOf(IDC_PREVIEW_PANE, {9, 9}), kPreviewColor);
    open.Click(IDOK);
  });
  EXPECT_THAT(DrawingName(), StrCaseEq(folder_.PathOf("new.dwg")));
}

TEST_F(FileDialogs, EnterSearchesFromTheQueryAndOpensTheChosenRow) {
  folder_.Write("hall.dxf", Plan().Ascii());
  std::string chosen;
  Search([&](const Dialog& search) {
    search.Type(IDC_SEARCH_LOOK_IN, folder_.Path());
    search.Type(IDC_SEARCH_NAME, "*.dxf");
    search.PressInDialog(VK_RETURN);
    ASSERT_EQ(search.RowCount(IDC_SEARCH_RESULTS), 2);
    // Typing goes back to the query, so the next Return searches again instead of opening a file;
    // the list must be refilled, not added to.
    search.Type(IDC_SEARCH_NAME, "*.dxf");
    search.PressInDialog(VK_RETURN);
    ASSERT_EQ(search.RowCount(IDC_SEARCH_RESULTS), 2) << "found once, not twice";

    // The click moves on from the query to the results, where Return opens the chosen row.
    search.ClickRow(IDC_SEARCH_RESULTS, 0);
    // The test does not fix which of the two files comes first, so it reads the name from the row,
    // up to the first blank: neither name contains one.
    const std::string row = search.RowsOf(IDC_SEARCH_RESULTS).front();
    chosen = row.substr(0, row.find(' '));
    search.PressInDialog(VK_RETURN);
  });
  EXPECT_THAT(DrawingName(), StrCaseEq(folder_.PathOf(chosen)));
}

TEST_F(FileDialogs, SearchRefusesBadDatesStopsAndStartsAnew) {
  Search([&](const Dialog& search) {
    search.Type(IDC_SEARCH_LOOK_IN, folder_.Path());
    search.Click(IDC_SEARCH_DATE_RANGE);
    robot_.ExpectMessage("Korvo", "Invalid ending date");
    // February has no 30th day, so the text has the form of a date but names none.
    Enter(IDC_SEARCH_END_DATE, "2/30/98", IDC_SEARCH_FIND_NOW)(search);
    robot_.ExpectMessage("Korvo", "Invalid Starting date");
    // The ending date is still wrong here, so this message shows that the starting date is checked
    // first.
    Enter(IDC_SEARCH_START_DATE, "soon", IDC_SEARCH_FIND_NOW)(search);

    // The search serves one message for each entry: OK is refused, then Stop ends it.
    search.Click(IDC_SEARCH_ALL_FILES);
    host_.Pump();
    // Posted messages wait in the queue until the running search looks there; the Send below
    // returns after the search has ended.
    PostMessageA(search.Handle(), WM_COMMAND, IDOK, 0);
    PostMessageA(search.Handle(), WM_COMMAND, IDC_SEARCH_STOP, 0);
    search.Send(WM_COMMAND, IDC_SEARCH_FIND_NOW);
    // The folder holds at least three files, so two rows mean that Stop cut the search short after
    // two entries.
    EXPECT_EQ(search.RowCount(IDC_SEARCH_RESULTS), 2);

    robot_.ExpectMessage("Find Files", "This will clear your current search");
    search.Click(IDC_SEARCH_NEW);
    EXPECT_EQ(search.RowCount(IDC_SEARCH_RESULTS), 0);
    EXPECT_FALSE(search.IsEnabled(IDOK));
    // The starting date still read "soon"; a new search has to put a readable date in its place.
    EXPECT_TRUE(ParseDate(search.TextOf(IDC_SEARCH_START_DATE)));
    search.Click(IDCANCEL);
  });
  EXPECT_EQ(DrawingName(), folder_.PathOf("plan.dxf"));
}

TEST_F(FileDialogs, AWrittenPreviewServesAsTheLogo) {
  const std::string bitmap = folder_.PathOf("logo.bmp");
  EXPECT_EQ(host_.Call(L"MakePreviewBmp", {folder_.PathOf("plan.dxf"), bitmap}), -123);
  EXPECT_EQ(host_.Call(L"MakePreviewBmp", {folder_.PathOf("new.dwg"), bitmap}), 0);

  ControlHost empty;
  // Taken before a logo is named, as the picture that an unusable bitmap must fall back to.
  const CPicture ownLogo = empty.Repaint();
  empty.Put(L"LogoName", bitmap);
  EXPECT_EQ(empty.Repaint().Count(kPreviewColor), 400 * 300);
  // The good logo is still showing at this point, so the check also proves that the refused file
  // does not leave the old one standing.
  empty.Put(L"LogoName", folder_.Write("cut.bmp", BitmapFile(PackedDib({.height = 9000}))));
  EXPECT_TRUE(empty.Repaint() == ownLogo);
}

TEST_F(FileDialogs, ALogoKeepsItsProportionsCentredOnItsOwnGround) {
  // Twice as wide as high, in a control of 400 by 300: 400 by 200, from y = 50 down.
  ControlHost empty;
  empty.Put(L"LogoName", folder_.Write("wide.bmp", BitmapFile(TwoPixelDib(kPreviewColor, kRed))));
  const CPicture logo = empty.Repaint();
  // The red half covers 200 by 200 pixels; the tolerance of 400 allows its edge to lie two columns
  // off.
  EXPECT_NEAR(logo.Count(kRed), 200 * 200, 2 * 200);
  // At x = 300 the picture is red, yet the ground above and below it takes the colour of the left
  // pixel. The four heights lie five pixels to either side of the edges at 50 and 250.
  EXPECT_EQ(logo.At(300, 45), kPreviewColor);
  EXPECT_EQ(logo.At(300, 55), kRed);
  EXPECT_EQ(logo.At(300, 245), kRed);
  EXPECT_EQ(logo.At(300, 255), kPreviewColor);

  // Korvo's own logo is square: its grid stops short of the sides, whose ground is plain.
  empty.Put(L"LogoName", "");
  const CPicture ownLogo = empty.Repaint();
  // A square fits 300 wide at most and leaves 50 columns on either side; x = 10 and x = 389 are
  // equally far from their edges.
  for (int y = 0; y < 300; ++y) {
    ASSERT_EQ(ownLogo.At(10, y), ownLogo.At(0, 0)) << y;
    ASSERT_EQ(ownLogo.At(389, y), ownLogo.At(0, 0)) << y;
  }
}

}  // namespace
}  // namespace korvo::test
