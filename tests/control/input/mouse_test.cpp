/*
 * Sends mouse messages to a hosted control and checks the events it fires, the pixels it shows and
 * the coordinates it maps. A test picks a mode by a command or an automation call, drags or
 * clicks, and compares the outcome with the plan, where world y is 299 minus pixel y. DragTest
 * puts one table of modes through releases outside the window and through drags given up halfway.
 * Dialogs come up from inside the release, so their answers are handed to the robot before the
 * drag.
 */
#include "tests/control/input/user_fixture.h"

#include <olectl.h>

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Arguments = std::vector<long>;

using MouseTest = UserTest;

// The events must come in exactly this order. Shift and Alt make the second argument 1 + 4 = 5,
// the held middle button makes the first argument of the move 16, and -3 shows that a position
// left of the window keeps its sign. The left press picks a point as well; the right one does not.
TEST_F(MouseTest, ReportsEveryButtonAndMoveWithTheKeysHeld) {
  host_.Put(L"EnableMenu", 0);
  Mouse(WM_MOUSEMOVE, {-3, 4}, MK_MBUTTON);
  {
    const HeldKey shift(VK_SHIFT);
    const HeldKey alt(VK_MENU);
    SendMessageA(host_.Window(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 20));
  }
  Mouse(WM_LBUTTONUP, {11, 21});
  Mouse(WM_RBUTTONDOWN, {12, 22});
  Mouse(WM_RBUTTONUP, {13, 23});
  EXPECT_THAT(
      host_.events,
      ElementsAre(Event{DISPID_MOUSEMOVE, {16, 0, -3, 4}}, Event{DISPID_MOUSEDOWN, {1, 5, 10, 20}},
                  Event{kSelectPointEvent, {0, 10, 20}}, Event{DISPID_MOUSEUP, {1, 0, 11, 21}},
                  Event{DISPID_MOUSEDOWN, {2, 0, 12, 22}}, Event{DISPID_MOUSEUP, {2, 0, 13, 23}}));
}

TEST_F(MouseTest, PicksNoViewportWithoutADrawingAndNothingInDesignMode) {
  host_.Open(folder_.Write("empty.dxf", ""));
  Click({10, 20});
  EXPECT_THAT(Fired(kSelectPointEvent), ElementsAre(Arguments{-1, 10, 20}));

  ControlHost designer({.userMode = false});
  SendMessageA(designer.Window(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 20));
  EXPECT_THAT(designer.events, ElementsAre(Event{DISPID_MOUSEDOWN, {1, 0, 10, 20}}));
}

TEST_F(MouseTest, AClickMovesTheFrameToItsViewport) {
  DxfBuilder dxf;
  // Codes 11 and 21 give the first viewport the upper right corner (0.5, 1), the left half of the
  // window; 10 and 20 start the second at (0.5, 0), the right half. With 400 pixels across, x =
  // 300 falls into the second, which is number 1.
  dxf.ActiveViewport({0, 0}, 10).With({{11, 0.5}, {21, 1.0}});
  dxf.ActiveViewport({0, 0}, 10).With({{10, 0.5}, {20, 0.0}}).Line({0, 0}, {1, 1});
  host_.Open(folder_.Write("tiles.dxf", dxf.Ascii()));
  const CPicture before = host_.Repaint();

  Click({300, 100});
  EXPECT_THAT(Fired(kSelectPointEvent), ElementsAre(Arguments{1, 300, 100}));
  EXPECT_EQ(host_.Call(L"GetActiveVPort"), 1);
  const CPicture after = host_.Screenshot();
  EXPECT_FALSE(after == before);
  EXPECT_TRUE(after == host_.Repaint());
}

