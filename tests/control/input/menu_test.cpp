/*
 * Works the control's menu, its accelerators and the dialogs behind them, and checks which
 * commands are enabled, where the menu opens and what the commands do to the view. The lists of
 * commands are added up to the exact set that a situation allows. Menus and dialogs run message
 * loops of their own, so a test acts inside callbacks: WithMenu runs one while the menu is up, and
 * the robot runs one in the dialog it was told to expect. The later tests use this to let the host
 * drop the drawing or the control at such a moment, after which the command must still return.
 */
#include "tests/control/input/user_fixture.h"
#include "tests/control/services/import_hook.h"

#include <dlgs.h>

#include <optional>

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Commands = std::vector<int>;

// Takes the first list by value and appends to that copy, so the constants stay as they are.
// Duplicates are kept, and the matcher counts them, so a command may come from one summand only.
Commands operator+(Commands first, const Commands& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Commands kAlways = {ID_PROPERTIES,   ID_HELP_CONTENTS,   ID_HELP_ABOUT,
                          ID_LINK_GO_BACK, ID_LINK_GO_FORWARD, ID_WELCOME};
const Commands kOfDrawing = {ID_DRAWING_REDRAW,  ID_DRAWING_PRINT, ID_DRAWING_INFO, ID_EDIT_LAYERS,
                             ID_EDIT_NAMED_VIEW, ID_EDIT_BLOCKS,   ID_EDIT_COPY};
// Offered together while a viewport is active. Perspective takes them all away, yet
// ID_ZOOM_PREVIOUS alone is offered without an active viewport and even without a drawing.
const Commands kOfViewport = {
    ID_EDIT_VIEW_POINT, ID_EDIT_RESTORE_VIEWPORT, ID_ZOOM_WINDOW, ID_ZOOM_EXTENTS,
    ID_ZOOM_SCALE,      ID_ZOOM_LIMITS,           ID_ZOOM_IN,     ID_ZOOM_OUT,
    ID_ZOOM_PAN,        ID_ZOOM_PREVIOUS};
// These stay enabled while one of the tools is in use, so the user can change from one to another.
const Commands kTools = {ID_REDLINE_LINE,           ID_REDLINE_POLYLINE,        ID_REDLINE_CIRCLE,
                         ID_REDLINE_CIRCULAR_CLOUD, ID_REDLINE_FREE_HAND_CLOUD, ID_REDLINE_BOX,
                         ID_REDLINE_NOTES,          ID_REDLINE_HIGHLIGHT,       ID_REDLINE_LEADER,
                         ID_REDLINE_COLOR};

void Cancel(const Dialog& dialog) {
  dialog.Click(IDCANCEL);
}

class MenuTest : public UserTest {
 protected:
  // Compares whole sets, so a command that is enabled and should not be fails the test just as a
  // missing one does. kAlways is added here, and callers name what comes on top of it.
  void ExpectEnabled(const char* situation, const Commands& expected) {
    EXPECT_THAT(EnabledCommands(), UnorderedElementsAreArray(kAlways + expected)) << situation;
  }

  // 0 stands for a separator.
  Commands HelpItems() {
    Commands items;
    WithMenu([&](HMENU menu) {
      // Help sits at position 7. When it has no items the whole submenu is left out, the menu has
      // 9 entries, and the handle is null.
      const HMENU help = GetSubMenu(menu, 7);
      EXPECT_EQ(GetMenuItemCount(menu), help != nullptr ? 10 : 9);
      // For a null menu GetMenuItemCount gives -1, so the loop does not run and the list stays
      // empty.
      for (int position = 0; position < GetMenuItemCount(help); ++position) {
        items.push_back(static_cast<int>(GetMenuItemID(help, position)));
      }
    });
    return items;
  }
};

TEST_F(MenuTest, OffersWhatTheSituationAllows) {
  const Commands viewing = kOfDrawing + Commands{ID_MEASURE_DISTANCE};
  const Commands marking = kTools + Commands{ID_REDLINE_SAVE, ID_LINK_NEW};
  ExpectEnabled("a drawing", viewing + kOfViewport + marking);
  host_.Call(L"AddRedLine", {0, 0, 9, 9});
  ExpectEnabled("markup",
                viewing + kOfViewport + marking + Commands{ID_REDLINE_EDIT, ID_REDLINE_DELETE_ALL});

  Choose(ID_REDLINE_BOX);
  ExpectEnabled("a tool", kTools + Commands{ID_REDLINE_EDIT, ID_REDLINE_DELETE});
  // Puts the box tool down; the next command would otherwise start from the situation just
  // checked.
  Mouse(WM_RBUTTONDOWN, {5, 5});
  Choose(ID_ZOOM_PAN);
  // While a band follows the mouse, the drawing, the viewport and the tools are all out of reach,
  // and the colour remains.
  ExpectEnabled("a band", {ID_REDLINE_COLOR});
  Click({5, 5});

  host_.Put(L"EnableRedlining", false);
  host_.Call(L"SetPerspectiveMode", {0, 1});
  ExpectEnabled("perspective, no redlining", viewing);
  // A click outside the client area hits no viewport and so leaves none active.
  Click({-5, -5});
  ExpectEnabled("no active viewport", kOfDrawing + Commands{ID_ZOOM_PREVIOUS});
  host_.Put(L"DrawingMode", -1);
  // The viewport commands are back, but the marking ones are not, as redlining is still switched
  // off.
  ExpectEnabled("paper space", viewing + kOfViewport);
  host_.Open(folder_.Write("empty.dxf", ""));
  ExpectEnabled("no drawing", {ID_ZOOM_PREVIOUS});
}

TEST_F(MenuTest, HasTheHelpItemsThatTheHostAllows) {
  EXPECT_THAT(HelpItems(), ElementsAre(ID_HELP_CONTENTS, 0, ID_HELP_ABOUT));
  host_.Put(L"EnableHelp", 0);
  EXPECT_THAT(HelpItems(), ElementsAre(ID_HELP_ABOUT));
  host_.Put(L"EnableAboutBox", false);
  // With both parts gone no separator may remain, and so there is no Help submenu at all.
  EXPECT_THAT(HelpItems(), ElementsAre());
  host_.Put(L"EnableHelp", 2);
  // The separator belongs between two items and is left out when one stands alone.
  EXPECT_THAT(HelpItems(), ElementsAre(ID_HELP_CONTENTS));
  host_.Put(L"EnableAboutBox", true);
  EXPECT_THAT(HelpItems(), ElementsAre(ID_HELP_CONTENTS, 0, ID_HELP_ABOUT));
}

TEST_F(MenuTest, OpensAtTheRightClickOrInTheCornerUnlessItIsSwitchedOff) {
  POINT corner{};
  // The menu's place comes in screen coordinates, while the clicks are given in those of the
  // control.
  const auto noteCorner = [&](HMENU, RECT place) {
    corner = {place.left, place.top};
    ScreenToClient(host_.Window(), &corner);
  };
  const auto rightClick = [&] { Mouse(WM_RBUTTONDOWN, {70, 40}); };
  // Windows reports F10 as a system key, even with Shift held. The key counts as held until the
  // guard goes out of scope.
  const auto shiftF10 = [&] {
    const HeldKey shift(VK_SHIFT);
    Press(VK_F10, WM_SYSKEYDOWN);
  };
  EXPECT_TRUE(WithMenu(rightClick, noteCorner));
  EXPECT_THAT(corner, IsAbout(70, 40));
  EXPECT_TRUE(WithMenu(shiftF10, noteCorner));
  EXPECT_THAT(corner, IsAbout(5, 5));

  Choose(ID_REDLINE_LINE);
  // With a tool in hand the right button puts it down and opens no menu. That also clears the way
  // for the loop, where no tool is in use.
  EXPECT_FALSE(WithMenu(rightClick, noteCorner));
  for (const wchar_t* property : {L"EnableMenu", L"EnableRightClickMenu"}) {
    host_.Put(property, 0);
    EXPECT_FALSE(WithMenu(rightClick, noteCorner) || WithMenu(shiftF10, noteCorner));
    // Switched on again, so that each property is shown to be enough by itself to keep both ways
    // shut.
    host_.Put(property, 1);
  }
}

// What the screen shows of a window's client area, row by row.
std::vector<DWORD> ScreenOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The context of the whole screen, not of the window, so the copy includes whatever covers the
  // control.
  const WindowDC screen(nullptr);
  const OwnedDC copy(CreateCompatibleDC(screen.Get()));
  BITMAPINFO format{};
  // The negative height puts the top row first, and 32 bits a pixel leave no padding between rows,
  // so the bits can be read as one run of DWORDs.
  format.bmiHeader = {
      sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const GdiObject<HBITMAP> bitmap(CreateDIBSection(copy.get(), &format, 0, &bits, nullptr, 0));
  // Declared after the bitmap, so it is undone first: a bitmap must not be deleted while it is
  // selected.
  const ScopedSelection selected(copy.get(), bitmap.get());
  BitBlt(copy.get(), 0, 0, client.right, client.bottom, screen.Get(), origin.x, origin.y, SRCCOPY);
  // GDI may still hold the copy back in its batch; the bits are valid to read after this.
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  return {pixels, pixels + client.right * client.bottom};
}

// A help viewer that holds the thread while it reports that the help file is missing, and takes
// a picture of the control meanwhile.
HWND helpOwner = nullptr;
// Empty until the viewer is called, which lets the test tell a call from none. It is a global
// because the function that fills it gets no pointer from the test.
std::optional<std::vector<DWORD>> shownWhileHelpIsUp;

BOOL WINAPI HoldingHelp(HWND, LPCSTR, UINT, ULONG_PTR) {
  shownWhileHelpIsUp = ScreenOf(helpOwner);
  return FALSE;
}

TEST_F(MenuTest, WhatTheClosedMenuCoveredIsPaintedBeforeHelpHoldsTheThread) {
  // Calls of WinHelpA end up in HoldingHelp while this object lives.
  const ImportHook help("WinHelpA", HoldingHelp);
  helpOwner = host_.Window();
  host_.Repaint();
  // Lets pending messages run out, so the picture taken next is the settled state to compare with.
  host_.Pump();
  const std::vector<DWORD> before = ScreenOf(host_.Window());
  // Help, then Contents.
  ASSERT_TRUE(ChooseFromMenu([&] { Mouse(WM_RBUTTONDOWN, {70, 40}); }, "hc"));
  ASSERT_TRUE(shownWhileHelpIsUp.has_value());
  // The two differ if the area under the closed menu is still waiting for its paint when the
  // viewer takes over the thread.
  EXPECT_TRUE(*shownWhileHelpIsUp == before);
}

TEST_F(MenuTest, AcceleratorsOpenTheirDialogsWhileThoseAreEnabled) {
  const auto pressWithControl = [&](char key) {
    const HeldKey control(VK_CONTROL);
    Press(key);
  };
  // Without Control the letter is no accelerator, so no dialog is arranged for it.
  Press('L');
  robot_.Expect("Layers", Cancel);
  pressWithControl('L');
  robot_.Expect("View Point", Cancel);
  pressWithControl('V');
  robot_.Expect("BRIX Korvo Sightbox Ver 1.0 Properties", Cancel);
  pressWithControl('T');

  Choose(ID_ZOOM_PAN);
  // The band disables the layers command, and its accelerator with it, so again no dialog is
  // expected. Opening a drawing further down still works.
  pressWithControl('L');
  const std::string other = folder_.Write("other.dxf", DxfBuilder().Line({0, 0}, {1, 1}).Ascii());
  robot_.Expect("Open", [&](const Dialog& dialog) {
    dialog.Type(edt1, other);
    dialog.Click(IDOK);
  });
  pressWithControl('O');
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), other);
  EXPECT_EQ(host_.Call(L"GetBlockCount"), 0);
  // The band went with the old drawing, and the command is available again.
  EXPECT_TRUE(IsEnabled(ID_EDIT_LAYERS));
}

