#pragma once

#include <string>

namespace korvo {

class CKorvoCtrl;

// A link to a drawing replaces the one that the control shows; any other is left to the host.
void NavigateHyperlink(CKorvoCtrl& control, const std::string& target);

// Through the history of a host that keeps one.
void OnHyperlinkGoBack(CKorvoCtrl& control);
void OnHyperlinkGoForward(CKorvoCtrl& control);

// To the home page that the profile names, if it names one.
void OnWelcome(CKorvoCtrl& control);

}  // namespace korvo
