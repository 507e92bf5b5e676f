/*
 * Describes the control to COM, gathers the table of its properties and methods, and shares out
 * its window messages. A message is offered to the mouse first and to the menu if the mouse has no
 * use for it; an empty answer from both goes back to the caller.
 */
#include "control/korvo_ctrl.h"

#include <algorithm>
#include <iterator>

#include "control/dialogs/dialogs.h"
#include "control/methods/methods.h"
#include "res/resource.h"

namespace korvo {

// constinit has the table ready before any dynamic initializer runs, so start-up order cannot
// matter.
constinit const ControlClass CKorvoCtrl::kClass = {
    .names = {kKorvoClassId, L"KORVO50.KorvoCtrl.1", IDS_USER_TYPE_NAME},
    .toolboxBitmapId = IDB_TOOLBOX,
    .miscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                  OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST,
    .library = kKorvoLibrary,
    .dispatchId = kKorvoDispatchId,
    .eventsId = kKorvoEventsId,
    .initialSize = {240, 240},
};

CKorvoCtrl::CKorvoCtrl() : COleControl(kClass) {}

DispatchMap CKorvoCtrl::GetDispatchMap() const {
  // Built at the first call and shared by all instances of the control.
  static const std::vector<DispatchEntry> kEntries = [] {
    using namespace methods;
    std::vector<DispatchEntry> entries;
    for (const auto group : {PropertyEntries, DrawingMethods, ViewMethods, MouseMethods,
                             RedlineMethods, ServiceMethods}) {
      std::ranges::move(group(), std::back_inserter(entries));
    }
    entries.push_back(Method(DISPID_ABOUTBOX, L"AboutBox", &CKorvoCtrl::AboutBox));
    return entries;
  }();
  return kEntries;
}

std::optional<LRESULT> CKorvoCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Not answered here: after the set-up, WM_CREATE goes on to the mouse and the menu, as
  // WM_KILLFOCUS does after its repaint.
  if (message == WM_CREATE) {
    OnWindowMade();
    OnCreate();
  }
  if (message == kTellUntoldMessage) {
    TellUntold();
    return 0;
  }
  if (message == WM_KILLFOCUS) InvalidateControl();
  if (const auto handled = mouse_.OnMessage(message, wParam, lParam)) return handled;
  return menu_.OnMessage(message, wParam);
}

void CKorvoCtrl::AboutBox() {
  const ModalScope modal(*this);
  ShowAboutDialog(modal.Owner());
}

}  // namespace korvo
