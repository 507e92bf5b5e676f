#pragma once

#include "control/ole/control_class.h"

// The entries under HKEY_CLASSES_ROOT that lead COM to this module. All answer whether they worked.
namespace korvo {

// An apartment-threaded class, named by a string resource.
bool RegisterServerClass(REFCLSID classId, UINT nameId);

// The same with everything that makes it an insertable control, and the two safety categories.
bool RegisterControlClass(const ControlClass& control);

// `progId` may be null. The categories stay, as other classes share them.
bool UnregisterOleClass(REFCLSID classId, const wchar_t* progId);

}  // namespace korvo
