#include "control/ole/in_place_object.h"

#include "control/ole/facets.h"
#include "platform/win32/gdi_object.h"

namespace korvo {

IUnknown* CInPlaceObject::FindInterface(REFIID id) {
  return Facet::FindInterface(id == IID_IOleWindow ? IID_IOleInPlaceObject : id);
}

HRESULT CInPlaceObject::Activate() {
  const ComPtr<IOleClientSite> client = control_.GetClientSite();
  if (!client) return E_UNEXPECTED;
  if (!site_) {
    const auto site = Query<IOleInPlaceSite>(client);
    if (!site || site->CanInPlaceActivate() != S_OK) return E_FAIL;
    site_ = site;
    if (const HRESULT status = site->OnInPlaceActivate(); FAILED(status)) {
      site_.Reset();
      return status;
    }
  }
  if (const ComPtr<IOleInPlaceSite> site = site_; site && Window() == nullptr) {
    if (const HRESULT status = OpenWindow(*site.Get()); FAILED(status)) {
      InPlaceDeactivate();
      return status;
    }
    client->ShowObject();
  }
  return Window() != nullptr ? S_OK : E_FAIL;
}

HRESULT CInPlaceObject::OpenWindow(IOleInPlaceSite& site) {
  HWND parent = nullptr;
  RECT position{};
  RECT clip{};
  OLEINPLACEFRAMEINFO frameInfo{};
  frameInfo.cb = sizeof frameInfo;
  HRESULT status = site.GetWindow(&parent);
  if (FAILED(status)) return status;
  status = site.GetWindowContext(frame_.Put(), document_.Put(), &position, &clip, &frameInfo);
  if (FAILED(status)) return status;

  if (!window_.Create(parent, position)) return E_FAIL;
  Place(position, clip);
  ShowWindow(Window(), SW_SHOWNA);
  return S_OK;
}

HRESULT CInPlaceObject::UIActivate() {
  if (const HRESULT status = Activate(); FAILED(status)) return status;
  if (const ComPtr<IOleInPlaceSite> site = site_; !std::exchange(uiActive_, true)) {
    if (const HRESULT status = site->OnUIActivate(); FAILED(status)) {
      uiActive_ = false;
      return status;
    }
    if (uiActive_) SetActiveObject(this);
  }
  if (uiActive_ && GetFocus() != Window()) SetFocus(Window());
  return S_OK;
}

// An active object without menus or tools leaves the container's own in place.
void CInPlaceObject::SetActiveObject(IOleInPlaceActiveObject* object) {
  const ComPtr<IOleInPlaceFrame> frame = frame_;
  for (const ComPtr<IOleInPlaceUIWindow>& window :
       {ComPtr<IOleInPlaceUIWindow>(frame.Get()), document_}) {
    if (!window) continue;
    window->SetActiveObject(object, nullptr);
    if (object != nullptr) window->SetBorderSpace(nullptr);
  }
  if (frame && object != nullptr) frame->SetMenu(nullptr, nullptr, Window());
}

void CInPlaceObject::Reactivate() {
  if (!site_) return;
  const bool wasUIActive = uiActive_;
  InPlaceDeactivate();
  wasUIActive ? UIActivate() : Activate();
}

STDMETHODIMP CInPlaceObject::GetWindow(HWND* window) {
  const HRESULT status = Return(window, Window());
  return SUCCEEDED(status) && Window() == nullptr ? E_FAIL : status;
}

STDMETHODIMP CInPlaceObject::InPlaceDeactivate() {
  return Guarded([&] {
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = std::move(site_);
    frame_.Reset();
    document_.Reset();
    window_.Destroy();
    if (site) site->OnInPlaceDeactivate();
    return S_OK;
  });
}

STDMETHODIMP CInPlaceObject::UIDeactivate() {
  return Guarded([&] {
    if (!std::exchange(uiActive_, false)) return S_OK;
    const ComPtr<IOleInPlaceSite> site = site_;
    SetActiveObject(nullptr);
    if (site) site->OnUIDeactivate(FALSE);
    return S_OK;
  });
}

STDMETHODIMP CInPlaceObject::SetObjectRects(const RECT* position, const RECT* clip) {
  if (position == nullptr) return E_POINTER;
  return Guarded([&] {
    Place(*position, clip != nullptr ? *clip : RECT{});
    return S_OK;
  });
}

// The extent stays the size the control is shown at: a container that moves it with
// SetObjectRects alone may still draw it through IViewObject::Draw at its extent, as when its own
// window is uncovered behind a pop-up menu, and an older extent would draw the drawing larger or
// smaller over the control than the control shows it.
void CInPlaceObject::Place(const RECT& position, const RECT& clip) {
  window_.Move(position, clip);
  control_.Parts().embedding.FollowShownSize(
      {position.right - position.left, position.bottom - position.top});
}

// The control has the first choice of keys, then its site, which moves the focus on Tab.
STDMETHODIMP CInPlaceObject::TranslateAccelerator(MSG* message) {
  if (message == nullptr) return E_POINTER;
  return Guarded([&] {
    if (Window() == nullptr) return S_FALSE;
    if (control_.PreTranslateMessage(*message)) return S_OK;
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
    const auto site = Query<IOleControlSite>(control_.GetClientSite());
    const DWORD keys = COleControl::GetShiftState();
    return site && site->TranslateAccelerator(message, keys) == S_OK ? S_OK : S_FALSE;
  });
}

LRESULT CInPlaceObject::OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  Guarded([&] {
    const std::optional<LRESULT> handled = HandleMessage(window, message, wParam, lParam);
    result = handled ? *handled : DefWindowProcA(window, message, wParam, lParam);
    return S_OK;
  });
  return result;
}

std::optional<LRESULT> CInPlaceObject::HandleMessage(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      Paint(window, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_MOUSEACTIVATE:
      if (site_ && control_.AmbientUserMode()) UIActivate();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      OnFocus(message == WM_SETFOCUS);
      break;
  }
  return control_.OnMessage(message, wParam, lParam);
}

void CInPlaceObject::Paint(HWND window, HDC given) {
  std::optional<PaintDC> paint;
  const HDC dc = given != nullptr ? given : paint.emplace(window).Get();
  const RECT client = control_.ClientRect();
  if (IsRectEmpty(&client)) return;
  const ScopedDCState state(dc);
  control_.OnDraw(dc, client);
}

void CInPlaceObject::OnFocus(bool gained) {
  if (gained && site_ && !uiActive_ && control_.AmbientUserMode()) UIActivate();
  if (const auto site = Query<IOleControlSite>(control_.GetClientSite())) site->OnFocus(gained);
}

}  // namespace korvo
