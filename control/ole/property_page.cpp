#include "control/ole/property_page.h"

#include "control/ole/guard.h"

namespace korvo {
namespace {

// Whether a WM_COMMAND tells that a control holds a new value.
bool ReportsChange(WPARAM wParam, LPARAM lParam) {
  const LRESULT kind = SendMessageA(reinterpret_cast<HWND>(lParam), WM_GETDLGCODE, 0, 0);
  if ((kind & DLGC_HASSETSEL) != 0) return HIWORD(wParam) == EN_CHANGE;
  const bool isPushButton = (kind & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
  return (kind & DLGC_BUTTON) != 0 && !isPushButton && HIWORD(wParam) == BN_CLICKED;
}

}  // namespace

COlePropertyPage::~COlePropertyPage() {
  if (window_ == nullptr) return;
  SetWindowLongPtrA(window_, DWLP_USER, 0);
  DestroyWindow(window_);
}

STDMETHODIMP COlePropertyPage::SetPageSite(IPropertyPageSite* site) {
  site_ = site;
  return S_OK;
}

STDMETHODIMP COlePropertyPage::Activate(HWND parent, const RECT* position, BOOL) {
  if (position == nullptr) return E_POINTER;
  if (window_ != nullptr) return E_UNEXPECTED;
  return Guarded(this, [&] {
    CreateDialogParamA(ModuleHandle(), MAKEINTRESOURCEA(templateId_), parent, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (window_ == nullptr) return E_FAIL;
    // Lets Tab lead from the frame's buttons into the page and out again.
    SetWindowLongA(window_, GWL_EXSTYLE,
                   GetWindowLongA(window_, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    ShowProperties();
    return Move(position);
  });
}

STDMETHODIMP COlePropertyPage::Deactivate() {
  if (window_ == nullptr) return E_UNEXPECTED;
  DestroyWindow(window_);
  return S_OK;
}

STDMETHODIMP COlePropertyPage::GetPageInfo(PROPPAGEINFO* info) {
  if (info == nullptr) return E_POINTER;
  return Guarded(this, [&] {
    const std::wstring helpFile = HelpFile();
    *info = {};
    info->cb = sizeof *info;
    info->size = MeasureTemplate();
    info->pszTitle = AllocateTaskText(LoadText(titleId_));
    if (!helpFile.empty()) info->pszHelpFile = AllocateTaskText(helpFile);
    return S_OK;
  });
}

STDMETHODIMP COlePropertyPage::SetObjects(ULONG count, IUnknown** objects) {
  if (count > 0 && objects == nullptr) return E_POINTER;
  return Guarded(this, [&] {
    std::vector<DispatchClient> clients;
    for (ULONG i = 0; i < count; ++i) {
      const auto object = Query<IDispatch>(objects[i]);
      if (!object) return E_NOINTERFACE;
      clients.emplace_back(object);
    }
    objects_ = std::move(clients);
    ShowProperties();
    return S_OK;
  });
}

STDMETHODIMP COlePropertyPage::Show(UINT command) {
  if (window_ == nullptr) return E_UNEXPECTED;
  ShowWindow(window_, static_cast<int>(command));
  return S_OK;
}

STDMETHODIMP COlePropertyPage::Move(const RECT* position) {
  if (position == nullptr) return E_POINTER;
  if (window_ == nullptr) return E_UNEXPECTED;
  MoveWindow(window_, position->left, position->top, position->right - position->left,
             position->bottom - position->top, TRUE);
  return S_OK;
}

STDMETHODIMP COlePropertyPage::IsPageDirty() {
  return modified_ ? S_OK : S_FALSE;
}

STDMETHODIMP COlePropertyPage::Apply() {
  if (window_ == nullptr || !modified_) return S_OK;
  return Guarded(this, [&] {
    if (!SaveValues()) return E_FAIL;
    // An object may have corrected what it was given.
    ShowProperties();
    return S_OK;
  });
}

STDMETHODIMP COlePropertyPage::Help(LPCOLESTR) {
  return Guarded(this, [&] { return OnHelp() ? S_OK : E_NOTIMPL; });
}

// Keys go to the dialog manager of the frame, which reaches into the page.
STDMETHODIMP COlePropertyPage::TranslateAccelerator(MSG* message) {
  if (message == nullptr) return E_POINTER;
  const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
  if (!isKey || window_ == nullptr || !IsChild(window_, message->hwnd)) return S_FALSE;
  return IsDialogMessageA(GetAncestor(window_, GA_ROOT), message) ? S_OK : S_FALSE;
}

DispatchResult COlePropertyPage::GetProperty(const wchar_t* name) const {
  return (objects_.empty() ? DispatchClient() : objects_.front()).Get(name);
}

void COlePropertyPage::SetProperty(const wchar_t* name, const Variant& value) const {
  for (const DispatchClient& object : std::vector(objects_)) {
    if (object.Get(name).As<std::string>() != value.As<std::string>()) object.Put(name, value);
  }
}

void COlePropertyPage::SetModifiedFlag(bool modified) {
  if (loading_ || std::exchange(modified_, modified) == modified) return;
  if (const ComPtr<IPropertyPageSite> site = site_) {
    site->OnStatusChange(modified ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
  }
}

INT_PTR CALLBACK COlePropertyPage::DialogProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    reinterpret_cast<COlePropertyPage*>(lParam)->window_ = window;
    SetWindowLongPtrA(window, DWLP_USER, lParam);
  }
  auto* const page = reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrA(window, DWLP_USER));
  if (page == nullptr) return FALSE;
  return Guarded(page, [&] {
           return page->HandleMessage(message, wParam, lParam) ? S_OK : S_FALSE;
         }) == S_OK;
}

bool COlePropertyPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(std::exchange(window_, nullptr), DWLP_USER, 0);
    return false;
  }
  if (message == WM_COMMAND && lParam != 0 && ReportsChange(wParam, lParam)) SetModifiedFlag();
  return OnMessage(message, wParam, lParam);
}

void COlePropertyPage::ShowProperties() {
  if (window_ == nullptr || objects_.empty()) return;
  loading_ = true;
  LoadValues();
  loading_ = false;
  SetModifiedFlag(false);
}

// A template's size depends on its font, so the sure way to learn it is to make the dialog.
SIZE COlePropertyPage::MeasureTemplate() const {
  const HWND parent =
      CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ModuleHandle(), nullptr);
  RECT client{};
  GetClientRect(CreateDialogA(ModuleHandle(), MAKEINTRESOURCEA(templateId_), parent, nullptr),
                &client);
  DestroyWindow(parent);
  return {client.right, client.bottom};
}

}  // namespace korvo
