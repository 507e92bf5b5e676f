/*
 * Shows a control's property pages as tabs of one modal dialog with OK, Apply and Help. The frame
 * creates the pages and attaches them to the control before the dialog opens, activates them all
 * when it initialises, and from then on shows one at a time. Pages report changes through the
 * shared CPageSite, which enables Apply; applying visits the changed pages in tab order. A page's
 * index in pages_ is also its tab's index, and the code relies on that throughout.
 */
#include "control/pages/property_frame.h"

#include <commctrl.h>

#include <deque>

#include "control/dialogs/dialog.h"
#include "platform/win32/com/com_object.h"
#include "res/resource.h"

namespace korvo {
namespace {

// Marks the frame's window, for the message filter to find the frame.
constexpr char kFrameProperty[] = "KorvoPropertyFrame";

// Enables the Apply button when a page has changed.
class CPageSite final : public ComObject<IPropertyPageSite> {
 public:
  STDMETHODIMP OnStatusChange(DWORD status) override {
    if ((status & PROPPAGESTATUS_DIRTY) != 0) applyButton.Enable(true);
    return S_OK;
  }
  STDMETHODIMP GetLocaleID(LCID* locale) override { return Return(locale, LOCALE_USER_DEFAULT); }
  STDMETHODIMP GetPageContainer(IUnknown** container) override {
    return Refuse(container, E_NOTIMPL);
  }
  STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

  // Set by the frame in OnInitDialog, before the pages are activated and can report a change made
  // by the user.
  CWnd applyButton;
};

// A page that edits an object for as long as this exists.
class CLoadedPage {
 public:
  CLoadedPage(ComPtr<IPropertyPage> page, IPropertyPageSite* site, IUnknown* object)
      : page_(std::move(page)) {
    page_->SetPageSite(site);
    // Comes before GetPageInfo because a page may answer from its object: CKorvoPage derives its
    // help file from the EnableHelp property.
    page_->SetObjects(1, &object);
    info_.cb = sizeof info_;
    // After a failure the strings are null, which CoTaskMemFree accepts in the destructor.
    if (FAILED(page_->GetPageInfo(&info_))) info_ = {};
  }

  // The strings of PROPPAGEINFO belong to the caller, so they are freed here. The page then lets
  // go of the object and the site, which it might otherwise keep alive.
  ~CLoadedPage() {
    for (const LPOLESTR text : {info_.pszTitle, info_.pszDocString, info_.pszHelpFile}) {
      CoTaskMemFree(text);
    }
    page_->SetObjects(0, nullptr);
    page_->SetPageSite(nullptr);
  }

  CLoadedPage(const CLoadedPage&) = delete;
  CLoadedPage& operator=(const CLoadedPage&) = delete;

  IPropertyPage* operator->() const { return page_.Get(); }
  std::string Title() const { return ToNarrow(info_.pszTitle); }
  bool HasHelp() const { return info_.pszHelpFile != nullptr; }

 private:
  ComPtr<IPropertyPage> page_;
  PROPPAGEINFO info_{};
};

class CPropertyFrame final : public CDialog {
 public:
  explicit CPropertyFrame(COleControl& control) : CDialog(IDD_PROPERTY_FRAME), control_(control) {
    for (const CLSID& id : control.GetPropPageIDs()) {
      ComPtr<IPropertyPage> page;
      CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page.PutVoid());
      // A page that cannot be created is left out, so indexes follow pages_ and not the list of
      // identifiers.
      if (page) pages_.emplace_back(page, site_.Get(), control.Identity());
    }
  }

  bool HasPages() const { return !pages_.empty(); }

 private:
  CWnd Tabs() const { return Item(IDC_PAGE_TABS); }
  int CurrentPage() const { return static_cast<int>(Tabs().Send(TCM_GETCURSEL)); }

  void OnInitDialog() override {
    Window().SetText(ToNarrow(control_.UserTypeName().c_str()) + " Properties");
    site_->applyButton = Item(IDC_APPLY);
    const CWnd holder = Item(IDC_PAGE_HOLDER);
    const RECT place = holder.ClientRect();
    for (const CLoadedPage& page : pages_) {
      // A copy, because TCITEMA wants a writable pointer; the tab control takes its own copy of
      // the text during the call.
      std::string title = page.Title();
      TCITEMA tab{};
      tab.mask = TCIF_TEXT;
      tab.pszText = title.data();
      Tabs().Send(TCM_INSERTITEMA, pages_.size(), reinterpret_cast<LPARAM>(&tab));
      // Creates the page's window inside the holder. This has to precede ShowPage, which calls
      // Show on all pages.
      page->Activate(holder.Handle(), &place, TRUE);
    }
    ShowPage(0);
    Tabs().Focus();
    SetPropA(Window().Handle(), kFrameProperty, this);
    // Hooks this thread alone. If it fails, the handle stays null and only the Ctrl+Tab keys are
    // lost.
    pageKeys_ = SetWindowsHookExA(WH_MSGFILTER, FilterPageKeys, nullptr, GetCurrentThreadId());
  }

