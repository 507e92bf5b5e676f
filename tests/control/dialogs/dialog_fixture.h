#pragma once

#include <gmock/gmock.h>

#include <array>

#include "control/identifiers.h"
#include "res/resource.h"
#include "tests/support/control_host.h"
#include "tests/support/dialog_robot.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);
inline constexpr char kPropertySheet[] = "BRIX Korvo Sightbox Ver 1.0 Properties";

// The control with a small plan open, and a robot for its dialogs.
class DialogTest : public ::testing::Test {
 protected:
  enum Layer { kLayerZero, kWalls, kDimensions, kDoors };

  // A red DOOR block and a blue WINDOW block, in a view 20 units high about (10, 10).
  static DxfBuilder Plan() {
    DxfBuilder dxf;
    dxf.Linetype("CONTINUOUS").Linetype("DASHED", {0.5, -0.25});
    dxf.Linetype("PROPERTY_BOUNDARY_LINE_1", {0.5, -0.25, 0.0, -0.25});
    dxf.Linetype("PROPERTY_BOUNDARY_LINE_2", {0.0, -0.25});
    dxf.Layer("0").Layer("WALLS", 2, "DASHED").Layer("DIMENSIONS", -7);
    dxf.Layer("DOORS", 1).With({{70, 1}});
    dxf.ActiveViewport({10, 10}, 20, 4.0 / 3.0);
    dxf.BeginBlock("DOOR").Line({2, 4}, {18, 4}).Color(1).EndBlock().Insert("DOOR");
    dxf.BeginBlock("WINDOW").Line({2, 16}, {18, 16}).Color(5).EndBlock().Insert("WINDOW");
    return dxf;
  }

  DialogTest() { Open(Plan()); }

  void Open(const DxfBuilder& dxf) {
    EXPECT_EQ(host_.Open(folder_.Write("plan.dxf", dxf.Ascii())), 0);
  }

  // Gives a menu command and works the dialog that it opens.
  void Run(int command, std::string caption, DialogRobot::Script script) {
    robot_.Expect(std::move(caption), std::move(script));
    Command(command);
  }

  void Command(int id) {
    SendMessageA(host_.Window(), WM_COMMAND, id, 0);
    host_.Pump();
  }

  void Drag(Point from, Point to) {
    SendMessageA(host_.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageA(host_.Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageA(host_.Window(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  }

  // Clicks a button and works the dialog that it opens.
  void ClickInto(const Dialog& dialog, int button, std::string caption,
                 DialogRobot::Script script) {
    robot_.Expect(std::move(caption), std::move(script));
    dialog.Click(button);
  }

  // A key as the keyboard gives it: Windows hands it to the focus of the active window, and only
  // a dialog that holds both takes it. The dialog's own loop runs once the script returns, so the
  // script does as that loop does until the dialog has gone, or a second has passed.
  static void PressOnKeyboard(const Dialog& dialog, WORD key) {
    EXPECT_EQ(GetForegroundWindow(), dialog.Handle());
    EXPECT_EQ(GetActiveWindow(), dialog.Handle());
    EXPECT_TRUE(IsChild(dialog.Handle(), GetFocus()));
    std::array<INPUT, 2> strokes{};
    for (INPUT& stroke : strokes) {
      stroke.type = INPUT_KEYBOARD;
      stroke.ki.wVk = key;
    }
    strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
    const auto count = static_cast<UINT>(strokes.size());
    ASSERT_EQ(SendInput(count, strokes.data(), sizeof(INPUT)), count);
    constexpr DWORD kPatience = 1000;
    const DWORD start = GetTickCount();
    while (IsWindowVisible(dialog.Handle()) && GetTickCount() - start < kPatience) {
      MSG message{};
      if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPatience, QS_ALLINPUT);
      } else if (!IsDialogMessageA(dialog.Handle(), &message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
  }

  static DialogRobot::Script Press(int button) {
    return [button](const Dialog& dialog) { dialog.Click(button); };
  }

  // Types into an edit box and presses a button.
  static DialogRobot::Script Enter(int edit, std::string text, int button = IDOK) {
    return [=](const Dialog& dialog) {
      dialog.Type(edit, text);
      dialog.Click(button);
    };
  }

  TempFolder folder_;
  DialogRobot robot_;
  ControlHost host_;
};

}  // namespace korvo::test
