/*
 * Draws, selects, edits, saves and follows markup in the control as a user does, and partly as a
 * script does, and checks the result in pixels, in object numbers and types, and in the files
 * written. Where leftovers on the screen matter, a screenshot of what the window shows is compared
 * with a fresh repaint, and the screenshot has to come first because the repaint wipes the
 * evidence. Dialogs and message boxes are modal, so the robot is told what to do before the step
 * that opens them. The last tests turn to a host that leaves SaveRedlineOnExit alone, and to a
 * control without a window.
 */
#include "tests/control/input/user_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MarkupTest = UserTest;

TEST_F(MarkupTest, EachToolBuildsItsTypeAndAnUnfinishedObjectLeavesNothing) {
  // The numbers are what EnumerateRedline returns. The 101 of a line is 0x65, the byte that
  // follows the count in kOneLine of closing_test.cpp.
  const std::pair<int, int> tools[] = {
      {ID_REDLINE_LINE, 101},   {ID_REDLINE_POLYLINE, 102},
      {ID_REDLINE_CIRCLE, 103}, {ID_REDLINE_CIRCULAR_CLOUD, 104},
      {ID_REDLINE_BOX, 105},    {ID_REDLINE_HIGHLIGHT, 107},
      {ID_REDLINE_LEADER, 108}, {ID_REDLINE_FREE_HAND_CLOUD, 109},
  };
  const CPicture plain = host_.Repaint();
  // Object numbers are not used again after a deletion: the line gets 0, the polyline 1 and so on,
  // though each round ends with no markup left.
  int id = 0;
  for (const auto& [command, type] : tools) {
    Choose(command);
    Click({120, 180});
    DoubleClick({160, 210});
    const CPicture built = host_.Screenshot();
    // Begins a second object and lets its rubber image follow the mouse, then gives it up. The
    // count must stay 1, and the window must look as it did before this click.
    Click({250, 50});
    Mouse(WM_MOUSEMOVE, {300, 70});
    PutToolDown();

    EXPECT_EQ(host_.Call(L"GetRedlineCount"), 1) << type;
    EXPECT_EQ(host_.Call(L"EnumerateRedline", {id++}), type);
    EXPECT_FALSE(built == plain) << type;
    EXPECT_TRUE(built == host_.Repaint()) << type;
    Choose(ID_REDLINE_DELETE_ALL);
    EXPECT_TRUE(host_.Screenshot() == plain) << type;
  }
}

TEST_F(MarkupTest, IsSelectedMovedRecolouredAndDeleted) {
  host_.Call(L"AddRedLine", {20, 250, 200, 250});
  host_.Call(L"AddRedBox", {20, 20, 120, 70});
  Choose(ID_REDLINE_EDIT);
  // Takes the box by its top edge and moves it 10 to the right and 120 down, so it now spans (30,
  // 140) to (130, 190). The line was added first and is object 0, so the event names the box as 1.
  Drag({70, 20}, {80, 140});
  EXPECT_THAT(Fired(kSelectedRedLiningEvent), ElementsAre(std::vector<long>{1}));
  host_.Call(L"SetRedLiningColor", {long{Rgb(0, 128, 0)}});
  EXPECT_EQ(host_.Call(L"StopRedLiningSelection"), 0);
  // The first call ended the selection; a second one finds none to end and says so with an error.
  EXPECT_EQ(host_.Call(L"StopRedLiningSelection"), -123);
  // The middle of the right edge: x is 120 + 10, y is 45 + 120. The next check looks at the same
  // spot of the edge before the move.
  EXPECT_EQ(host_.Screenshot().At(130, 165), Rgb(0, 128, 0));
  EXPECT_EQ(host_.Screenshot().At(120, 45), kWhite);

  EXPECT_EQ(host_.Call(L"StartRedLiningSelection"), 0);
  Click({130, 165});
  Press(VK_DELETE);
  // The object is gone and its number is not handed on to another.
  EXPECT_EQ(host_.Call(L"EnumerateRedline", {1}), -11);
  // Selecting is still under way after the deletion, so a click on the line is enough. This time
  // the menu command deletes, not the key.
  Click({100, 250});
  Choose(ID_REDLINE_DELETE);
  EXPECT_EQ(host_.Call(L"GetRedlineCount"), 0);
  EXPECT_EQ(host_.Screenshot().At(100, 250), kWhite);
}

