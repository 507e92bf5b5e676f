/*
 * Opens links to drawings in the control itself and passes other targets to the host.
 */
#include "control/hyperlink.h"

#include "control/korvo_ctrl.h"

#include <urlmon.h>

namespace korvo {
namespace {

bool NamesDrawing(const std::string& target) {
  // The extension may stand anywhere, so plan.dwg?view=2 counts too.
  return target.find(".dwg") != std::string::npos || target.find(".dxf") != std::string::npos;
}

}  // namespace

void NavigateHyperlink(CKorvoCtrl& control, const std::string& target) {
  if (NamesDrawing(target)) return control.ShowDrawing(target);
  HlinkSimpleNavigateToString(ToWide(target).c_str(), nullptr, nullptr, control.Identity(), nullptr,
                              nullptr, 0, 0);
}

}  // namespace korvo