TEST_F(MouseTest, ZoomsToAWindowOnceAndNotToOneWithoutArea) {
  Choose(ID_ZOOM_WINDOW);
  // This drag has no width, so nothing is zoomed, yet it uses the command up: the full-sized drag
  // after it leaves the view as it was.
  Drag({100, 50}, {100, 125});
  Drag({100, 50}, {200, 125});
  EXPECT_THAT(WorldAt({1, 1}), IsAbout(1, 298));

  Choose(ID_ZOOM_WINDOW);
  Mouse(WM_LBUTTONUP, {5, 5});  // of the click that chose the command
  SendMessageA(host_.Window(), WM_SETCURSOR, 0, HTCLIENT);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
  // Dragged from the lower right corner to the upper left. The window of 100 by 75 pixels has the
  // shape of the control and fills it at four times the scale: world x runs from 100 to 200, and y
  // from 299 - 125 = 174 to 249.
  Drag({200, 125}, {100, 50});
  EXPECT_THAT(WorldAt({1, 1}), IsAbout(100, 250));
  EXPECT_THAT(WorldAt({398, 298}), IsAbout(200, 175));
  EXPECT_EQ(Fired(kSelectPointEvent).back(), (Arguments{0, 200, 125}));
}

TEST_F(MouseTest, PansTheDrawingAlongWithThePointer) {
  // Pixel row 99 is world y = 200, where the blue line runs. The drag moves by (-30, 40), so what
  // was at (60, 99) turns up at (30, 139).
  ASSERT_EQ(host_.Screenshot().At(60, 99), kBlue);
  Choose(ID_ZOOM_PAN);
  Drag({100, 100}, {70, 140});
  EXPECT_EQ(host_.Screenshot().At(30, 139), kBlue);
  EXPECT_EQ(host_.Screenshot().At(60, 99), kWhite);
}

TEST_F(MouseTest, MeasuresAlongABand) {
  host_.Put(L"Units", 1);
  Choose(ID_MEASURE_DISTANCE);
  // The sides are 30 and 40, so the length is 50; with Units at 1 it is written with an exponent.
  robot_.ExpectMessage("Distance", "Distance Measured = 5.000000E+01");
  Drag({100, 100}, {130, 140});
  EXPECT_TRUE(IsEnabled(ID_MEASURE_DISTANCE));

  Choose(ID_MEASURE_DISTANCE);
  // Changed while the command waits for its drag, so the end of the band brings a message instead
  // of a distance.
  host_.Put(L"DrawingMode", 0);
  robot_.ExpectMessage("Distance", "Invalid viewPort specified");
  Drag({100, 100}, {130, 140});
}

TEST_F(MouseTest, ABandLeavesNoPixelBehindHoweverItEnds) {
  const CPicture plain = host_.Repaint();
  const std::function<void()> endings[] = {
      [&] { SendMessageA(host_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(333, 44)); },
      [&] { host_.Call(L"StartEntitySelection", {16}); },
  };
  for (const auto& end : endings) {
    for (const int kind : {1, 2}) {
      host_.Call(L"StartRubberBand", {kind});
      Mouse(WM_LBUTTONDOWN, {60, 60});
      Mouse(WM_MOUSEMOVE, {20, 250});
      // Painted in the middle of the drag: the next move must still take the band that ended at
      // (20, 250) away whole.
      host_.Repaint();
      Mouse(WM_MOUSEMOVE, {160, 160});
      // The line runs from (60, 60) to (160, 160) and so through (110, 110); the right side of the
      // box passes (160, 110). Each pixel is black for one kind and white for the other.
      EXPECT_EQ(host_.Screenshot().At(110, 110), kind == 1 ? kBlack : kWhite);
      EXPECT_EQ(host_.Screenshot().At(160, 110), kind == 2 ? kBlack : kWhite);
      end();
      EXPECT_TRUE(host_.Screenshot() == plain);
    }
  }
}