TEST_F(MarkupTest, ADraggedHighlightLeavesNoGhost) {
  host_.Call(L"AddRedHighlight", {20, 20, 70, 70});
  host_.Repaint();
  Choose(ID_REDLINE_EDIT);
  // The highlight is taken at its centre and moved by 100, so its centre goes from (45, 45) to
  // (145, 45).
  Drag({45, 45}, {145, 45});
  // A click on empty paper deselects, so that no sign of the selection disturbs the pixels read
  // next.
  Click({300, 20});
  EXPECT_EQ(host_.Screenshot().At(45, 45), kWhite);
  EXPECT_EQ(host_.Screenshot().At(145, 45), kBlack);
}

TEST_F(MarkupTest, RubberImagesLeaveNoGhost) {
  // The order of the two pictures matters: the repaint would remove the very ghost that is looked
  // for.
  const auto leavesNoGhost = [this] {
    const CPicture shown = host_.Screenshot();
    return shown == host_.Repaint();
  };
  Choose(ID_REDLINE_LINE);
  Drag({40, 40}, {200, 120});
  Mouse(WM_MOUSEMOVE, {260, 160});
  Click({260, 160});
  EXPECT_TRUE(leavesNoGhost());

  // A press need not come where the mouse was last seen.
  Choose(ID_REDLINE_POLYLINE);
  Click({40, 200});
  Mouse(WM_MOUSEMOVE, {120, 260});
  // The press comes at (160, 220) without a move to it, while the image still ends at (120, 260).
  // It must be removed from there and not from the place of the press.
  Mouse(WM_LBUTTONDOWN, {160, 220}, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, {160, 220});
  DoubleClick({200, 260});
  EXPECT_TRUE(leavesNoGhost());

  Choose(ID_REDLINE_CIRCULAR_CLOUD);
  Click({200, 150});
  Mouse(WM_MOUSEMOVE, {260, 150});
  // The colour changes while the image is on the screen. What was drawn in the old colour must
  // still vanish completely.
  host_.Call(L"SetRedLiningColor", {long{kBlue}});
  Click({270, 150});
  EXPECT_TRUE(leavesNoGhost());

  // Selected, and then deselected by a click beside it.
  // Selecting rubs out the drawing beneath until the next paint, which comes first here.
  Choose(ID_REDLINE_EDIT);
  // The top of the cloud: its centre is (200, 150) and its radius 70, from the click at (270,
  // 150). It was built after the line and the polyline, hence number 2.
  Click({200, 80});
  EXPECT_THAT(Fired(kSelectedRedLiningEvent), ElementsAre(std::vector<long>{2}));
  host_.Repaint();
  host_.Call(L"SetRedLiningColor", {long{kRed}});
  EXPECT_TRUE(leavesNoGhost());
  Click({390, 290});
  EXPECT_TRUE(leavesNoGhost());
}

