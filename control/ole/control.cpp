/*
 * Holds the lifetime of a control and the services that link the derived class, the facets and the
 * container. Most calls are handed to a facet: embedding for the site, ambient values and size,
 * inPlace for the window, events for notifications, view for drawing without a window.
 * InnerUnknown counts the references and deletes the control when the last one goes. ModalScope
 * brackets dialogs, and its depth decides when the container's frame is disabled and when
 * OnModalEnd runs.
 */
#include "control/ole/control.h"

#include "control/ole/facets.h"

namespace korvo {
namespace {

constexpr DWORD kSystemColorFlag = 0x80000000;
// With the high bit set, an OLE colour holds a system colour index instead of RGB, so this default
// follows the user's window colour.
constexpr OleColor kWindowColor{kSystemColorFlag | COLOR_WINDOW};

}  // namespace

STDMETHODIMP COleControl::InnerUnknown::QueryInterface(REFIID id, void** result) {
  // IUnknown must mean this inner object here, as an aggregating owner controls the lifetime
  // through it. Other interfaces come from the facets.
  return AnswerQuery(id == IID_IUnknown ? this : control_.facets_->FindInterface(id), result);
}

STDMETHODIMP_(ULONG) COleControl::InnerUnknown::AddRef() {
  return ++references_;
}

STDMETHODIMP_(ULONG) COleControl::InnerUnknown::Release() {
  if (--references_ > 0) return references_;
  // References taken during the destruction must neither start it again nor reach an aggregating
  // object that is itself half gone.
  references_ = 1;
  control_.identity_ = this;
  const ScopedFloatingPoint arithmetic;
  // Done while the control is still whole. Once the delete has begun, the derived part goes first,
  // and a window message could no longer reach its OnMessage.
  control_.facets_->inPlace.AbandonWindow();
  // This object is a member of the control and goes with it, so nothing after this line may touch
  // a member.
  delete &control_;
  return 0;
}

// The facets receive the control before its derived part exists, so their constructors must not
// call its virtual functions. class_ and identity_ are already set by then, as they are declared
// earlier.
COleControl::COleControl(const ControlClass& controlClass)
    : class_(controlClass), facets_(std::make_unique<Facets>(*this)), backColor_(kWindowColor) {}

// Defined here because Facets is incomplete in the header, and unique_ptr needs the full type to
// delete it.
COleControl::~COleControl() = default;

// The count starts at 0, so the returned pointer holds the first reference, and dropping it
// unshared destroys the control. `outer` is stored without a reference, since it owns this control
// and a reference back would form a cycle.
ComPtr<IUnknown> COleControl::Start(IUnknown* outer) {
  if (outer != nullptr) identity_ = outer;
  return &inner_;
}

ComPtr<IOleClientSite> COleControl::GetClientSite() const {
  return facets_->embedding.Site();
}

bool COleControl::AmbientUserMode() const {
  // A container that gives no answer counts as running the control, not designing with it.
  return facets_->embedding.Ambient(DISPID_AMBIENT_USERMODE).As<bool>().value_or(true);
}

OleColor COleControl::AmbientBackColor() const {
  return facets_->embedding.Ambient(DISPID_AMBIENT_BACKCOLOR).As<OleColor>().value_or(kWindowColor);
}

HWND COleControl::Window() const {
  return facets_->inPlace.Window();
}

RECT COleControl::ClientRect() const {
  RECT client{};
  if (Window() != nullptr) GetClientRect(Window(), &client);
  return client;
}

void COleControl::InvalidateControl() {
  if (Window() != nullptr) {
    // FALSE skips erasing the background, which OnDraw covers anyway.
    InvalidateRect(Window(), nullptr, FALSE);
  } else {
    facets_->view.NotifyViewChanged();
  }
}

void COleControl::LockInPlaceActive(bool lock) {
  if (const auto site = Query<IOleControlSite>(GetClientSite())) site->LockInPlaceActive(lock);
}

void COleControl::ReactivateInPlace() {
  facets_->inPlace.Reactivate();
}

short COleControl::GetShiftState() {
  // GetKeyState is negative while a key is down. Shift and Alt together give 1 | 4 = 5.
  const auto flag = [](int key, int value) { return GetKeyState(key) < 0 ? value : 0; };
  return static_cast<short>(flag(VK_SHIFT, 1) | flag(VK_CONTROL, 2) | flag(VK_MENU, 4));
}

void COleControl::FireEvent(DISPID event, const std::vector<Variant>& arguments) {
  facets_->events.Fire(event, arguments);
}

void COleControl::NotifyPropertyChanged(DISPID property) {
  facets_->events.NotifyChanged(property);
}

// Setting the same colour again neither marks the control as modified nor calls the hook. The new
// colour is stored before the hook runs, so an override already reads it from GetBackColor.
void COleControl::SetBackColor(OleColor color) {
  if (color == backColor_) return;
  backColor_ = color;
  SetModifiedFlag();
  OnBackColorChanged();
}

COLORREF COleControl::TranslateColor(OleColor color) {
  constexpr COLORREF kRgbMask = 0xFFFFFF;
  COLORREF translated = 0;
  OleTranslateColor(static_cast<OLE_COLOR>(color), nullptr, &translated);
  return translated & kRgbMask;
}

void COleControl::MessageBoxOk(const std::string& text, const std::optional<std::string>& caption) {
  const ModalScope modal(*this);
  const std::string title = caption.value_or(ToNarrow(UserTypeName().c_str()));
  MessageBoxA(modal.Owner(), text.c_str(), title.c_str(), MB_OK);
}

void COleControl::DoPropExchange(CPropExchange& exchange) {
  SIZE& extent = facets_->embedding.Extent();
  // A page gives its size apart from the properties, and may have done so already.
  const SIZE fallback = extent;
  exchange.Exchange(L"_ExtentX", extent.cx, fallback.cx);
  exchange.Exchange(L"_ExtentY", extent.cy, fallback.cy);
  // One negative side discards both: a loaded -5 by 300 restores the whole earlier size, not a
  // mixture of the two.
  if (extent.cx < 0 || extent.cy < 0) extent = fallback;

  // The ambient colour is the default, so loading without a stored BackColor takes on the
  // container's. The exchange writes the member directly and bypasses SetBackColor, hence the
  // explicit hook call below.
  exchange.Exchange(L"BackColor", backColor_, AmbientBackColor());
  if (exchange.IsLoading()) OnBackColorChanged();
}

bool COleControl::OnProperties(HWND parent) {
  const ModalScope modal(*this);
  const auto site = Query<IOleControlSite>(GetClientSite());
  // Only S_OK means that the container has shown its own sheet. Other answers, or no site, lead to
  // the control's own.
  if (site && site->ShowPropertyFrame() == S_OK) return true;

  return ShowPropertyFrame(parent != nullptr ? GetAncestor(parent, GA_ROOT) : modal.Owner());
}

COleControl::ModalScope::ModalScope(COleControl& control)
    : alive_(control.Identity()), control_(control) {
  // A drag of the mouse ends where a dialog begins.
  const HWND window = control_.Window();
  if (window != nullptr && GetCapture() == window) ReleaseCapture();
  // Only the outermost scope fetches the frame. Inner ones keep a null frame_, so the end of a
  // nested dialog does not enable the modeless windows while the outer dialog is open.
  if (control_.modalDepth_++ == 0) frame_ = control_.facets_->inPlace.Frame();
  if (frame_) frame_->EnableModeless(FALSE);
}

COleControl::ModalScope::~ModalScope() {
  if (frame_) frame_->EnableModeless(TRUE);
  // The depth drops before the hook, so IsModal is already false inside OnModalEnd. alive_ is the
  // first member and thus released last, which keeps control_ valid throughout this body.
  if (--control_.modalDepth_ == 0) control_.OnModalEnd();
}

// Without a window of its own the control asks the site for one, and the active window is the last
// resort.
HWND COleControl::ModalScope::Owner() const {
  HWND window = control_.Window();
  if (window == nullptr) {
    if (const auto site = Query<IOleInPlaceSite>(control_.GetClientSite())) {
      site->GetWindow(&window);
    }
  }
  return window != nullptr ? GetAncestor(window, GA_ROOT) : GetActiveWindow();
}

}  // namespace korvo
