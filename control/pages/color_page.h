#pragma once

#include "control/dialogs/window.h"
#include "control/ole/property_page.h"

namespace korvo {

// The stock colour page where that is installed, otherwise CColorPage.
CLSID AvailableColorPage();

// A page for BackColor.
class CColorPage final : public COlePropertyPage {
 public:
  CColorPage();

 private:
  void LoadValues() override;
  bool SaveValues() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  CListBox List() const;
  void ShowColor(OleColor color);
  void Choose(OleColor color);

  OleColor color_{};
};

}  // namespace korvo
