#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

class CZoomScaleDlg final : public CDialog {
 public:
  CZoomScaleDlg() : CDialog(IDD_ZOOM_SCALE) {}

  double Factor() const { return factor_; }

 private:
  void OnInitDialog() override { Item(IDC_ZOOM_FACTOR).SetText(FormatGeneral(factor_)); }

  void OnOK() override {
    const std::string text = Item(IDC_ZOOM_FACTOR).Text().substr(0, kMaxLength);
    const bool isPlainNumber = text.find_first_not_of("0123456789.-") == std::string::npos;
    factor_ = ParseReal(text);
    if (isPlainNumber && factor_ > 0.0) return End(IDOK);
    ShowMessageBox("Zoom Scale value must be a positive non-zero number!", "Korvo View");
  }

  static constexpr std::size_t kMaxLength = 255;

  double factor_ = 0.5;
};

}  // namespace

std::optional<double> ShowZoomScaleDialog(HWND parent) {
  CZoomScaleDlg dialog;
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.Factor();
}

}  // namespace korvo
