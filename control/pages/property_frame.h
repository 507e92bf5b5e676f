#pragma once

#include "control/ole/control.h"

namespace korvo {

// Runs a control's property pages as a modal sheet. It stands in for OleCreatePropertyFrame, whose
// sheet under Wine never applies its pages. False when no page can be made.
bool RunPropertyFrame(HWND owner, COleControl& control);

}  // namespace korvo
