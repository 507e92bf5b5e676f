#pragma once

#include "platform/win32/windows.h"

namespace korvo {

// The child window of an active control. Its parent may destroy it at any time.
class CControlWindow {
 public:
  class Listener {
   public:
    // Must not throw. The listener and this object may be gone when it returns.
    virtual LRESULT OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

   protected:
    ~Listener() = default;
  };

  explicit CControlWindow(Listener& listener) : listener_(listener) {}
  ~CControlWindow() { Abandon(); }
  CControlWindow(const CControlWindow&) = delete;
  CControlWindow& operator=(const CControlWindow&) = delete;

  // Null when there is none.
  HWND Handle() const { return window_; }

  // The window starts hidden.
  bool Create(HWND parent, const RECT& position);
  // Shows only what lies inside `clip`, which is empty where a container clips nothing. Both are in
  // the parent's coordinates.
  void Move(const RECT& position, const RECT& clip) const;
  void Destroy();
  // Destroys the window without a word to the listener.
  void Abandon();

  static void UnregisterWindowClass();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND Detach();

  Listener& listener_;
  HWND window_ = nullptr;
};

}  // namespace korvo
