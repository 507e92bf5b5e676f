#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32/windows.h"

namespace korvo {

// The argument of the control's Help event.
enum class HelpTopic : std::int16_t {
  kColorPalette = 1,
  kLayers = 2,
  kLinetypes = 3,
  kViewPoint = 4
};

// How the control wants the Help buttons of the drawing's dialogs answered.
struct HelpSetting {
  std::int16_t mode = 0;  // EnableHelp: 0 not at all, 1 by WinHelp, otherwise by the event
  std::function<void(HelpTopic)> fireHelp{};
};

// Answers the Help buttons of the dialogs of one drawing.
class CDialogHelp {
 public:
  CDialogHelp(HelpSetting setting, std::string helpFile)
      : setting_(std::move(setting)), helpFile_(std::move(helpFile)) {}

  bool IsEnabled() const;
  void Show(HWND dialog, HelpTopic topic) const;

 private:
  HelpSetting setting_;
  std::string helpFile_;
};

}  // namespace korvo
