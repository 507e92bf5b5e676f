#pragma once

#include "platform/point3d.h"
#include "platform/win32/windows.h"

// The pictures of the View Point dialog. Each has a fixed size and lies in the middle of `place`.
namespace korvo {

POINT CenterOf(const RECT& place);

// The drawing's axes as seen from the direction.
void DrawTripod(HDC dc, const RECT& place, const Point3D& direction);
void DrawCompass(HDC dc, const RECT& place);
// The direction in a fixed, oblique picture of the axes.
void DrawAxesPicture(HDC dc, const RECT& place, const Point3D& direction);

// Marks a picture as the one that dragging acts on.
void InvertFrame(HDC dc, const RECT& place);

}  // namespace korvo
