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

// The drawing that is shown stays, and the user hears why nothing happened.
bool ShowLinkedDrawing(CKorvoCtrl& control, const std::string& target) {
  if (control.ShowLinkedDrawing(target)) return true;
  control.MessageBoxOk("The hyperlink target cannot be opened:\n" + target);
  return false;
}

// Takes the last drawing of `from`, and leaves the one that is shown to `to`. A drawing that can
// no longer be opened goes from the history.
void Step(CKorvoCtrl& control, std::vector<std::string>& from, std::vector<std::string>& to) {
  std::string shown = control.Properties().drawingName;
  const std::string target = std::move(from.back());
  from.pop_back();
  if (ShowLinkedDrawing(control, target)) to.push_back(std::move(shown));
}

}  // namespace

void NavigateHyperlink(CKorvoCtrl& control, const std::string& target) {
  if (!NamesDrawing(target)) return NavigateHost(control, target);
  std::string shown = control.Properties().drawingName;
  if (ShowLinkedDrawing(control, target)) control.LinkHistory().Followed(std::move(shown));
}

void OnHyperlinkGoBack(CKorvoCtrl& control) {
  CLinkHistory& history = control.LinkHistory();
  if (!history.back.empty()) return Step(control, history.back, history.forward);
  if (HostNavigates(control)) HlinkGoBack(control.Identity());
}

void OnHyperlinkGoForward(CKorvoCtrl& control) {
  CLinkHistory& history = control.LinkHistory();
  if (!history.forward.empty()) return Step(control, history.forward, history.back);
  if (HostNavigates(control)) HlinkGoForward(control.Identity());
}

void OnWelcome(CKorvoCtrl& control) {
  const std::string homePage = ProfileString("Korvo", "HOMEPAGE", "");
  if (!homePage.empty()) NavigateHost(control, homePage);
}

}  // namespace korvo
