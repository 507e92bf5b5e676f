#pragma once

#include <initializer_list>
#include <string_view>

#include "control/dialogs/window.h"
#include "platform/win32/gdi_dc.h"

// What the dialogs paint their own controls with.
namespace korvo {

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
