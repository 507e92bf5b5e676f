#pragma once

#include <initializer_list>
#include <string_view>

#include "control/dialogs/window.h"
#include "platform/win32/gdi_dc.h"

// What the dialogs paint their own controls with.
namespace korvo {

// The device context of a WM_PAINT message.
class PaintDC {
 public:
  explicit PaintDC(CWnd window) : window_(window.Handle()) { BeginPaint(window_, &paint_); }
  ~PaintDC() { EndPaint(window_, &paint_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;

  HDC Get() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

GdiObject<HBITMAP> LoadBitmapResource(int id);

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
// The same inside a black line.
void DrawSwatch(HDC dc, const RECT& rect, COLORREF color);
void DrawStrokes(HDC dc, std::initializer_list<POINT> points);
// One line from the rectangle's top left corner, cut short with an ellipsis if need be.
void DrawLabel(HDC dc, RECT rect, std::string_view text);
// In the window's font.
int TextWidth(CWnd window, std::string_view text);

// Fills a row of an owner-drawn list, sets the colour of its text, and gives that of the fill.
COLORREF BeginListRow(HDC dc, const RECT& rect, bool selected);

}  // namespace korvo