TEST_F(MouseTest, SelectsEntitiesOrInsertsUntilItIsStopped) {
  const auto clickAround = [&] {
    host_.events.clear();
    // The first point is on the line, entity 0, the second on empty paper, and the third on the
    // right edge of the circle, which belongs to the insert, entity 1. The empty spot fires
    // nothing.
    for (const Point point : {Point{100, 100}, {20, 20}, {330, 200}}) {
      Click(point);
    }
    return Fired(kSelectEntityEvent);
  };
  // A kind of 2 is refused, and so there is no selection to stop either.
  EXPECT_EQ(host_.Call(L"StartEntitySelection", {2}), -123);
  EXPECT_EQ(host_.Call(L"StopEntitySelection"), -123);

  EXPECT_EQ(host_.Call(L"StartEntitySelection", {16}), 0);
  EXPECT_THAT(clickAround(), ElementsAre(Arguments{0}, Arguments{1}));
  EXPECT_THAT(Fired(kSelectPointEvent), IsEmpty());
  // Kind 1 takes the insert and passes over the line; the insert keeps the number that it has
  // under kind 16.
  EXPECT_EQ(host_.Call(L"StartEntitySelection", {1}), 0);
  EXPECT_THAT(clickAround(), ElementsAre(Arguments{1}));
  EXPECT_EQ(host_.Call(L"StopEntitySelection"), 0);
  EXPECT_THAT(clickAround(), IsEmpty());

  host_.Call(L"StartEntitySelection", {16});
  host_.Open(plan_);
  EXPECT_THAT(clickAround(), IsEmpty());

  host_.Call(L"StartEntitySelection", {16});
  // The control goes away inside its own event, so the two clicks that follow report nothing.
  host_.onEvent = [&](const Event& event) {
    if (event.id == kSelectEntityEvent) host_.Release();
  };
  EXPECT_THAT(clickAround(), ElementsAre(Arguments{0}));
}

// A drawing that is all on the paper opens there, and a click picks what the sheet shows: the
// sheet of 12 by 9 units is 33.1 pixels to the unit, with its lower-left corner at (1, 299).
TEST_F(MouseTest, OnTheSheetAClickPicksWhatItShows) {
  DxfBuilder sheet;
  sheet.Line({0, 4.5}, {12, 4.5}).InPaperSpace().Line({6, 0}, {6, 9}).InPaperSpace();
  ASSERT_EQ(host_.Open(folder_.Write("sheet.dxf", sheet.Ascii())), 0);
  ASSERT_EQ(host_.Get<short>(L"DrawingMode"), -1);
  EXPECT_EQ(host_.Call(L"StartEntitySelection", {16}), 0);
  // The first line lies about 299 - 4.5 * 33.1 = 150 pixels down, the second about 1 + 6 * 33.1 =
  // 200 across; (100, 60) is on neither.
  for (const Point point : {Point{100, 150}, {200, 60}, {100, 60}}) {
    Click(point);
  }
  EXPECT_THAT(Fired(kSelectEntityEvent), ElementsAre(Arguments{0}, Arguments{1}));
}

TEST_F(MouseTest, DragsTheWindowOfANewNamedView) {
  robot_.Expect("Named View", [&](const Dialog& views) {
    robot_.Expect("New View", [](const Dialog& dialog) {
      dialog.Type(IDC_VIEW_NAME, "corner");
      dialog.Click(IDC_SPECIFY_WINDOW);
    });
    views.Click(IDC_VIEW_NEW);
  });
  Choose(ID_EDIT_NAMED_VIEW);

  // Specifying the window closed both dialogs to leave the drawing free for the drag; the release
  // brings them back.
  robot_.Expect("New View", [](const Dialog& dialog) { dialog.Click(IDOK); });
  robot_.Expect("Named View", [](const Dialog& dialog) { dialog.Click(IDOK); });
  Drag({100, 50}, {200, 125});
  EXPECT_EQ(host_.Call(L"DisplayNamedView", {0, "corner"}), 0);
  host_.Repaint();
  EXPECT_THAT(WorldAt({1, 1}), IsAbout(100, 250));
}

// Every drag that a mode makes, with the dialogs that its end brings up.
struct DragMode {
  const char* name;
  std::function<void()> enter;
  std::function<void()> expectEnd;    // the dialogs that the release brings up
  std::function<void()> expectClick;  // and those of a click afterwards
};

