/*
 * Answers this thread's modal dialogs from a timer, so that a test can open one and have it worked
 * while the opening call still blocks. The dialog's own message loop delivers the timer; OnTimer
 * looks for a dialog that waits, and Work runs the script registered for its caption and checks
 * that it closed. Click, Type and their like send messages straight to a control, and Usable
 * records a failure if it is disabled or missing.
 */
#include "tests/support/dialog_robot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/win32/gdi_object.h"

namespace korvo::test {
namespace {

constexpr char kDialogClass[] = "#32770";
constexpr BYTE kKeyDown = 0x80;

// The texts of a message box, whatever identifier the system gives them.
std::string MessageOf(const Dialog& box) {
  std::string text;
  // Each search goes on from the child found last. The icon is a Static too, and its text is no
  // part of the message.
  for (HWND label = nullptr; (label = FindWindowExA(box.Handle(), label, "Static", nullptr));) {
    if ((GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) text += CWnd(label).Text();
  }
  return text;
}

}  // namespace

CWnd Dialog::Usable(int id) const {
  // This only records the failure and goes on, so the script still runs to its end and can close
  // the dialog.
  EXPECT_TRUE(IsEnabled(id)) << "control " << id << " of \"" << Text() << "\" cannot be used";
  return Item(id);
}

void Dialog::Click(int id) const {
  Usable(id).Send(BM_CLICK);
}

void Dialog::Type(int id, const std::string& text) const {
  const CWnd edit = Usable(id);
  edit.Focus();
  edit.Send(EM_SETSEL, 0, -1);
  edit.Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Dialog::ClickRow(int id, int row, int x) const {
  RECT rect{};
  Item(id).Send(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
  ClickAt(id, {x, (rect.top + rect.bottom) / 2});
}

void Dialog::ClickAt(int id, Point point) const {
  const CWnd control = Usable(id);
  control.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  control.Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void Dialog::PressKey(int id, int key) const {
  Usable(id).Send(WM_KEYDOWN, key);
}

void Dialog::PressInDialog(int key, std::initializer_list<int> held) const {
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  // Kept so that the held keys do not leak into later input of this thread.
  const std::array<BYTE, 256> before = keys;
  for (const int down : held) {
    keys[down] |= kKeyDown;
  }
  SetKeyboardState(keys.data());
  MSG message{};
  message.hwnd = GetFocus();
  message.message = WM_KEYDOWN;
  message.wParam = key;
  // A message that the dialog manager has handled must not be dispatched again, or the control
  // would get the key twice.
  if (!IsDialogMessageA(Handle(), &message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  SetKeyboardState(const_cast<BYTE*>(before.data()));
}

std::vector<std::string> Dialog::RowsOf(int id) const {
  std::vector<std::string> rows;
  for (int row = 0; row < RowCount(id); ++row) {
    rows.push_back(CListBox(Item(id)).RowText(row));
  }
  return rows;
}

ColorRef Dialog::PixelOf(int id, Point point) const {
  RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  POINT inDialog{point.x, point.y};
  MapWindowPoints(Item(id).Handle(), Handle(), &inDialog, 1);
  return GetPixel(WindowDC(Handle()).Get(), inDialog.x, inDialog.y);
}

// Windows makes a timer's message only when no other is waiting, so a dialog is at rest by then.
DialogRobot::DialogRobot()
    : timerWindow_(
          CreateWindowA("Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {
  // The timer's number carries `this` to OnTimer. That works because the timer belongs to a
  // window; without one Windows chooses the number itself.
  SetTimer(timerWindow_, reinterpret_cast<UINT_PTR>(this), USER_TIMER_MINIMUM, OnTimer);
}

DialogRobot::~DialogRobot() {
  DestroyWindow(timerWindow_);
  for (const Expectation& missing : expected_) {
    ADD_FAILURE() << "the dialog \"" << missing.caption << "\" never opened";
  }
}

void DialogRobot::Expect(std::string caption, Script script) {
  expected_.push_back({std::move(caption), std::move(script)});
}

void DialogRobot::ExpectMessage(std::string caption, std::string text, int answer) {
  Expect(std::move(caption), [text, answer](const Dialog& box) {
    EXPECT_EQ(MessageOf(box), text);
    EndDialog(box.Handle(), answer);
  });
}

void DialogRobot::OnTimer(HWND, UINT, UINT_PTR self, DWORD) {
  auto& robot = *reinterpret_cast<DialogRobot*>(self);
  if (const HWND dialog = robot.WaitingDialog()) robot.Work(Dialog(dialog));
}

HWND DialogRobot::WaitingDialog() const {
  for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, kDialogClass, nullptr));) {
    const bool isOurs = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    // A script may open another dialog, whose loop brings more ticks; the one already being worked
    // must not be taken again.
    const bool isAtWork = std::ranges::count(atWork_, window) > 0;
    if (isOurs && !isAtWork && IsWindowVisible(window) && IsWindowEnabled(window)) return window;
  }
  return nullptr;
}

void DialogRobot::Work(const Dialog& dialog) {
  const std::string caption = dialog.Text();
  const auto expectation = std::ranges::find(expected_, caption, &Expectation::caption);
  if (expectation == expected_.end()) {
    ADD_FAILURE() << "unexpected dialog \"" << caption << "\": " << MessageOf(dialog);
    EndDialog(dialog.Handle(), IDCANCEL);
    return;
  }

  // Taken out of the list before it runs: a second dialog of the same caption then finds the next
  // expectation, and the script may add its own.
  const Script script = std::move(expectation->script);
  expected_.erase(expectation);
  atWork_.push_back(dialog.Handle());
  script(dialog);
  atWork_.pop_back();
  // EndDialog hides the dialog at once, so one still visible was not ended.
  if (IsWindowVisible(dialog.Handle())) {
    ADD_FAILURE() << "the dialog \"" << caption << "\" stayed open";
    EndDialog(dialog.Handle(), IDCANCEL);
  }
}

}  // namespace korvo::test
