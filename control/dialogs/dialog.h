#pragma once

#include <optional>
#include <string>

#include "control/dialogs/window.h"

namespace korvo {

// A modal dialog made from one of the module's templates.
class CDialog {
 public:
  explicit CDialog(int templateId) : templateId_(templateId) {}
  virtual ~CDialog() = default;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // The code given to End; IDCANCEL when the dialog cannot be shown or dies with its parent.
  int DoModal(HWND parent);

 protected:
  // Afterwards the first control gets the focus, unless this has given it to another.
  virtual void OnInitDialog() {}
  virtual void OnOK() { End(IDOK); }
  virtual void OnCancel() { End(IDCANCEL); }
  // Any other button.
  virtual void OnClicked(int /*id*/) {}
  // What an edit box or a list reports: EN_CHANGE, LBN_SELCHANGE and the like.
  virtual void OnNotification(int /*id*/, int /*code*/) {}
  virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  // The row that a key in a list leads to, or one of these.
  static constexpr int kKeyAsUsual = -1;
  static constexpr int kKeyDone = -2;
  virtual int OnVKeyToItem(int /*key*/) { return kKeyAsUsual; }
  // Every other message; none leaves it to Windows.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  CWnd Window() const { return window_; }
  CWnd Item(int id) const { return window_.Item(id); }
  void End(int code);

  // A message box; the button that was pressed.
  int ShowMessageBox(const std::string& text, const char* caption = kDefaultCaption,
                     UINT style = MB_OK) const;

 private:
  static constexpr char kDefaultCaption[] = "Korvo";

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept;
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code);

  int templateId_;
  int endCode_ = IDCANCEL;
  CWnd window_;
};

}  // namespace korvo
