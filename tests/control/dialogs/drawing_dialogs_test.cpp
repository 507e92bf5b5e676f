// Blocks, Drawing Information, About, the dialogs of markup, and what holds for all dialogs.

#include "tests/control/dialogs/dialog_fixture.h"

namespace korvo::test {
namespace {

using DrawingDialogs = DialogTest;

TEST_F(DrawingDialogs, BlocksAreHiddenAndShown) {
  const auto shows = [this](ColorRef color) { return host_.Screenshot().Count(color) > 100; };
  const auto pressThen = [](int button, int end) {
    return [=](const Dialog& blocks) {
      blocks.Click(button);
      blocks.Click(end);
    };
  };
  Run(ID_EDIT_BLOCKS, "Blocks", [](const Dialog& blocks) {
    // Only this click may have a lasting effect, hiding DOOR, the red block in the first row. The
    // click and the space on the second row and the page down after them must leave WINDOW shown.
    blocks.ClickRow(IDC_BLOCK_LIST, 0, 10);
    blocks.ClickRow(IDC_BLOCK_LIST, 1, 30);
    blocks.PressKey(IDC_BLOCK_LIST, VK_SPACE);
    blocks.PressKey(IDC_BLOCK_LIST, VK_NEXT);
    blocks.Click(IDOK);
  });
  EXPECT_FALSE(shows(kRed));
  EXPECT_TRUE(shows(kBlue));

  Run(ID_EDIT_BLOCKS, "Blocks", pressThen(IDC_BLOCKS_HIDE_ALL, IDCANCEL));
  // Repaint forces a new picture, so that the blue seen after Cancel is not just what was left on
  // the screen.
  EXPECT_GT(host_.Repaint().Count(kBlue), 100);
  Run(ID_EDIT_BLOCKS, "Blocks", pressThen(IDC_BLOCKS_HIDE_ALL, IDOK));
  EXPECT_FALSE(shows(kBlue));
  Run(ID_EDIT_BLOCKS, "Blocks", pressThen(IDC_BLOCKS_SHOW_ALL, IDOK));
  EXPECT_TRUE(shows(kRed) && shows(kBlue));
}

TEST_F(DrawingDialogs, InformationTellsOfTheFileAndItsTables) {
  std::string contents = Plan().Ascii();
  // Padding to a known length fixes the size to expect. 20,480 bytes read as 20.48KB, so a
  // kilobyte here is 1000 bytes; by 1024 it would be 20.
  contents.resize(20'480, '\n');
  const std::string path = folder_.Write("padded.dxf", contents);
  host_.Open(path);
  Run(ID_DRAWING_INFO, "Drawing Information", [&](const Dialog& info) {
    // The counts and extents follow from Plan: DOOR lies at y 4 and WINDOW at y 16, both from x 2
    // to 18.
    const std::pair<int, std::string> fields[] = {
        {IDC_INFO_NAME, path},  {IDC_INFO_SIZE, "20.48KB"}, {IDC_INFO_BLOCKS, "2"},
        {IDC_INFO_LAYERS, "4"}, {IDC_INFO_LINETYPES, "4"},  {IDC_INFO_MIN_X, "2"},
        {IDC_INFO_MIN_Y, "4"},  {IDC_INFO_MAX_X, "18"},     {IDC_INFO_MAX_Y, "16"},
    };
    for (const auto& [id, text] : fields) {
      EXPECT_EQ(info.TextOf(id), text);
    }
    EXPECT_THAT(info.TextOf(IDC_INFO_DATE),
                ::testing::MatchesRegex(R"(\d\d/\d\d/\d\d\d\d  \d\d:\d\d:\d\d)"));
    info.Click(IDOK);
  });

  // If the file cannot be deleted it is renamed. Either way nothing is left at the path, and the
  // dialog must still open, with an empty size, for a drawing that is already loaded.
  ASSERT_TRUE(DeleteFileA(path.c_str()) || MoveFileA(path.c_str(), (path + ".gone").c_str()));
  Run(ID_DRAWING_INFO, "Drawing Information", [](const Dialog& info) {
    EXPECT_EQ(info.TextOf(IDC_INFO_SIZE), "");
    info.Click(IDOK);
  });
}

TEST_F(DrawingDialogs, AboutOpensFromAScriptAndFromTheMenu) {
  // The robot has to know its script beforehand, because AboutBox returns only when the dialog has
  // closed.
  robot_.Expect("About Korvo", Press(IDOK));
  EXPECT_EQ(host_.Automation().Call(L"AboutBox").status, S_OK);
  Run(ID_HELP_ABOUT, "About Korvo", Press(IDOK));
}

TEST_F(DrawingDialogs, ANoteIsEditedWithItsTextFontAndJustification) {
  robot_.Expect("RedLine Text", [&](const Dialog& note) {
    EXPECT_EQ(note.TextOf(IDC_NOTE_JUSTIFICATION), "Left");
    note.Type(IDC_NOTE_TEXT, "Check");
    // Selects the whole text, so that the cut takes all of "Check" and the two pastes leave
    // "CheckCheck".
    note.Item(IDC_NOTE_TEXT).Send(EM_SETSEL, 0, -1);
    for (const int button : {ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_PASTE}) {
      note.Click(button);
    }
    note.PressKey(IDC_NOTE_JUSTIFICATION, VK_DOWN);
    ClickInto(note, IDC_NOTE_FONT, "Font", Press(IDOK));
    note.Click(IDOK);
  });
  // The command only picks the tool, and the dialog comes with the drag that frames the note. Run
  // does not fit here, since it expects a dialog from the command itself.
  Command(ID_REDLINE_NOTES);
  Drag({50, 100}, {350, 160});

  const auto reopen = [&](int end) {
    robot_.Expect("RedLine Text", [end](const Dialog& note) {
      EXPECT_EQ(note.TextOf(IDC_NOTE_TEXT), "CheckCheck");
      EXPECT_EQ(note.TextOf(IDC_NOTE_JUSTIFICATION), "Right");
      // The edit box must have the font chosen for the note, not the one that the rest of the
      // dialog uses.
      EXPECT_NE(note.Item(IDC_NOTE_TEXT).Send(WM_GETFONT), note.Send(WM_GETFONT));
      Enter(IDC_NOTE_TEXT, "changed", end)(note);
    });
    SendMessageA(host_.Window(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(200, 130));
  };
  Command(ID_REDLINE_EDIT);
  // A press and release in one place, the middle of the frame dragged above, picks the note.
  Drag({200, 130}, {200, 130});
  // The first round types a new text and cancels. The second finds "CheckCheck" again, which shows
  // that nothing of it was kept.
  reopen(IDCANCEL);
  reopen(IDOK);
}

TEST_F(DrawingDialogs, AHyperlinkShowsItsTextOnlyAfterOk) {
  // The plan has a red line of its own, so a link can only be told by red beyond this count.
  const int redBefore = host_.Repaint().Count(kRed);
  for (const int end : {IDCANCEL, IDOK}) {
    robot_.Expect("Hyper Link", [end](const Dialog& link) {
      link.Type(IDC_NOTE_TEXT, "Detail A");
      Enter(IDC_LINK_LOCATION, "http://example.com/a.dwg", end)(link);
    });
    Command(ID_LINK_NEW);
    Drag({50, 100}, {350, 160});
    SendMessageA(host_.Window(), WM_RBUTTONDOWN, MK_RBUTTON, 0);
    EXPECT_EQ(host_.Repaint().Count(kRed) > redBefore, end == IDOK);
  }
}

// As the Named View dialog refuses a view without a name.
TEST_F(DrawingDialogs, AHyperlinkWithoutTextIsRefused) {
  robot_.Expect("Hyper Link", [this](const Dialog& link) {
    link.Type(IDC_LINK_LOCATION, "b.dwg");
    for (const char* blank : {"", "   "}) {
      // The message box appears while the click on OK is still being handled, so it has to be
      // expected before Enter runs.
      robot_.ExpectMessage("Korvo", "Invalid Link Text");
      Enter(IDC_NOTE_TEXT, blank)(link);
      EXPECT_TRUE(IsWindowVisible(link.Handle()));
    }
    Enter(IDC_NOTE_TEXT, "Sheet B")(link);
  });
  Command(ID_LINK_NEW);
  Drag({50, 100}, {350, 160});
  // Exactly one, so the two refused attempts have left nothing behind.
  EXPECT_EQ(host_.Call(L"GetRedlineCount"), 1);
}

// Windows' own dialog, over the middle of the control wherever that is, and ready for the keys.
TEST_F(DrawingDialogs, TheMarkupColourDialogOpensOverTheControlWithTheFocus) {
  ControlHost large({.size = {900, 700}});
  // The fixture's constructor has already written plan.dxf, so it can be opened here again.
  large.Open(folder_.PathOf("plan.dxf"));
  const HWND frame = large.Container().Window();
  // Away from its first place, so that a dialog put at a fixed spot would not pass for one centred
  // on the control.
  SetWindowPos(frame, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  robot_.Expect("Color", [&](const Dialog& colors) {
    RECT control{};
    RECT dialog{};
    GetWindowRect(large.Window(), &control);
    GetWindowRect(colors.Handle(), &dialog);
    EXPECT_NEAR((dialog.left + dialog.right) / 2, (control.left + control.right) / 2, 1);
    EXPECT_NEAR((dialog.top + dialog.bottom) / 2, (control.top + control.bottom) / 2, 1);
    EXPECT_EQ(GetWindow(colors.Handle(), GW_OWNER), frame);
    PressOnKeyboard(colors, VK_ESCAPE);
  });
  // Sent directly, because Run and Command speak to the fixture's own host and not to this one.
  SendMessageA(large.Window(), WM_COMMAND, ID_REDLINE_COLOR, 0);
}

struct Opening {
  int command;
  const char* caption;
  WORD endingKey = VK_ESCAPE;  // Named View has no Cancel
};

class AnyDialog : public DialogTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(AnyDialog, OutlivesTheHostsHoldOnTheControl) {
  Run(GetParam().command, GetParam().caption, [&](const Dialog& dialog) {
    // The named file does not exist, so the repaint has the control deal with a failed drawing
    // under the open dialog before the host lets go of it.
    host_.Put(L"DrawingName", folder_.PathOf("missing.dwg"));
    host_.Repaint();
    host_.Release();
    // Paints the dialog and its children at once, while the host no longer holds the control.
    // Whatever they draw from has to be kept alive by the dialog itself.
    RedrawWindow(dialog.Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    dialog.Click(IDOK);
  });
}

TEST_P(AnyDialog, EndsWithTheHostsWindow) {
  Run(GetParam().command, GetParam().caption, [&](const Dialog&) {
    // The frame is fetched first, while the host still has the control. No button is pressed, so
    // the dialog has to end because its owner goes, and Run has to return all the same.
    const HWND frame = host_.Container().Window();
    host_.Release();
    DestroyWindow(frame);
  });
}

TEST_P(AnyDialog, TakesTheKeyboard) {
  const WORD key = GetParam().endingKey;
  Run(GetParam().command, GetParam().caption,
      [key](const Dialog& dialog) { PressOnKeyboard(dialog, key); });
}

// Each of the three tests above runs once for every row. A new dialog needs only a row here, with
// the key that closes it if that is not Escape.
INSTANTIATE_TEST_SUITE_P(Commands, AnyDialog,
                         ::testing::Values(Opening{ID_EDIT_LAYERS, "Layers"},
                                           Opening{ID_EDIT_BLOCKS, "Blocks"},
                                           Opening{ID_EDIT_VIEW_POINT, "View Point"},
                                           Opening{ID_EDIT_NAMED_VIEW, "Named View", VK_RETURN},
                                           Opening{ID_ZOOM_SCALE, "Zoom Scale"},
                                           Opening{ID_DRAWING_INFO, "Drawing Information"},
                                           Opening{ID_PROPERTIES, kPropertySheet}));

}  // namespace
}  // namespace korvo::test
