#pragma once

#include "control/ole/control_window.h"
#include "control/ole/facet.h"

namespace korvo {

// A control's life inside its container's window: active with a window of its own, and UI-active
// with the keyboard as well. Any call to the container may come back and change the state.
class CInPlaceObject final : public Facet<IOleInPlaceObject, IOleInPlaceActiveObject>,
                             private CControlWindow::Listener {
 public:
  using Facet::Facet;

  IUnknown* FindInterface(REFIID id);

  HWND Window() const { return window_.Handle(); }
  // Null unless active.
  ComPtr<IOleInPlaceFrame> Frame() const { return frame_; }

  HRESULT Activate();
  HRESULT UIActivate();
  void Reactivate();
  // For a control that is released while still active.
  void AbandonWindow() { window_.Abandon(); }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) override;
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceObject
  STDMETHODIMP InPlaceDeactivate() override;
  STDMETHODIMP UIDeactivate() override;
  STDMETHODIMP SetObjectRects(const RECT* position, const RECT* clip) override;
  STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

  // IOleInPlaceActiveObject. The control has no tool bars and no modeless windows.
  STDMETHODIMP TranslateAccelerator(MSG* message) override;
  STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
  STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

 private:
  HRESULT OpenWindow(IOleInPlaceSite& site);
  // Puts the window where the container shows the control, at that size.
  void Place(const RECT& position, const RECT& clip);
  void SetActiveObject(IOleInPlaceActiveObject* object);

  LRESULT OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HWND window, HDC given);
  void OnFocus(bool gained);

  CControlWindow window_{*this};
  ComPtr<IOleInPlaceSite> site_;  // null unless active
  ComPtr<IOleInPlaceFrame> frame_;
  ComPtr<IOleInPlaceUIWindow> document_;
  bool uiActive_ = false;
};

}  // namespace korvo
