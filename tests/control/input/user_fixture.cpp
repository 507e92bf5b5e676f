/*
 * Gives tests a control that shows the plan and a simulated user to work it. Mouse, Press and
 * Choose send a message and then pump, so that posted work has run before a test looks; the longer
 * gestures are built from them. A popup menu keeps its thread in a loop of its own until it
 * closes, so a timer callback looks at it and then dismisses it or types into it. The constructor
 * points the redline folders at the temporary one before it opens the plan, and the destructor
 * undoes that.
 */
#include "tests/control/input/user_fixture.h"

#include <algorithm>
#include <utility>

namespace korvo::test {
namespace {

// Waits on a timer for a menu of this thread to show.
struct MenuWatch {
  // Runs from the menu's own message loop, while the call that opened the menu is still blocked.
  // The exchange stands last in the condition, so seen is set by the first tick that finds a
  // visible menu, and later ticks return at once.
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR self, DWORD) {
    auto& watch = *reinterpret_cast<MenuWatch*>(self);
    const HWND window = FindWindowA("#32768", nullptr);
    if (window == nullptr || !IsWindowVisible(window) || std::exchange(watch.seen, true)) return;
    RECT place{};
    GetWindowRect(window, &place);
    watch.look(reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)), place);
    if (watch.keys.empty()) {
      EndMenu();
      return;
    }
    // Posted, not sent, so the menu takes the keys after this callback has returned.
    for (const char key : watch.keys) {
      PostMessageA(window, WM_CHAR, static_cast<WPARAM>(key), 0);
    }
  }

  std::function<void(HMENU, RECT)> look;
  std::string keys;  // typed into the menu rather than dismissing it
  bool seen = false;
};

// Runs `open` while the watch waits for the menu that it brings up.
bool WatchMenu(HWND clock, const std::function<void()>& open, MenuWatch watch) {
  // The address of the watch is the timer's id and so reaches OnTimer as its third argument; the
  // watch must stay in place until the timer is killed.
  const auto timer = reinterpret_cast<UINT_PTR>(&watch);
  SetTimer(clock, timer, USER_TIMER_MINIMUM, MenuWatch::OnTimer);
  open();
  KillTimer(clock, timer);
  return watch.seen;
}

void CollectEnabled(HWND owner, HMENU popup, std::vector<int>& commands) {
  // A submenu has not been opened, so its owner is first asked to set the state of the items, as
  // it would be before the menu shows.
  SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
  for (int position = 0; position < GetMenuItemCount(popup); ++position) {
    if (const HMENU submenu = GetSubMenu(popup, position)) {
      CollectEnabled(owner, submenu, commands);
    } else if ((GetMenuState(popup, position, MF_BYPOSITION) & (MF_GRAYED | MF_SEPARATOR)) == 0) {
      commands.push_back(static_cast<int>(GetMenuItemID(popup, position)));
    }
  }
}

void SetRedlineFolders(const char* folder) {
  // A null folder deletes the entries.
  WriteProfileStringA("Korvo", "RMGDIR", folder);
  WriteProfileStringA("KorvoFarlook32", "RMGSAVEDIR", folder);
}

}  // namespace

DxfBuilder Plan() {
  DxfBuilder dxf;
  // The view spans x from 199.5 - 198.5 = 1 to 398 and y from 1 to 298, which makes one unit one
  // pixel inside the control's edge.
  dxf.ActiveViewport({199.5, 149.5}, 297, 397.0 / 297).Layer("0", 5);
  dxf.BeginBlock("SPARE").EndBlock().BeginBlock("POST").Circle({0, 0}, 30).EndBlock();
  dxf.Line({50, 200}, {350, 200}).Insert("POST", {300, 100});
  return dxf;
}