// A host may take a picture of the control at another size, for a preview or a page, between two
// moves of the mouse, and a script may add markup before the window paints again.
TEST_F(MarkupTest, APictureAtAnotherSizeLeavesTheMarkupWhereTheWindowShowsIt) {
  const auto takePictureAtTwiceTheSize = [this] {
    // The control is 400 by 300, so a scale kept from this picture would be off by a factor of
    // two.
    CPicture picture({800, 600});
    ASSERT_EQ(host_.Container().Render(picture), S_OK);
  };
  Choose(ID_REDLINE_LINE);
  Click({40, 40});
  Mouse(WM_MOUSEMOVE, {200, 120});
  takePictureAtTwiceTheSize();
  SendMessageA(host_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(260, 160));
  // The old image went from where it was drawn, and the new one ends at the pointer.
  const CPicture moved = host_.Screenshot();
  // The middle of the old image from (40, 40) to (200, 120). The new one passes x = 120 near y =
  // 84, so it does not cover this spot.
  EXPECT_EQ(moved.At(120, 80), kWhite);
  EXPECT_EQ(moved.At(300, 190), kWhite);  // where the old one would lie at twice the size
  // Just short of the pointer on the new image: at x = 258 it has come down to about y = 159.
  EXPECT_NE(moved.At(258, 159), kWhite);
  Click({260, 160});
  EXPECT_TRUE(host_.Screenshot() == host_.Repaint());

  takePictureAtTwiceTheSize();
  host_.Call(L"AddRedLine", {20, 250, 200, 250});
  const CPicture added = host_.Repaint();
  EXPECT_EQ(added.At(100, 250), kRed);
  // Where the line would lie if the window took over the scale of the picture: at half its
  // coordinates it runs from (10, 125) to (100, 125).
  EXPECT_EQ(added.At(50, 125), kWhite);
}

TEST_F(MarkupTest, ANoteIsTypedAndThenEditedByADoubleClick) {
  Choose(ID_REDLINE_NOTES);
  robot_.Expect("RedLine Text", [](const Dialog& dialog) {
    dialog.Type(IDC_NOTE_TEXT, "Too narrow");
    dialog.Click(IDOK);
  });
  Drag({20, 20}, {200, 80});
  EXPECT_GT(host_.Screenshot().Count(kRed), 0);

  Choose(ID_REDLINE_EDIT);
  robot_.Expect("RedLine Text", [](const Dialog& dialog) {
    // The dialog must come up with the text typed the first time, which shows that it edits the
    // note and does not begin a new one.
    EXPECT_EQ(dialog.TextOf(IDC_NOTE_TEXT), "Too narrow");
    dialog.Type(IDC_NOTE_TEXT, "Wide enough");
    dialog.Click(IDOK);
  });
  // Lands within the rectangle dragged out above.
  DoubleClick({100, 50});
  PutToolDown();

  robot_.ExpectMessage("BRIX Korvo Sightbox Ver 1.0", "Redline information successfully saved");
  Choose(ID_REDLINE_SAVE);
  EXPECT_THAT(folder_.Read("plan.rmg"), HasSubstr("Wide enough"));

  // The drawing itself is named as the folder for copies, so no file can be made in it and the
  // command has to report the failure.
  WriteProfileStringA("KorvoFarlook32", "RMGSAVEDIR", plan_.c_str());
  robot_.ExpectMessage("BRIX Korvo Sightbox Ver 1.0", "Error in saving Redline information");
  Choose(ID_REDLINE_SAVE);
}

TEST_F(MarkupTest, SaveWithoutAFolderForCopiesLeavesTheRedlineFileOfTheNamesakeDwgAlone) {
  // A null value removes the key; an empty string would leave it there without a value.
  WriteProfileStringA("KorvoFarlook32", "RMGSAVEDIR", nullptr);
  // Stands in for the redline file of plan.dwg, which shares the name plan.rmg with the copy that
  // is to be saved here.
  const std::string dwgMarkup = "BRIX Korvo Ver3.0BRIX RedLine File Ver3.0plan.dwg";
  folder_.Write("plan.rmg", dwgMarkup);
  host_.Call(L"AddRedLine", {20, 250, 200, 250});
  robot_.ExpectMessage("BRIX Korvo Sightbox Ver 1.0", "Redline information successfully saved");
  Choose(ID_REDLINE_SAVE);
  EXPECT_EQ(folder_.Read("plan.rmg"), dwgMarkup);
  // No backup either, since one would mean that the other drawing's file had been replaced.
  EXPECT_EQ(folder_.Read("plan.rmg.bak"), "");
  EXPECT_THAT(folder_.Read("Saved/plan.rmg"), HasSubstr("RedLine Entities"));

  // A folder for redline files that is named without a value is the default one.
  const char* const kCopy = "C:\\Temp\\Saved\\annex.rmg";
  // A copy from an earlier run would make the check below pass by itself.
  DeleteFileA(kCopy);
  WriteProfileStringA("Korvo", "RMGDIR", "");
  EXPECT_EQ(host_.Open(folder_.Write("annex", Plan().Ascii())), 0);
  robot_.ExpectMessage("BRIX Korvo Sightbox Ver 1.0", "Redline information successfully saved");
  Choose(ID_REDLINE_SAVE);
  EXPECT_NE(GetFileAttributesA(kCopy), INVALID_FILE_ATTRIBUTES);
  host_.Release();
  DeleteFileA(kCopy);
  DeleteFileA("C:\\Temp\\annex");
}