TEST_F(MenuTest, ZoomCommandsChangeTheActiveView) {
  const auto shownWidth = [&](int command) {
    Choose(command);
    // Measured between two pixels just inside the edges, 397 apart, and at the start one unit of
    // the drawing covers one pixel.
    return WorldAt({398, 150}).x - WorldAt({1, 150}).x;
  };
  EXPECT_NEAR(shownWidth(ID_ZOOM_IN), 397.0 / 2, 1);
  robot_.Expect("Zoom Scale", [](const Dialog& dialog) {
    dialog.Type(IDC_ZOOM_FACTOR, "0.25");
    dialog.Click(IDOK);
  });
  // The factor applies to the present view: half of 397 divided by 0.25 is twice 397.
  EXPECT_NEAR(shownWidth(ID_ZOOM_SCALE), 397 * 2, 1);
  EXPECT_NEAR(shownWidth(ID_ZOOM_OUT), 397 * 4, 1);
  // Goes back over the one step out, from four times the width to twice.
  EXPECT_NEAR(shownWidth(ID_ZOOM_PREVIOUS), 397 * 2, 1);
  EXPECT_NEAR(shownWidth(ID_ZOOM_EXTENTS), 300, 20);
  EXPECT_NEAR(shownWidth(ID_EDIT_RESTORE_VIEWPORT), 397, 1);
}

