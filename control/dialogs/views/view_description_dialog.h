#pragma once

#include "drawing/views/named_view.h"
#include "platform/win32/windows.h"

namespace korvo {

// Shows the values of a view under its name.
void ShowViewDescription(HWND parent, const CNamedView& view);

}  // namespace korvo
