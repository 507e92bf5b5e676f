#include "control/ole/session_watch.h"

#include "control/ole/module.h"

namespace korvo {
namespace {

constexpr char kWindowClass[] = "KorvoSessionWatch";

}  // namespace

CSessionWatch::CSessionWatch(Listener& listener) : listener_(listener) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = ModuleHandle();
  windowClass.lpszClassName = kWindowClass;
  // Fails for every watch but the first, which does no harm.
  RegisterClassA(&windowClass);
  // Not a message-only window: those hear no broadcast. Without a window the control only misses
  // the session's end, as it would in a container that has no loop to hear it with.
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, ModuleHandle(), nullptr);
  if (window_ != nullptr) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
}

CSessionWatch::~CSessionWatch() {
  if (window_ == nullptr) return;
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void CSessionWatch::UnregisterWindowClass() {
  UnregisterClassA(kWindowClass, ModuleHandle());
}

LRESULT CALLBACK CSessionWatch::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  auto* const self = reinterpret_cast<CSessionWatch*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && message == WM_QUERYENDSESSION) {
    self->listener_.OnSessionEnding();
    return TRUE;
  }
  if (self != nullptr && message == WM_ENDSESSION) {
    self->listener_.OnSessionEnd(wParam != FALSE);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace korvo