// Zooming in goes no deeper than the view can still be measured, however often it is chosen, and
// a factor from the dialog that would go beyond leaves the view as it was.
TEST_F(MenuTest, ZoomingStopsWhereTheViewCanStillBeMeasured) {
  const auto shownWidth = [&] { return WorldAt({398, 150}).x - WorldAt({1, 150}).x; };
  robot_.Expect("Zoom Scale", [this](const Dialog& dialog) {
    // The box comes up over the dialog when OK is pressed, so it is announced from within. The
    // dialog stays open after the refusal and needs the Cancel.
    robot_.ExpectMessage("Korvo View", "Zoom Scale value must be a positive non-zero number!");
    dialog.Type(IDC_ZOOM_FACTOR, "100000000000000000");
    dialog.Click(IDOK);
    dialog.Click(IDCANCEL);
  });
  Choose(ID_ZOOM_SCALE);
  EXPECT_NEAR(shownWidth(), 397, 1);

  // Sixty halvings would bring 397 down to about 3e-16, far too little to tell the two ends apart
  // at ordinary coordinates.
  for (int step = 0; step < 60; ++step) {
    Choose(ID_ZOOM_IN);
  }
  const double width = shownWidth();
  EXPECT_GT(width, 0.0);
  // The limit must not come too early either: more than 20 halvings have to go through, to a width
  // below about 0.0004.
  EXPECT_LT(width, 397.0 / (1 << 20));
}

