#pragma once

#include "control/ole/control_class.h"

// The entries under HKEY_CLASSES_ROOT that lead COM to this module. All answer whether they worked.
namespace korvo {

// An apartment-threaded class.
bool RegisterServerClass(const ClassNames& names);

// The same with everything that makes it an insertable control, and the two safety categories.
bool RegisterControlClass(const ControlClass& control);

// The categories stay, as other classes share them.
bool UnregisterOleClass(const ClassNames& names);

}  // namespace korvo
