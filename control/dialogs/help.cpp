#include "control/dialogs/help.h"

namespace korvo {
namespace {

constexpr std::int16_t kNoHelp = 0;
constexpr std::int16_t kWinHelp = 1;

ULONG_PTR HelpContext(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::kColorPalette:
      return 1016;
    case HelpTopic::kLayers:
      return 1019;
    case HelpTopic::kLinetypes:
      return 1018;
    case HelpTopic::kViewPoint:
      return 1014;
  }
  return 0;
}

}  // namespace

bool CDialogHelp::IsEnabled() const {
  return setting_.mode != kNoHelp;
}

void CDialogHelp::Show(HWND dialog, HelpTopic topic) const {
  if (setting_.mode == kWinHelp) {
    WinHelpA(dialog, helpFile_.c_str(), HELP_CONTEXT, HelpContext(topic));
  } else if (IsEnabled() && setting_.fireHelp) {
    setting_.fireHelp(topic);
  }
}

}  // namespace korvo
