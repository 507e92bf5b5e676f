#pragma once

#include <optional>

#include "platform/counting_dc.h"
#include "platform/win32/gdi_dc.h"

namespace korvo {

// Draws straight into a window, outside any paint. Without a window it draws nowhere.
class CClientDC {
 public:
  explicit CClientDC(HWND window) {
    if (window != nullptr) screen_.emplace(handle_.emplace(window).Get());
  }

  operator CDC&() { return screen_ ? static_cast<CDC&>(*screen_) : nowhere_; }

 private:
  std::optional<WindowDC> handle_;
  std::optional<CGdiDC> screen_;
  CCountingDC nowhere_;
};

}  // namespace korvo
