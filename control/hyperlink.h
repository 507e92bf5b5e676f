#pragma once

#include <string>

namespace korvo {

class CKorvoCtrl;

// A link to a drawing replaces the one that the control shows; any other is left to the host.
void NavigateHyperlink(CKorvoCtrl& control, const std::string& target);

}  // namespace korvo
