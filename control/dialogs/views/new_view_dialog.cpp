/*
 * Asks for a view's name and stores the view in the caller's vector, which it changes directly
 * through a reference. Only OK touches that vector; the button for specifying a window just keeps
 * the typed name and ends the dialog.
 */
#include "control/dialogs/views/new_view_dialog.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxNameLength = 31;

}  // namespace

CNewViewDlg::CNewViewDlg(CNamedView view, std::vector<CNamedView>& views)
    : CDialog(IDD_NEW_VIEW), view_(std::move(view)), views_(views) {}

void CNewViewDlg::OnInitDialog() {
  Item(IDC_VIEW_NAME).SetText(view_.name);
}

void CNewViewDlg::OnOK() {
  // Upper case comes before the check and the search, so "front" also finds a stored "FRONT".
  view_.name = ToUpper(ReadName());
  if (!IsViewName(view_.name)) {
    ShowMessageBox("Invalid ViewName");
    return;
  }

  const auto namesake = std::ranges::find(views_, view_.name, &CNamedView::name);
  if (namesake == views_.end()) {
    views_.push_back(view_);
  } else if (ShowMessageBox("View Already Exists. OverWrite it?", "Warning", MB_OKCANCEL) == IDOK) {
    *namesake = view_;
  } else {
    // Declining to overwrite leaves the dialog open for another name.
    return;
  }
  End(IDOK);
}

void CNewViewDlg::OnClicked(int id) {
  if (id != IDC_SPECIFY_WINDOW) return;
  view_.name = ReadName();
  End(kSpecifyWindow);
}

std::string CNewViewDlg::ReadName() const {
  return Item(IDC_VIEW_NAME).Text().substr(0, kMaxNameLength);
}

}  // namespace korvo
