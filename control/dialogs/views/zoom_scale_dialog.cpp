/*
 * Asks for a zoom factor and ends with IDOK only once the caller's function has accepted it;
 * otherwise a message appears and the dialog stays open.
 */
#include <functional>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

class CZoomScaleDlg final : public CDialog {
 public:
  explicit CZoomScaleDlg(const std::function<ResultCode(double)>& zoom)
      : CDialog(IDD_ZOOM_SCALE), zoom_(zoom) {}

 private:
  void OnInitDialog() override { Item(IDC_ZOOM_FACTOR).SetText(FormatGeneral(kPreset)); }

  // Whether the view can take the factor is the zoom's to say.
  void OnOK() override {
    const std::string text = Item(IDC_ZOOM_FACTOR).Text().substr(0, kMaxLength);
    // Checked before parsing, so that 2x or 1e3 is refused without calling zoom_.
    const bool isPlainNumber = text.find_first_not_of("0123456789.-") == std::string::npos;
    if (isPlainNumber && zoom_(ParseReal(text)) == kSuccess) return End(IDOK);
    ShowMessageBox("Zoom Scale value must be a positive non-zero number!", "Korvo View");
  }

  static constexpr std::size_t kMaxLength = 255;
  static constexpr double kPreset = 0.5;

  // Only a reference, so the function must outlive the dialog, as the argument of
  // ShowZoomScaleDialog does.
  const std::function<ResultCode(double)>& zoom_;
};

}  // namespace

bool ShowZoomScaleDialog(HWND parent, const std::function<ResultCode(double)>& zoom) {
  CZoomScaleDlg dialog(zoom);
  return dialog.DoModal(parent) == IDOK;
}

}  // namespace korvo
