#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "res/resource.h"

namespace korvo {

void ShowAboutDialog(HWND parent) {
  CDialog(IDD_ABOUT).DoModal(parent);
}

}  // namespace korvo