  void OnOK() override {
    // A page that refuses keeps the dialog open.
    if (Apply()) End(IDOK);
  }

  void OnClicked(int id) override {
    if (id == IDC_APPLY) Apply();
    if (id == IDC_HELP_BUTTON) pages_.at(CurrentPage())->Help(nullptr);
  }

  std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
      ShowPage(CurrentPage());
    } else if (message == WM_DESTROY) {
      // WM_DESTROY reaches the frame before its child windows are destroyed, so the pages can
      // still take down their own windows. Their objects and site are detached later, in
      // ~CLoadedPage.
      if (pageKeys_ != nullptr) UnhookWindowsHookEx(pageKeys_);
      RemovePropA(Window().Handle(), kFrameProperty);
      for (const CLoadedPage& page : pages_) {
        page->Deactivate();
      }
    }
    return std::nullopt;
  }

  void ShowPage(int shown) const {
    // Needed when the change comes from Apply or the keyboard. TCM_SETCURSEL sends no
    // TCN_SELCHANGE, so this does not call itself again.
    Tabs().Send(TCM_SETCURSEL, shown);
    for (int index = 0; index < std::ssize(pages_); ++index) {
      pages_[index]->Show(index == shown ? SW_SHOW : SW_HIDE);
    }
    Item(IDC_HELP_BUTTON).Enable(pages_.at(shown).HasHelp());
  }

  // Windows' dialog loop shows each message to the thread's message filter before the dialog
  // manager, which would take Ctrl+Tab for a plain Tab. Like every property sheet, this one turns
  // its pages with Ctrl+Tab and Ctrl+Shift+Tab.
  static LRESULT CALLBACK FilterPageKeys(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    const bool turns = code == MSGF_DIALOGBOX && message.message == WM_KEYDOWN &&
                       message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0;
    // GA_ROOT climbs from a control on a page to the frame, but follows parents and not owners. A
    // message box that a page opens is therefore its own root, has no such property, and keeps its
    // keys.
    auto* const frame = turns ? static_cast<CPropertyFrame*>(
                                    GetPropA(GetAncestor(message.hwnd, GA_ROOT), kFrameProperty))
                              : nullptr;
    if (frame == nullptr) return CallNextHookEx(nullptr, code, wParam, lParam);
    frame->TurnPage(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
    // Tells the dialog loop that the message is dealt with, so the Tab does not move the focus as
    // well.
    return TRUE;
  }

  void TurnPage(int step) const {
    const int count = static_cast<int>(std::ssize(pages_));
    // Adding count keeps the remainder from going negative: with 3 pages, stepping back from page
    // 0 gives (-1 + 3) % 3 = 2, and stepping on from page 2 gives 0.
    const int shown = ((CurrentPage() + step) % count + count) % count;
    // A control of the page that goes would keep the focus out of sight.
    const bool focusOnPage = IsChild(Item(IDC_PAGE_HOLDER).Handle(), GetFocus());
    ShowPage(shown);
    if (focusOnPage) Tabs().Focus();
  }

  // Stops at a page that refuses, and shows it.
  bool Apply() const {
    for (int index = 0; index < std::ssize(pages_); ++index) {
      // S_OK means changed; S_FALSE, or an error, skips the page.
      if (pages_[index]->IsPageDirty() != S_OK) continue;
      if (FAILED(pages_[index]->Apply())) {
        ShowPage(index);
        return false;
      }
      // Done page by page, since pages applied before a refusal keep their changes and the control
      // must show them.
      control_.InvalidateControl();
    }
    Item(IDC_APPLY).Enable(false);
    return true;
  }

  COleControl& control_;
  ComPtr<CPageSite> site_ = MakeComObject<CPageSite>();
  // A deque, because CLoadedPage can be neither copied nor moved and a vector would need to move
  // its elements to grow.
  std::deque<CLoadedPage> pages_;
  HHOOK pageKeys_ = nullptr;
};

}  // namespace

bool RunPropertyFrame(HWND owner, COleControl& control) {
  // Registers the tab control's window class, without which the dialog could not be created from
  // its template.
  InitCommonControls();
  CPropertyFrame frame(control);
  // ShowPage(0) needs at least one page. The result tells whether the dialog was run, not how the
  // user closed it.
  if (!frame.HasPages()) return false;
  frame.DoModal(owner);
  return true;
}

}  // namespace korvo
