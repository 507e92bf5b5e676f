#include "control/dialogs/dialog.h"

#include <exception>

namespace korvo {

int CDialog::DoModal(HWND parent) {
  endCode_ = IDCANCEL;
  DialogBoxParamA(ModuleHandle(), MAKEINTRESOURCEA(templateId_), parent, Procedure,
                  reinterpret_cast<LPARAM>(this));
  window_ = CWnd();
  return endCode_;
}

std::optional<LRESULT> CDialog::OnMessage(UINT, WPARAM, LPARAM) {
  return std::nullopt;
}

void CDialog::End(int code) {
  endCode_ = code;
  EndDialog(window_.Handle(), code);
}

int CDialog::ShowMessageBox(const std::string& text, const char* caption, UINT style) const {
  return MessageBoxA(window_.Handle(), text.c_str(), caption, style);
}

INT_PTR CDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
  auto* const dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  if (dialog == nullptr) return FALSE;

  dialog->window_ = CWnd(window);
  try {
    return dialog->Dispatch(message, wParam, lParam);
  } catch (const std::exception&) {
    // An exception cannot pass through Windows' frames.
    dialog->End(IDCANCEL);
    return TRUE;
  }
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      window_.CenterOverOwner();
      OnInitDialog();
      return !IsChild(window_.Handle(), GetFocus());
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_VKEYTOITEM:
      // One of the few messages that a dialog procedure answers directly.
      return OnVKeyToItem(LOWORD(wParam));
    default:
      const std::optional<LRESULT> result = OnMessage(message, wParam, lParam);
      if (result) SetWindowLongPtrA(window_.Handle(), DWLP_MSGRESULT, *result);
      return result.has_value();
  }
}

void CDialog::OnCommand(int id, int code) {
  if (code != BN_CLICKED) {
    OnNotification(id, code);
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  } else {
    OnClicked(id);
  }
}

}  // namespace korvo