TEST_F(MarkupTest, ANotePlacedByAClickShowsItsText) {
  Choose(ID_REDLINE_NOTES);
  robot_.Expect("RedLine Text", [](const Dialog& dialog) {
    dialog.Type(IDC_NOTE_TEXT, "Too narrow");
    dialog.Click(IDOK);
  });
  // A click gives the note a place but no size, so its text must show without a rectangle dragged
  // out for it.
  Click({40, 40});
  PutToolDown();
  EXPECT_GT(host_.Repaint().Count(kRed), 20);
}

TEST_F(MarkupTest, ANoteStaysWithItsDrawingWhenTheHostNamesAnotherMeanwhile) {
  host_.Put(L"SaveRedlineOnExit", true);
  Choose(ID_REDLINE_NOTES);
  robot_.Expect("RedLine Text", [&](const Dialog& dialog) {
    // Replaces the drawing while the dialog for the note is still open. The note was placed on
    // plan_, so it must end up in that drawing's file and not among the markup of the new one.
    host_.Open(folder_.Write("other.dxf", Plan().Ascii()));
    dialog.Type(IDC_NOTE_TEXT, "Too narrow");
    dialog.Click(IDOK);
  });
  Drag({20, 20}, {200, 80});
  EXPECT_EQ(host_.Call(L"GetRedlineCount"), 0);
  EXPECT_THAT(folder_.Read("plan.rmf"), HasSubstr("Too narrow"));

  // The new drawing still takes markup of its own, and keeps it when the control is released.
  host_.Call(L"AddRedText", {0, 0, 99, 99, "Saved at the end"});
  host_.Release();
  EXPECT_THAT(folder_.Read("other.rmf"), HasSubstr("Saved at the end"));
}

TEST_F(MarkupTest, ALinkShowsTheHandAndLeadsToItsDrawing) {
  const std::string next = folder_.Write("next.dxf", DxfBuilder().Line({0, 0}, {1, 1}).Ascii());
  AddLink(next);
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  SetCursor(arrow);
  // Beside the link, where neither the pointer nor the drawing may change.
  Click({200, 40});
  EXPECT_EQ(GetCursor(), arrow);
  Mouse(WM_MOUSEMOVE, {100, 40});
  // Any other cursor will do, but null would mean that the pointer was hidden.
  EXPECT_THAT(GetCursor(), testing::AllOf(testing::Ne(arrow), testing::NotNull()));
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), plan_);

  Click({100, 40});
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), next);
  // The name changes at once, while messages are pumped until the drawing itself has arrived:
  // next.dxf has no blocks.
  EXPECT_TRUE(host_.PumpUntil([&] { return host_.Call(L"GetBlockCount") == 0; }));
}

