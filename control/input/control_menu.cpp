#include "control/input/control_menu.h"

#include <utility>

#include "control/input/commands.h"
#include "control/korvo_ctrl.h"
#include "control/ole/module.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr UINT kHelpPosition = 7;
constexpr Point kKeyboardMenuPoint{5, 5};
constexpr UINT kNeverSent = WM_APP + 0x3FFF;  // the last of the private messages

HMENU CreateHelpSubmenu(bool about, bool help) {
  const HMENU submenu = CreatePopupMenu();
  if (help) AppendMenuA(submenu, MF_STRING, ID_HELP_CONTENTS, "&Contents");
  if (help && about) AppendMenuA(submenu, MF_SEPARATOR, 0, nullptr);
  if (about) AppendMenuA(submenu, MF_STRING, ID_HELP_ABOUT, "&About");
  return submenu;
}

bool AsksForMenu(const MSG& message) {
  const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  return (keyDown && message.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) ||
         message.message == WM_CONTEXTMENU;
}

}  // namespace

CControlMenu::CControlMenu(CKorvoCtrl& control)
    : control_(control),
      menu_(LoadMenuA(ModuleHandle(), MAKEINTRESOURCEA(IDR_POPUP_MENU))),
      accelerators_(LoadAcceleratorsA(ModuleHandle(), MAKEINTRESOURCEA(IDR_ACCELERATORS))) {}

void CControlMenu::ShowContextMenu(Point point) {
  const KorvoProperties& properties = control_.Properties();
  if (properties.enableMenu == 0 || properties.enableRightClickMenu == 0) return;
  const HWND window = control_.Window();
  POINT onScreen{point.x, point.y};
  if (!ClientToScreen(window, &onScreen)) return;
  const int command = TrackPopupMenu(Popup(), TPM_RIGHTBUTTON | TPM_RETURNCMD, onScreen.x,
                                     onScreen.y, 0, window, nullptr);
  // The host may have taken the control's window away while the menu was up.
  if (command == 0 || !IsWindow(window) || control_.Window() != window) return;
  // A command may hold the thread, as the help viewer does while it reports a missing file, so
  // what the menu covered is painted first. Under X the picture reaches the screen once the thread
  // finds its queue empty, so it looks, without waiting, for a message that never comes.
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  MSG none;
  PeekMessageA(&none, window, kNeverSent, kNeverSent, PM_NOREMOVE);
  RunCommand(control_, command);
}

bool CControlMenu::UpdateHelpItems() {
  const bool about = control_.Properties().enableAboutBox;
  const bool help = control_.Properties().enableHelp != 0;
  const bool wanted = about || help;
  if (hasHelpSubmenu_) DeleteMenu(Popup(), kHelpPosition, MF_BYPOSITION);
  if (wanted) {
    const auto submenu = reinterpret_cast<UINT_PTR>(CreateHelpSubmenu(about, help));
    InsertMenuA(Popup(), kHelpPosition, MF_BYPOSITION | MF_POPUP, submenu, "&Help");
  }
  return std::exchange(hasHelpSubmenu_, wanted) != wanted;
}

bool CControlMenu::PreTranslateMessage(MSG& message) {
  if (TranslateAcceleratorA(control_.Window(), accelerators_.get(), &message)) return true;
  if (!AsksForMenu(message)) return false;
  ShowContextMenu(kKeyboardMenuPoint);
  return true;
}

std::optional<LRESULT> CControlMenu::OnMessage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_INITMENUPOPUP:
      OnInitMenuPopup(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_COMMAND:
      RunCommand(control_, LOWORD(wParam));
      return 0;
    case WM_CONTEXTMENU:  // would reach the container, which would open a menu of its own
      return 0;
  }
  return std::nullopt;
}

void CControlMenu::OnInitMenuPopup(HMENU popup) const {
  for (int position = 0; position < GetMenuItemCount(popup); ++position) {
    const int id = static_cast<int>(GetMenuItemID(popup, position));
    if (id <= 0) continue;  // a separator or a submenu
    const UINT state = IsCommandEnabled(control_, id) ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(popup, position, MF_BYPOSITION | state);
  }
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace korvo