void HeldKey::SetDown(bool down) const {
  BYTE keys[256];
  GetKeyboardState(keys);
  // 0x80 is the bit for a key that is down; 0 clears the toggle bit as well.
  keys[key_] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

HostOptions WindowFirst() {
  return {.load = [](IOleObject& control) {
    Query<IPersistStreamInit>(&control)->InitNew();
    DispatchClient(Query<IDispatch>(&control)).Put(L"SaveRedlineOnExit", true);
  }};
}

UserTest::UserTest(const HostOptions& options) : host_(options) {
  SetRedlineFolders(folder_.Path().c_str());
  SetCursorPos(1000, 700);  // the real pointer stays out of the way
  EXPECT_EQ(host_.Open(plan_), 0);
  host_.events.clear();
}

UserTest::~UserTest() {
  SetRedlineFolders(nullptr);
}

void UserTest::Mouse(UINT message, Point point, WPARAM keys) {
  SendMessageA(host_.Window(), message, keys, MAKELPARAM(point.x, point.y));
  host_.Pump();
}

void UserTest::Pointer(UINT message, Point point, WPARAM keys) {
  RECT client{};
  GetClientRect(host_.Window(), &client);
  // PtInRect leaves out the right and bottom edges: in a control 400 wide, x = 399 is inside and
  // 400 is not.
  const bool inside = PtInRect(&client, {point.x, point.y});
  if (inside || GetCapture() == host_.Window()) Mouse(message, point, keys);
}

void UserTest::Click(Point point) {
  Mouse(WM_MOUSEMOVE, point);
  Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, point);
}

void UserTest::DoubleClick(Point point) {
  Click(point);
  Mouse(WM_LBUTTONDBLCLK, point, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, point);
}

void UserTest::Drag(Point from, Point to) {
  Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
  // A stop off the final point: from (100, 50) to (200, 125) the drag passes (107, 120), so a band
  // has to be moved before it ends.
  Mouse(WM_MOUSEMOVE, {from.x + 7, to.y - 5}, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, to, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, to);
}

void UserTest::Press(int key, UINT message) {
  MSG press{host_.Window(), message, static_cast<WPARAM>(key), 1, 0, {}};
  host_.Container().Dispatch(press);
  host_.Pump();
}

void UserTest::Choose(int command) {
  SendMessageA(host_.Window(), WM_COMMAND, command, 0);
  host_.Pump();
}

void UserTest::AddLink(const std::string& target) {
  Choose(ID_LINK_NEW);
  // Choosing the command shows no dialog yet; the release at the end of the drag does.
  robot_.Expect("Hyper Link", [&](const Dialog& dialog) {
    dialog.Type(IDC_NOTE_TEXT, "Next sheet");
    dialog.Type(IDC_LINK_LOCATION, target);
    dialog.Click(IDOK);
  });
  Drag({20, 20}, {150, 60});
  PutToolDown();
}

bool UserTest::WithMenu(const std::function<void()>& open, std::function<void(HMENU, RECT)> look) {
  return WatchMenu(host_.Container().Window(), open, {std::move(look), {}, false});
}

bool UserTest::ChooseFromMenu(const std::function<void()>& open, std::string keys) {
  return WatchMenu(host_.Container().Window(), open, {[](HMENU, RECT) {}, std::move(keys), false});
}

void UserTest::WithMenu(const std::function<void(HMENU)>& look) {
  EXPECT_TRUE(WithMenu([&] { Press(0, WM_CONTEXTMENU); }, [&](HMENU menu, RECT) { look(menu); }));
}

std::vector<int> UserTest::EnabledCommands() {
  std::vector<int> commands;
  WithMenu([&](HMENU menu) { CollectEnabled(host_.Window(), menu, commands); });
  return commands;
}

bool UserTest::IsEnabled(int command) {
  return std::ranges::count(EnabledCommands(), command) > 0;
}

std::vector<std::vector<long>> UserTest::Fired(DISPID event) const {
  std::vector<std::vector<long>> fired;
  for (const Event& each : host_.events) {
    if (each.id == event) fired.push_back(each.arguments);
  }
  return fired;
}

Point2D UserTest::WorldAt(Point pixel) {
  // SelectPoint takes pixels counted from the bottom and overwrites them with the drawing's
  // coordinates: in the plan, pixel (1, 1) goes in as (1, 298) and comes out about the same.
  Point3D point{static_cast<double>(pixel.x), 299.0 - pixel.y};
  EXPECT_GE(host_.Call(L"SelectPoint", {&point.x, &point.y, &point.z}), 0);
  return {point.x, point.y};
}

}  // namespace korvo::test
