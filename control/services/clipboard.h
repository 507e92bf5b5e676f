#pragma once

#include "drawing/result_codes.h"
#include "platform/dc.h"

// A part of the control's window, as a bitmap on the clipboard. Corners come in any order.
namespace korvo {

class CKorvoCtrl;

// Copies as much of the region as lies within the window; four zeros mean all of the window.
ResultCode CopyToClipboard(CKorvoCtrl& control, long x1, long y1, long x2, long y2);

// A band so small that it was rather a click copies nothing.
void CopyRubberBandToClipboard(CKorvoCtrl& control, Point from, Point to);

}  // namespace korvo
