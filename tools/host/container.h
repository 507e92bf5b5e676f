#pragma once

#include <string>

#include "platform/win32/com/dispatch_client.h"
#include "tools/host/picture.h"
#include "tools/host/site.h"

namespace korvo::host {

inline constexpr wchar_t kKorvoProgId[] = L"KORVO50.KorvoCtrl.1";

// A new control that has no site yet; null when the class is not registered.
ComPtr<IOleObject> CreateControl(const wchar_t* progId = kKorvoProgId);

// A top-level window that one control fills. The steps are those of any container: Embed, load or
// initialise the control, Activate, pass messages through Dispatch, Close.
class CContainer {
 public:
  // The window starts hidden. `style` is WS_OVERLAPPEDWINDOW or WS_POPUP.
  CContainer(const std::string& title, SIZE clientSize, DWORD style);
  ~CContainer();
  CContainer(const CContainer&) = delete;
  CContainer& operator=(const CContainer&) = delete;

  // Null once the user has closed it.
  HWND Window() const { return window_; }
  ComPtr<IOleObject> Control() const { return control_; }
  DispatchClient Automation() const { return DispatchClient(Query<IDispatch>(control_)); }

  HRESULT Embed(ComPtr<IOleObject> control, ComPtr<CSite> site);
  // Shows the window and the control in it. OLEIVERB_UIACTIVATE also gives it the keyboard.
  HRESULT Activate(LONG verb);
  // Offers a queued message to the active control before it goes to its window.
  void Dispatch(MSG& message) const;
  // Has the control draw itself over the whole picture.
  HRESULT Render(CPicture& picture) const;
  // Deactivates and releases the control.
  void Close();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void FitControl() const;

  HWND window_ = nullptr;
  ComPtr<CSite> site_;
  ComPtr<IOleObject> control_;
};

}  // namespace korvo::host
