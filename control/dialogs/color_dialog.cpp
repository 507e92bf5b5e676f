#include <array>

#include "control/dialogs/dialogs.h"
#include "control/dialogs/window.h"

namespace korvo {
namespace {

// Windows' own dialog places itself by its template, which names no place, so it is put over the
// window that asked for it. Being modal it is shown active, with the focus, as the module's own
// dialogs are.
UINT_PTR CALLBACK OnColorDialogMessage(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  CWnd(dialog).CenterOver(reinterpret_cast<const CHOOSECOLORA*>(lParam)->hwndOwner);
  return TRUE;  // the dialog gives the focus to its first control
}

}  // namespace

std::optional<ColorRef> ShowColorDialog(HWND owner, ColorRef initial) {
  std::array<COLORREF, 16> customColors;
  customColors.fill(kWhite);

  CHOOSECOLORA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.rgbResult = initial;
  request.lpCustColors = customColors.data();
  request.Flags = CC_RGBINIT | CC_ENABLEHOOK;
  request.lpfnHook = OnColorDialogMessage;
  if (!ChooseColorA(&request)) return std::nullopt;
  return request.rgbResult;
}

}  // namespace korvo
