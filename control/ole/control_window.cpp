/*
 * Creates the child window of a control and hands its messages to a listener. The window and its
 * object point at each other: WM_NCCREATE sets both links, and Detach cuts both. That happens
 * either at WM_NCDESTROY, whoever destroys the window, or just before a silent destruction. Every
 * other message that arrives between those points goes to the listener, the rest to DefWindowProc.
 */
#include "control/ole/control_window.h"

#include <utility>

#include "control/ole/module.h"

namespace korvo {
namespace {

constexpr char kWindowClass[] = "KorvoControl";
// The window's extra bytes hold its object; the user data is left to hosts that subclass it.
constexpr int kObjectSlot = 0;

}  // namespace

bool CControlWindow::Create(HWND parent, const RECT& position) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);  // the window's object
  windowClass.hInstance = ModuleHandle();
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  // Fails for every window but the first, which does no harm.
  RegisterClassA(&windowClass);

  // The returned handle is not needed: WM_NCCREATE has already stored it in window_, and
  // WM_NCDESTROY clears it again if the window is destroyed during creation. window_ therefore
  // tells the outcome.
  CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                  position.left, position.top, position.right - position.left,
                  position.bottom - position.top, parent, nullptr, ModuleHandle(), this);
  return window_ != nullptr;
}

void CControlWindow::Move(const RECT& position, const RECT& clip) const {
  if (window_ == nullptr) return;
  RECT visible{};
  IntersectRect(&visible, &position, &clip);
  // A position of (10,10)-(110,60) with a clip of (0,0)-(60,60) leaves (10,10)-(60,60) visible,
  // which becomes the region (0,0)-(50,50) in window coordinates. A clip that misses the window
  // altogether gives an empty region and hides it.
  const bool clipped = !IsRectEmpty(&clip) && !EqualRect(&visible, &position);
  OffsetRect(&visible, -position.left, -position.top);
  // The window takes the region over.
  SetWindowRgn(window_, clipped ? CreateRectRgnIndirect(&visible) : nullptr, TRUE);
  SetWindowPos(window_, nullptr, position.left, position.top, position.right - position.left,
               position.bottom - position.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CControlWindow::Destroy() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void CControlWindow::Abandon() {
  // Detaching first empties the slot, so the messages of the destruction find no object and reach
  // DefWindowProc alone.
  if (window_ != nullptr) DestroyWindow(Detach());
}

void CControlWindow::UnregisterWindowClass() {
  UnregisterClassA(kWindowClass, ModuleHandle());
}

HWND CControlWindow::Detach() {
  SetWindowLongPtrA(window_, kObjectSlot, 0);
  return std::exchange(window_, nullptr);
}

LRESULT CALLBACK CControlWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_NCCREATE) {
    void* const object = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
    static_cast<CControlWindow*>(object)->window_ = window;
    SetWindowLongPtrA(window, kObjectSlot, reinterpret_cast<LONG_PTR>(object));
  }
  // The slot is still zero for a message that precedes WM_NCCREATE, such as WM_GETMINMAXINFO.
  if (auto* const self =
          reinterpret_cast<CControlWindow*>(GetWindowLongPtrA(window, kObjectSlot))) {
    if (message != WM_NCDESTROY) {
      return self->listener_.OnWindowMessage(window, message, wParam, lParam);
    }
    self->Detach();
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace korvo
