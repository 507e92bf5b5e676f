#pragma once

#include "platform/win32/windows.h"

namespace korvo {

// Hears that the Windows session ends, which Windows tells top-level windows alone; a control's
// window is a child of its container's. It does so through a hidden top-level window of its own on
// the thread that makes it.
class CSessionWatch {
 public:
  class Listener {
   public:
    // The session may end; whether it does follows.
    virtual void OnSessionEnding() = 0;
    // `ending` false: it goes on after all. True: the process may end as soon as this returns.
    virtual void OnSessionEnd(bool ending) = 0;

   protected:
    ~Listener() = default;
  };

  explicit CSessionWatch(Listener& listener);
  ~CSessionWatch();
  CSessionWatch(const CSessionWatch&) = delete;
  CSessionWatch& operator=(const CSessionWatch&) = delete;

  static void UnregisterWindowClass();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Listener& listener_;
  HWND window_ = nullptr;
};

}  // namespace korvo
