#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "control/dialogs/window.h"
#include "platform/dc.h"

namespace korvo::test {

// An open dialog, worked as a user would: a control that is missing or disabled fails the test.
class Dialog : public CWnd {
 public:
  using CWnd::CWnd;

  void Click(int id) const;
  // Leaves the focus in the edit box.
  void Type(int id, const std::string& text) const;
  // Clicks on a row of a list, `x` pixels from its left edge.
  void ClickRow(int id, int row, int x = 130) const;
  void ClickAt(int id, Point point) const;
  void PressKey(int id, int key) const;
  // A key as the dialog's own loop hands it on: the dialog manager sees it before the control with
  // the focus does, and Enter presses the default button.
  void PressInDialog(int key, std::initializer_list<int> held = {}) const;

  std::string TextOf(int id) const { return Item(id).Text(); }
  bool IsEnabled(int id) const { return IsWindowEnabled(Item(id).Handle()); }
  int RowCount(int id) const { return CListBox(Item(id)).Count(); }
  std::vector<std::string> RowsOf(int id) const;
  // What the screen shows at a point of a control.
  ColorRef PixelOf(int id, Point point) const;

 private:
  CWnd Usable(int id) const;
};

// Stands in for the user of this thread's modal dialogs and message boxes. When one is waiting for
// input, the script that expects its caption runs, and must end it. A dialog that nobody expects,
// or that its script leaves open, fails the test and is closed, so that no test hangs.
//
//   robot.Expect("About Korvo", [](const Dialog& dialog) { dialog.Click(IDOK); });
//   ShowAboutDialog(nullptr);
class DialogRobot {
 public:
  using Script = std::function<void(const Dialog&)>;

  DialogRobot();
  // Fails the test for every dialog that has not come.
  ~DialogRobot();
  DialogRobot(const DialogRobot&) = delete;
  DialogRobot& operator=(const DialogRobot&) = delete;

  // A script may itself expect the dialogs that it opens.
  void Expect(std::string caption, Script script);
  void ExpectMessage(std::string caption, std::string text, int answer = IDOK);

 private:
  struct Expectation {
    std::string caption;
    Script script;
  };

  static void CALLBACK OnTimer(HWND window, UINT message, UINT_PTR self, DWORD time);
  HWND WaitingDialog() const;
  void Work(const Dialog& dialog);

  HWND timerWindow_;
  std::list<Expectation> expected_;
  std::vector<HWND> atWork_;
};

}  // namespace korvo::test
