#pragma once

#include "drawing/result_codes.h"

// The drawing on one page. Each of these leaves it on the screen as it was.
namespace korvo {

class CKorvoCtrl;

// On the default printer, for a script, which is answered and shown nothing. PrintVport also makes
// the viewport the active one.
ResultCode Print(CKorvoCtrl& control);
ResultCode PrintVport(CKorvoCtrl& control, short viewport);

// Asks for the printer, and whether to print everything or the active viewport; tells the user
// when the page fails.
void OnFilePrint(CKorvoCtrl& control);

}  // namespace korvo
