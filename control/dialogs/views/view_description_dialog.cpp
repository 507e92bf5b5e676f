/*
 * Shows one named view's numbers, perspective setting and name in a modal dialog. The dialog holds
 * its own copy of the view and fills its controls once, at the start; nothing is written back.
 */
#include "control/dialogs/views/view_description_dialog.h"

#include <utility>

#include "control/dialogs/dialog.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

class CViewDescriptionDlg final : public CDialog {
 public:
  explicit CViewDescriptionDlg(CNamedView view)
      : CDialog(IDD_VIEW_DESCRIPTION), named_(std::move(view)) {}

 private:
  void OnInitDialog() override {
    const View& view = named_.view;
    // Pairs each control with its value, so that one loop formats them all alike.
    const std::pair<int, double> numbers[] = {
        {IDC_VIEW_WIDTH, named_.width},
        {IDC_VIEW_HEIGHT, view.height},
        {IDC_VIEW_TWIST, view.twist},
        {IDC_VIEW_FRONT_CLIP, view.frontClip},
        {IDC_VIEW_BACK_CLIP, view.backClip},
        {IDC_VIEW_TARGET_X, view.target.x},
        {IDC_VIEW_TARGET_Y, view.target.y},
        {IDC_VIEW_TARGET_Z, view.target.z},
        {IDC_VIEW_DIRECTION_X, view.direction.x},
        {IDC_VIEW_DIRECTION_Y, view.direction.y},
        {IDC_VIEW_DIRECTION_Z, view.direction.z},
    };
    for (const auto& [id, value] : numbers) {
      // Upper case changes only letters, such as an exponent's: 1e+20 is shown as 1E+20.
      Item(id).SetText(ToUpper(FormatGeneral(value)));
    }
    Item(IDC_VIEW_PERSPECTIVE).SetText(view.perspective ? "ON" : "OFF");
    Window().SetText(named_.name + " - View Description");
  }

  CNamedView named_;
};

}  // namespace

void ShowViewDescription(HWND parent, const CNamedView& view) {
  // The temporary dialog lives until DoModal returns.
  CViewDescriptionDlg(view).DoModal(parent);
}

}  // namespace korvo
