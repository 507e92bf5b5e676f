/*
 * Small GDI helpers for controls that paint themselves: fills, frames, lines, labels and text
 * measuring. Brushes, fonts and device contexts are held in scoped objects for the length of a
 * call, while the text colour and background mode that BeginListRow sets stay in the caller's
 * device context.
 */
#include "control/dialogs/painting.h"

namespace korvo {

GdiObject<HBITMAP> LoadBitmapResource(int id) {
  return GdiObject<HBITMAP>(LoadBitmapA(ModuleHandle(), MAKEINTRESOURCEA(id)));
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
  const GdiObject<HBRUSH> brush(CreateSolidBrush(color));
  FillRect(dc, &rect, brush.get());
}

void DrawSwatch(HDC dc, const RECT& rect, COLORREF color) {
  FillSolidRect(dc, rect, color);
  // Drawn after the fill, which would cover it. A stock brush needs no deleting.
  FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void DrawStrokes(HDC dc, std::initializer_list<POINT> points) {
  Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void DrawLabel(HDC dc, RECT rect, std::string_view text) {
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
            DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

int TextWidth(CWnd window, std::string_view text) {
  const WindowDC dc(window.Handle());
  // A window's device context does not start with the window's font, so the width would be wrong
  // without this.
  const ScopedSelection font(dc.Get(), reinterpret_cast<HFONT>(window.Send(WM_GETFONT)));
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

COLORREF BeginListRow(HDC dc, const RECT& rect, bool selected) {
  const COLORREF background = selected ? Rgb(0, 0, 255) : kWhite;
  FillSolidRect(dc, rect, background);
  SetTextColor(dc, selected ? kWhite : kBlack);
  SetBkMode(dc, TRANSPARENT);
  return background;
}

}  // namespace korvo
