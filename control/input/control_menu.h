#pragma once

#include <optional>

#include "platform/dc.h"
#include "platform/win32/gdi_object.h"

namespace korvo {

class CKorvoCtrl;

// The control's pop-up menu and its accelerators: the two ways to the commands.
class CControlMenu {
 public:
  explicit CControlMenu(CKorvoCtrl& control);

  // At a point of the client area, unless the host has switched the menu off; then runs the
  // command chosen.
  void ShowContextMenu(Point point);
  // Makes the Help submenu follow EnableAboutBox and EnableHelp. True when it has appeared or
  // vanished as a whole.
  bool UpdateHelpItems();

  // True when the message was an accelerator or asked for the menu.
  bool PreTranslateMessage(MSG& message);
  // None for a message that is not the menu's.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam);

 private:
  static void FreeMenu(HMENU menu) { DestroyMenu(menu); }
  static void FreeAccelerators(HACCEL table) { DestroyAcceleratorTable(table); }

  HMENU Popup() const { return GetSubMenu(menu_.get(), 0); }
  void OnInitMenuPopup(HMENU popup) const;

  CKorvoCtrl& control_;
  UniqueHandle<HMENU, FreeMenu> menu_;
  UniqueHandle<HACCEL, FreeAccelerators> accelerators_;
  bool hasHelpSubmenu_ = true;
};

}  // namespace korvo
