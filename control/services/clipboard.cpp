/*
 * Copies part of the control's window to the clipboard in three steps: clip the asked region to
 * the client area, blit it into a bitmap, hand that over. A failure at any step ends in
 * kErrorGeneral.
 */
#include "control/services/clipboard.h"

#include <algorithm>
#include <cstdlib>

#include "control/korvo_ctrl.h"
#include "platform/win32/gdi_object.h"

namespace korvo {
namespace {

constexpr int kLargestClick = 2;

// Null on failure.
GdiObject<HBITMAP> Capture(HWND window, const RECT& region) {
  const WindowDC screen(window);
  if (screen.Get() == nullptr) return nullptr;
  const int width = region.right - region.left;
  const int height = region.bottom - region.top;
  // Made from the window's DC, since one compatible with a fresh memory DC would be monochrome.
  GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
  const OwnedDC memory(CreateCompatibleDC(screen.Get()));
  if (!bitmap || !memory) return nullptr;

  // Deselected on return, before the clipboard gets the bitmap.
  const ScopedSelection selection(memory.get(), bitmap.get());
  if (!BitBlt(memory.get(), 0, 0, width, height, screen.Get(), region.left, region.top, SRCCOPY)) {
    return nullptr;
  }
  return bitmap;
}

bool PutOnClipboard(HWND owner, GdiObject<HBITMAP> bitmap) {
  if (!bitmap || !OpenClipboard(owner)) return false;
  // Emptying makes `owner` the clipboard's owner, which setting data needs.
  const bool taken = EmptyClipboard() && SetClipboardData(CF_BITMAP, bitmap.get()) != nullptr;
  if (taken) static_cast<void>(bitmap.release());  // the clipboard owns it now
  CloseClipboard();
  return taken;
}

}  // namespace

ResultCode CopyToClipboard(CKorvoCtrl& control, long x1, long y1, long x2, long y2) {
  // A script that has just changed the view or the drawing has not let the window paint.
  if (control.Window() != nullptr) UpdateWindow(control.Window());
  // Read after the update, because painting runs the control's code.
  const HWND window = control.Window();
  if (window == nullptr || control.Drawing() == nullptr) return kErrorGeneral;

  const RECT client = control.ClientRect();
  const RECT asked{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const bool whole = ToRect(asked) == Rect{};
  RECT region{};
  // Corners (350,50) and (250,10) in a 300 by 200 client leave 250..300 by 10..50; an empty
  // overlap fails.
  if (!IntersectRect(&region, whole ? &client : &asked, &client)) return kErrorGeneral;
  return PutOnClipboard(window, Capture(window, region)) ? kSuccess : kErrorGeneral;
}

void CopyRubberBandToClipboard(CKorvoCtrl& control, Point from, Point to) {
  // Both sides must exceed the limit: 40 by 2 copies nothing, 3 by 3 does.
  if (std::abs(to.x - from.x) > kLargestClick && std::abs(to.y - from.y) > kLargestClick) {
    CopyToClipboard(control, from.x, from.y, to.x, to.y);
  }
}

}  // namespace korvo