class DragTest : public UserTest {
 protected:
  // The closures hold the fixture by pointer, so the list must not outlive the test. Nothing is
  // entered or expected until one of them is called.
  std::vector<DragMode> Modes() {
    const auto command = [this](int id) { return [this, id] { Choose(id); }; };
    const auto band = [this](int kind) {
      return [this, kind] { host_.Call(L"StartRubberBand", {kind}); };
    };
    const auto nothing = [] {};
    // The note and hyperlink modes stay on after their dialog is cancelled, so a later click
    // brings the same dialog up again.
    const auto cancel = [this](const char* caption) {
      return [this, caption] {
        robot_.Expect(caption, [](const Dialog& dialog) { dialog.Click(IDCANCEL); });
      };
    };
    return {
        {"zoom window", command(ID_ZOOM_WINDOW), nothing, nothing},
        {"pan", command(ID_ZOOM_PAN), nothing, nothing},
        {"copy", command(ID_EDIT_COPY), nothing, nothing},
        {"measure", command(ID_MEASURE_DISTANCE),
         [this] {
           robot_.Expect("Distance", [](const Dialog& box) { EndDialog(box.Handle(), IDOK); });
         },
         nothing},
        {"named view window",
         [this] {
           robot_.Expect("Named View", [this](const Dialog& views) {
             robot_.Expect("New View", [](const Dialog& dialog) {
               dialog.Type(IDC_VIEW_NAME, "corner");
               dialog.Click(IDC_SPECIFY_WINDOW);
             });
             views.Click(IDC_VIEW_NEW);
           });
           Choose(ID_EDIT_NAMED_VIEW);
         },
         [this] {
           robot_.Expect("New View", [](const Dialog& dialog) { dialog.Click(IDCANCEL); });
           robot_.Expect("Named View", [](const Dialog& dialog) { dialog.Click(IDOK); });
         },
         nothing},
        {"line band", band(1), nothing, nothing},
        {"box band", band(2), nothing, nothing},
        {"note", command(ID_REDLINE_NOTES), cancel("RedLine Text"), cancel("RedLine Text")},
        {"hyperlink area", command(ID_LINK_NEW), cancel("Hyper Link"), cancel("Hyper Link")},
        {"move of a selected box",
         [this] {
           // The left side of this box is x = 60 from y = 60 to 140, which holds the point where
           // PressAndDrag presses.
           host_.Call(L"AddRedBox", {60, 60, 140, 140});
           Choose(ID_REDLINE_EDIT);
         },
         nothing, nothing},
    };
  }

  // A press on (60, 100), on the left side of the box that one mode moves.
  void PressAndDrag(Point to) {
    // Pointer drops what falls outside the window unless the control holds the mouse, so a target
    // outside arrives only if the press captured it.
    Pointer(WM_MOUSEMOVE, {60, 100});
    Pointer(WM_LBUTTONDOWN, {60, 100}, MK_LBUTTON);
    Pointer(WM_MOUSEMOVE, {150, 130}, MK_LBUTTON);
    Pointer(WM_MOUSEMOVE, to, MK_LBUTTON);
  }
};

// Back inside, nothing follows the pointer, and a click does what a click does after a drag.
TEST_F(DragTest, ADragReleasedOutsideTheWindowEndsThere) {
  for (const DragMode& mode : Modes()) {
    host_.Open(plan_);
    mode.enter();
    PressAndDrag({450, 350});
    EXPECT_EQ(GetCapture(), host_.Window()) << mode.name;
    mode.expectEnd();
    Pointer(WM_LBUTTONUP, {460, 360});
    EXPECT_EQ(GetCapture(), nullptr) << mode.name;

    Pointer(WM_MOUSEMOVE, {200, 150});
    // Taken after the first move back inside; if the second move changes the picture, the drag is
    // still alive.
    const CPicture back = host_.Screenshot();
    Pointer(WM_MOUSEMOVE, {250, 200});
    EXPECT_TRUE(host_.Screenshot() == back) << mode.name;
    mode.expectClick();
    Click({250, 200});
    EXPECT_TRUE(host_.Screenshot() == back) << mode.name;
    EXPECT_TRUE(host_.Screenshot() == host_.Repaint()) << mode.name;
  }
}

