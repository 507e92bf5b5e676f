/*
 * Hosts one OLE control in a top-level window. The constructor stores the object in the window's
 * user data, where WindowProc finds it again; Embed joins control and site, Activate fits and
 * shows the control, and Dispatch gives it the first choice of keys. Closing can start from the
 * owner, the destructor or the user, so Close and the destruction of the window each cope with the
 * other having come first.
 */
#include "tools/host/container.h"

#include "platform/win32/com/himetric.h"

namespace korvo::host {
namespace {

constexpr char kWindowClass[] = "KorvoHost";

}  // namespace

ComPtr<IOleObject> CreateControl(const wchar_t* progId) {
  CLSID classId{};
  ComPtr<IOleObject> control;
  if (SUCCEEDED(CLSIDFromProgID(progId, &classId))) {
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, control.PutVoid());
  }
  return control;
}

CContainer::CContainer(const std::string& title, SIZE clientSize, DWORD style) {
  // The class belongs to the process: for a second container the registration fails, and the class
  // from the first one serves.
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassA(&windowClass);

  // The size asked for is that of the client area. With borders of 8 pixels, a width of 1200 gives
  // left -8 and right 1208, hence a window 1216 wide.
  RECT frame{0, 0, clientSize.cx, clientSize.cy};
  AdjustWindowRect(&frame, style, FALSE);
  window_ = CreateWindowA(kWindowClass, title.c_str(), style | WS_CLIPCHILDREN, CW_USEDEFAULT,
                          CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                          nullptr, nullptr, windowClass.hInstance, nullptr);
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CContainer::~CContainer() {
  Close();
  if (window_ != nullptr) DestroyWindow(window_);
}

HRESULT CContainer::Embed(ComPtr<IOleObject> control, ComPtr<CSite> site) {
  control_ = std::move(control);
  site_ = std::move(site);
  return control_->SetClientSite(site_.Get());
}

HRESULT CContainer::Activate(LONG verb) {
  FitControl();
  ShowWindow(window_, verb == OLEIVERB_UIACTIVATE ? SW_SHOW : SW_SHOWNA);
  RECT client{};
  GetClientRect(window_, &client);
  return control_->DoVerb(verb, nullptr, site_.Get(), 0, window_, &client);
}

void CContainer::Dispatch(MSG& message) const {
  const ComPtr<IOleInPlaceActiveObject> active = site_ ? site_->ActiveObject() : nullptr;
  // S_OK means that the control has used up the key. Dispatching it as well would make it act
  // twice.
  if (active && IsChild(window_, message.hwnd) && active->TranslateAccelerator(&message) == S_OK) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

HRESULT CContainer::Render(CPicture& picture) const {
  const RECT bounds{0, 0, picture.Size().cx, picture.Size().cy};
  return OleDraw(control_.Get(), DVASPECT_CONTENT, picture.DC(), &bounds);
}

void CContainer::Close() {
  // The member is emptied first, so that a resize or a second Close during the calls below finds
  // no control.
  if (const ComPtr<IOleObject> control = std::move(control_)) {
    control->Close(OLECLOSE_NOSAVE);
    control->SetClientSite(nullptr);
  }
}

void CContainer::FitControl() const {
  if (!control_) return;
  RECT client{};
  GetClientRect(window_, &client);
  // The client area starts at 0, 0, so right and bottom are its size. OLE wants extents in
  // hundredths of a millimetre: at 96 dots per inch, 96 pixels are 2540.
  SIZE extent = PixelsToHimetric({client.right, client.bottom});
  control_->SetExtent(DVASPECT_CONTENT, &extent);
  if (const auto inPlace = Query<IOleInPlaceObject>(control_)) {
    inPlace->SetObjectRects(&client, &client);
  }
}

LRESULT CALLBACK CContainer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (auto* const self = reinterpret_cast<CContainer*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
    switch (message) {
      case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) self->FitControl();
        break;
      case WM_SETFOCUS:
        if (self->site_ && self->site_->ActiveObject()) SetFocus(GetWindow(window, GW_CHILD));
        break;
      case WM_ENDSESSION:
        // The process may be ended as soon as this returns: the control is closed first, as
        // when the user closes the window, so that it saves the markup.
        if (wParam != FALSE) DestroyWindow(window);
        return 0;
      case WM_DESTROY:
        // The control goes while its parent window still exists. The null handle then keeps the
        // destructor from destroying the window again and ends the caller's message loop.
        self->Close();
        self->window_ = nullptr;
        break;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace korvo::host