TEST_F(MenuTest, ADialogsHelpButtonReachesTheHostWhichMayReleaseTheControl) {
  host_.Put(L"EnableHelp", 2);
  // Releases the control from its own event, while the dialog that caused it is still open. The
  // dialog must still take the Cancel that follows.
  host_.onEvent = [&](const Event&) { host_.Release(); };
  robot_.Expect("Layers", [](const Dialog& dialog) {
    dialog.Click(IDC_HELP_BUTTON);
    Cancel(dialog);
  });
  Choose(ID_EDIT_LAYERS);
  EXPECT_THAT(Fired(kHelpEvent), ElementsAre(std::vector<long>{2}));
}

TEST_F(MenuTest, AHostMayDropTheDrawingOrTheControlUnderAnyDialog) {
  const std::string unreadable = folder_.Write("empty.dxf", "");
  // The host acts in the dialog of `caption` or, where the buttons `toInner` lead on to another
  // dialog, in that one, which is then cancelled.
  struct Closed {
    int command;
    const char* caption;
    int button;
    // Pressed in this order; the last one opens the inner dialog, and those before it prepare for
    // that, as by selecting layers.
    std::vector<int> toInner = {};
    const char* inner = nullptr;
    const char* text = nullptr;  // typed before the button is pressed
  };
  const Closed dialogs[] = {
      {ID_DRAWING_OPEN, "Open", IDCANCEL},
      {ID_DRAWING_OPEN, "Open", IDCANCEL, {IDC_FIND_FILE}, "File Search"},
      {ID_DRAWING_INFO, "Drawing Information", IDOK},
      {ID_EDIT_LAYERS, "Layers", IDOK},
      {ID_EDIT_LAYERS, "Layers", IDOK, {IDC_LAYER_SELECT_ALL, IDC_LAYER_COLOR}, "Colors"},
      {ID_EDIT_LAYERS, "Layers", IDOK, {IDC_LAYER_SELECT_ALL, IDC_LAYER_LINETYPE}, "Line Types"},
      {ID_EDIT_VIEW_POINT, "View Point", IDOK},
      {ID_EDIT_NAMED_VIEW, "Named View", IDOK},
      {ID_EDIT_NAMED_VIEW, "Named View", IDOK, {IDC_VIEW_NEW}, "New View"},
      {ID_EDIT_BLOCKS, "Blocks", IDOK},
      {ID_ZOOM_SCALE, "Zoom Scale", IDOK},
      {ID_REDLINE_COLOR, "Color", IDOK},
      {ID_PROPERTIES, "BRIX Korvo Sightbox Ver 1.0 Properties", IDOK},
      {ID_HELP_ABOUT, "About Korvo", IDOK},
      {ID_REDLINE_NOTES, "RedLine Text", IDOK},
      {ID_LINK_NEW, "Hyper Link", IDOK, {}, nullptr, "Sheet B"},
  };
  // Each dialog is gone through twice, once losing its drawing to a file that cannot be read and
  // once losing the control itself.
  for (const bool release : {false, true}) {
    for (const Closed& closed : dialogs) {
      ControlHost host;
      host.Open(plan_);
      // Kept here because the host cannot be asked for it after the release.
      const HWND window = host.Window();
      const auto drop = [&] {
        release ? host.Release() : static_cast<void>(host.Open(unreadable));
      };
      robot_.Expect(closed.caption, [&](const Dialog& dialog) {
        if (closed.inner == nullptr) {
          drop();
        } else {
          // Arranged before the buttons below are pressed, as the inner dialog opens within the
          // last of those clicks.
          robot_.Expect(closed.inner, [&](const Dialog& inner) {
            drop();
            inner.Click(IDCANCEL);
          });
        }
        for (const int button : closed.toInner) {
          dialog.Click(button);
        }
        if (closed.text != nullptr) dialog.Type(IDC_NOTE_TEXT, closed.text);
        dialog.Click(closed.button);
      });
      SendMessageA(window, WM_COMMAND, closed.command, 0);
      // The note asks for its text only when it is placed, so its dialog opens in this click.
      // Where the dialog has already run, the click goes to a control without a drawing, or to a
      // window that no longer exists and fails harmlessly.
      SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(window, WM_LBUTTONUP, 0, 0);
      host.Pump();
      // A released control must have lost its window; otherwise the call must report that no
      // drawing is there.
      EXPECT_TRUE(release ? !IsWindow(window) : host.Call(L"GetLayerCount") == -123)
          << closed.caption << " " << (closed.inner != nullptr ? closed.inner : "");
    }
  }
}

TEST_F(MenuTest, AHostMayDropTheDrawingOrTheControlUnderTheMenu) {
  WithMenu([&](HMENU) {
    // The drawing is replaced twice under the open menu, first by one that loads and then by one
    // that does not.
    EXPECT_EQ(host_.Open(plan_), 0);
    host_.Open(folder_.Write("empty.dxf", ""));
  });
  // A tool is chosen with no drawing left, which must do no harm.
  Choose(ID_REDLINE_LINE);
  EXPECT_EQ(host_.Call(L"GetLayerCount"), -123);

  // Read beforehand, because the host has given up the control by the time the handle is checked.
  const HWND window = host_.Window();
  WithMenu([&](HMENU) { host_.Release(); });
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace korvo::test