TEST_F(DragTest, LosingTheMouseOrEscGivesTheDragUp) {
  const HWND other =
      CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const std::function<void()> losses[] = {
      [&] { SetCapture(other); },
      [&] { Press(VK_ESCAPE); },
  };
  for (const auto& lose : losses) {
    for (const DragMode& mode : Modes()) {
      if (std::string_view(mode.name).starts_with("move")) continue;  // it has no rubber image
      host_.Open(plan_);
      mode.enter();
      const CPicture plain = host_.Repaint();
      PressAndDrag({160, 160});
      // Were the rubber image missing here, finding the plain picture again after the loss would
      // prove nothing.
      EXPECT_FALSE(host_.Screenshot() == plain) << mode.name;
      lose();
      ReleaseCapture();
      EXPECT_TRUE(host_.Screenshot() == plain) << mode.name;
      // The button still counts as held, yet neither this move nor the release may take the drag
      // up again, bring up a dialog or leave markup.
      Pointer(WM_MOUSEMOVE, {200, 200}, MK_LBUTTON);
      Pointer(WM_LBUTTONUP, {200, 200});
      EXPECT_TRUE(host_.Screenshot() == plain) << mode.name;
      EXPECT_EQ(host_.Call(L"GetRedlineCount"), 0) << mode.name;
    }
  }
  DestroyWindow(other);
}

// Each mode meets a host that, in the first event of one kind, drops the drawing or the control.
TEST_F(MouseTest, SurvivesWhateverAHostDoesInAnEvent) {
  const std::string unreadable = folder_.Write("empty.dxf", "");
  const std::function<void(ControlHost&)> deeds[] = {
      [&](ControlHost& host) { host.Open(unreadable); },
      [&](ControlHost& host) { host.Release(); },
  };
  const std::pair<int, DISPID> cases[] = {
      {ID_ZOOM_WINDOW, DISPID_MOUSEDOWN},
      {ID_ZOOM_WINDOW, kSelectPointEvent},
      {ID_ZOOM_PAN, DISPID_MOUSEMOVE},
      {ID_ZOOM_PAN, DISPID_MOUSEUP},
      {ID_REDLINE_LINE, DISPID_MOUSEDOWN},
      {ID_REDLINE_LINE, DISPID_MOUSEMOVE},
      {ID_REDLINE_EDIT, kSelectedRedLiningEvent},
      {ID_REDLINE_EDIT, DISPID_MOUSEUP},
      {ID_EDIT_COPY, DISPID_MOUSEUP},
      {ID_MEASURE_DISTANCE, DISPID_MOUSEUP},
  };
  for (const auto& deed : deeds) {
    for (const auto& [command, trigger] : cases) {
      ControlHost host;
      host.Open(plan_);
      // Covers (50, 50), where the press falls, so that the edit command has something to select.
      host.Call(L"AddRedHighlight", {0, 0, 99, 99});
      const HWND window = host.Window();
      SendMessageA(window, WM_COMMAND, command, 0);
      // The distance is told only to a host that still holds the control.
      if (command == ID_MEASURE_DISTANCE && &deed == &deeds[0]) {
        robot_.Expect("Distance", [](const Dialog& box) { EndDialog(box.Handle(), IDOK); });
      }
      bool done = false;
      host.onEvent = [&](const Event& event) {
        // The id is tested first, so the trigger alone sets the flag; it is set before the deed
        // runs, which keeps a second such event from repeating it.
        if (event.id == trigger && !std::exchange(done, true)) deed(host);
      };
      SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
      SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 90));
      SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(90, 90));
      // A case whose trigger did not fire would otherwise pass without having tested anything.
      EXPECT_TRUE(done) << command << ", " << trigger;
    }
  }
}

}  // namespace
}  // namespace korvo::test
