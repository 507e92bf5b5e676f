#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korvo {

class CKorvoCtrl;

// The drawings that links have been followed from, and those that Go Back has left. Links to
// drawings are followed in the control, so a host's history knows nothing of them.
struct CLinkHistory {
  // A link has led away from the drawing of that name.
  void Followed(std::string from) {
    back.push_back(std::move(from));
    forward.clear();
  }

  std::vector<std::string> back;  // the latest last
  std::vector<std::string> forward;
};

// A link to a drawing replaces the one that the control shows, once the target has opened; any
// other is left to the host.
void NavigateHyperlink(CKorvoCtrl& control, const std::string& target);

// Through the links followed in the control, and else through the history of a host that keeps one.
void OnHyperlinkGoBack(CKorvoCtrl& control);
void OnHyperlinkGoForward(CKorvoCtrl& control);

// To the home page that the profile names, if it names one.
void OnWelcome(CKorvoCtrl& control);

}  // namespace korvo
