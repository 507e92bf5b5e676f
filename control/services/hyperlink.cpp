#include "control/services/hyperlink.h"

#include "control/korvo_ctrl.h"
#include "control/services/download.h"
#include "platform/system.h"
#include "platform/win32/com/service.h"

#include <hlink.h>
#include <urlmon.h>

namespace korvo {
namespace {

bool NamesDrawing(const std::string& target) {
  return target.find(".dwg") != std::string::npos || target.find(".dxf") != std::string::npos;
}

void NavigateHost(CKorvoCtrl& control, const std::string& target) {
  if (target.size() > kLongestUrl) return;
  HlinkSimpleNavigateToString(ToWide(target).c_str(), nullptr, nullptr, control.Identity(), nullptr,
                              nullptr, 0, 0);
}

// In any other host, stepping through the history does nothing on Windows and ends the process on
// Wine.
bool HostNavigates(CKorvoCtrl& control) {
  const ComPtr<IOleClientSite> site = control.GetClientSite();
  return static_cast<bool>(QueryService<IHlinkFrame>(site.Get(), IID_IHlinkFrame));
}

}  // namespace

void NavigateHyperlink(CKorvoCtrl& control, const std::string& target) {
  if (!NamesDrawing(target)) return NavigateHost(control, target);
  control.ShowDrawing(target);
}

void OnHyperlinkGoBack(CKorvoCtrl& control) {
  if (HostNavigates(control)) HlinkGoBack(control.Identity());
}

void OnHyperlinkGoForward(CKorvoCtrl& control) {
  if (HostNavigates(control)) HlinkGoForward(control.Identity());
}

void OnWelcome(CKorvoCtrl& control) {
  const std::string homePage = ProfileString("Korvo", "HOMEPAGE", "");
  if (!homePage.empty()) NavigateHost(control, homePage);
}

}  // namespace korvo
