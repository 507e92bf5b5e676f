#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "control/identifiers.h"
#include "res/resource.h"
#include "tests/support/control_host.h"
#include "tests/support/dialog_robot.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/recording_dc.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);

// One unit to a pixel in a control of 400 by 300, with the origin in its lower left corner: a blue
// line across at y = 200 and an insert of the second of two blocks, a circle about (300, 100).
DxfBuilder Plan();

// Keeps a key down, as far as this thread can tell, for the length of a scope.
class HeldKey {
 public:
  explicit HeldKey(int key) : key_(key) { SetDown(true); }
  ~HeldKey() { SetDown(false); }

 private:
  void SetDown(bool down) const;

  int key_;
};

// A host that starts the control afresh before it names a drawing, with SaveRedlineOnExit set as
// the control's own start leaves it.
HostOptions WindowFirst();

// A control that shows the plan, and a user who works it through window messages.
class UserTest : public testing::Test {
 protected:
  explicit UserTest(const HostOptions& options = {});
  ~UserTest() override;

  void Mouse(UINT message, Point point, WPARAM keys = 0);
  // As the system routes it: to the window that holds the mouse, else to the one under the
  // pointer, which outside the control is another.
  void Pointer(UINT message, Point point, WPARAM keys = 0);
  void Click(Point point);
  void DoubleClick(Point point);
  void Drag(Point from, Point to);
  // Goes through the container's message loop.
  void Press(int key, UINT message = WM_KEYDOWN);
  void Choose(int command);
  void PutToolDown() { Mouse(WM_RBUTTONDOWN, {5, 5}); }
  // A hyperlink area from (20, 20) to (150, 60).
  void AddLink(const std::string& target);

  // Runs `look` on the menu that `open` brings up, then dismisses it. False when none comes.
  bool WithMenu(const std::function<void()>& open, std::function<void(HMENU, RECT)> look);
  // The same for the menu key.
  void WithMenu(const std::function<void(HMENU)>& look);
  // Chooses an item of the menu that `open` brings up as a user does by its underlined letters,
  // typing `keys`. False when no menu comes.
  bool ChooseFromMenu(const std::function<void()>& open, std::string keys);
  std::vector<int> EnabledCommands();
  bool IsEnabled(int command);

  // The arguments of each event of one kind so far.
  std::vector<std::vector<long>> Fired(DISPID event) const;
  // The point of the drawing that a pixel shows.
  Point2D WorldAt(Point pixel);

  TempFolder folder_;
  const std::string plan_ = folder_.Write("plan.dxf", Plan().Ascii());
  ControlHost host_;
  DialogRobot robot_;
};

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) <= 1.5 && std::abs(arg.y - y) <= 1.5;
}

}  // namespace korvo::test
