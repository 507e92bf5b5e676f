#pragma once

#include <memory>
#include <type_traits>

#include "platform/win32/windows.h"

namespace korvo {

// Owns a handle that `release` gives back.
template <typename Handle, auto release>
struct HandleDeleter {
  void operator()(Handle handle) const { release(handle); }
};
template <typename Handle, auto release>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Handle, release>>;

inline void DeleteGdiObject(HGDIOBJ object) {
  DeleteObject(object);
}

inline void DeleteDeviceContext(HDC dc) {
  DeleteDC(dc);
}

// A pen, brush, font, bitmap, palette or region: GdiObject<HPEN>.
template <typename Handle>
using GdiObject = UniqueHandle<Handle, DeleteGdiObject>;

// A memory or printer device context.
using OwnedDC = UniqueHandle<HDC, DeleteDeviceContext>;

// Selects an object into a device context for the length of a scope. A null object changes nothing.
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~ScopedSelection() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Puts every setting of a device context back at the end of a scope.
class ScopedDCState {
 public:
  explicit ScopedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~ScopedDCState() {
    if (saved_ != 0) RestoreDC(dc_, saved_);
  }
  ScopedDCState(const ScopedDCState&) = delete;
  ScopedDCState& operator=(const ScopedDCState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// The device context of a window's client area, or of the screen for no window.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The device context of a WM_PAINT message.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  ~PaintDC() { EndPaint(window_, &paint_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;

  HDC Get() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace korvo