TEST_F(MarkupTest, ALinkReadBackFromTheRedlineFileStillLeadsToItsDrawing) {
  const std::string next = folder_.Write("next.dxf", DxfBuilder().Line({0, 0}, {1, 1}).Ascii());
  AddLink(next);
  EXPECT_EQ(host_.Call(L"SaveRedline"), 1);
  host_.Put(L"OpenWithRedline", true);
  // Another drawing goes in between, so that plan_ is really opened anew and its link comes from
  // the file and not from memory.
  EXPECT_EQ(host_.Open(folder_.Write("other.dxf", Plan().Ascii())), 0);
  EXPECT_EQ(host_.Open(plan_), 0);
  EXPECT_EQ(host_.Call(L"GetRedlineCount"), 1);

  Click({100, 40});
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), next);
}

TEST_F(MarkupTest, ALinkTakesAsLongATargetAsTheRedlineFileCanKeep) {
  // 40,004 characters, which is more than a signed 16-bit length can express but fits an unsigned
  // one.
  const std::string target = std::string(40000, 'x') + ".dxf";
  AddLink(target);
  EXPECT_EQ(host_.Call(L"SaveRedline"), 1);
  // The target is the last thing in the file.
  EXPECT_TRUE(folder_.Read("plan.rmf").ends_with(target));
}

// A host that makes the control's window before it names a drawing, and leaves SaveRedlineOnExit
// as the control starts.
class WindowFirstTest : public UserTest {
 protected:
  WindowFirstTest() : UserTest(WindowFirst()) {}

  void DrawLine() {
    Choose(ID_REDLINE_LINE);
    Click({120, 180});
    DoubleClick({160, 210});
    PutToolDown();
  }

  // Counts what is on the disk, through a second control that has no markup of its own.
  // OpenWithRedline is set before Open, because it decides whether the redline file is read along
  // with the drawing.
  static long MarkupKeptFor(const std::string& drawing) {
    ControlHost reader;
    reader.Put(L"OpenWithRedline", true);
    reader.Open(drawing);
    return reader.Call(L"GetRedlineCount");
  }
};

TEST_F(WindowFirstTest, MarkupDrawnWithTheMouseIsSavedWhenItsDrawingIsClosed) {
  // Nothing here has set the property: the control starts with it on, and the whole test rests on
  // that.
  EXPECT_TRUE(host_.Get<bool>(L"SaveRedlineOnExit"));
  DrawLine();
  const std::string other = folder_.Write("other.dxf", Plan().Ascii());
  host_.Open(other);
  EXPECT_EQ(MarkupKeptFor(plan_), 1);

  const std::string next = folder_.Write("next.dxf", Plan().Ascii());
  AddLink(next);
  Click({100, 40});
  ASSERT_EQ(host_.Get<std::string>(L"DrawingName"), next);
  EXPECT_EQ(host_.Call(L"ReDraw"), 0);
  // The one object is the link itself, saved as the click on it closed its drawing.
  EXPECT_EQ(MarkupKeptFor(other), 1);

  DrawLine();
  EXPECT_TRUE(host_.Get<bool>(L"SaveRedlineOnExit"));
  host_.Release();
  EXPECT_EQ(MarkupKeptFor(next), 1);
}

TEST_F(MarkupTest, TakesTypedPointersAndDrawsNowhereWithoutAWindow) {
  short xs[] = {20, 120, 120};
  short ys[] = {20, 20, 70};
  EXPECT_EQ(host_.Call(L"AddRedPolyLine", {3, xs, ys}), 0);
  // The middle of the second leg, which runs down from (120, 20) to (120, 70).
  EXPECT_EQ(host_.Repaint().At(120, 45), kRed);

  ControlHost hidden({.activate = false});
  hidden.Open(plan_);
  hidden.Call(L"AddRedLine", {0, 50, 99, 50});
  const CPicture before = host_.Screenshot();
  // Recolouring would draw the line again at once, but there is no window to draw in. A device
  // context asked for with a null window is that of the whole screen, so the visible control is
  // checked for stray lines.
  EXPECT_EQ(hidden.Call(L"ModifyRedLiningColor", {0, long{kBlue}}), 0);
  EXPECT_TRUE(host_.Screenshot() == before);
}

}  // namespace
}  // namespace korvo::test
