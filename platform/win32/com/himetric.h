#pragma once

#include "platform/win32/gdi_object.h"

// OLE measures an object in hundredths of a millimetre on the screen.
namespace korvo {

inline constexpr int kHimetricPerInch = 2540;

inline SIZE ScreenDotsPerInch() {
  const WindowDC screen(nullptr);
  return {GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
}

inline SIZE PixelsToHimetric(SIZE pixels) {
  const SIZE dots = ScreenDotsPerInch();
  return {MulDiv(pixels.cx, kHimetricPerInch, dots.cx),
          MulDiv(pixels.cy, kHimetricPerInch, dots.cy)};
}

inline SIZE HimetricToPixels(SIZE himetric) {
  const SIZE dots = ScreenDotsPerInch();
  return {MulDiv(himetric.cx, dots.cx, kHimetricPerInch),
          MulDiv(himetric.cy, dots.cy, kHimetricPerInch)};
}

}  // namespace korvo
