// What becomes of the markup when the control lets go of a drawing that nobody asked it to save.

#include <utility>

#include "control/korvo_ctrl.h"
#include "platform/system.h"
#include "platform/win32/com/variant.h"

namespace korvo {

CKorvoCtrl::~CKorvoCtrl() {
  TellOfClosing(document_.Close());
  // The window has gone with the container's, which may be closing as this is destroyed.
  if (!untold_.empty()) {
    ShowMessage(untold_, ToNarrow(UserTypeName().c_str()), MessageOwner::kNone);
  }
}

void CKorvoCtrl::TellOfClosing(const ClosingSave& save) {
  using Place = ClosingSave::Place;
  if (save.place == Place::kWhereItBelongs || !shownToUser_ || sessionEnding_) return;
  std::string text = "Redline information could not be saved in " + save.redlinePath;
  text += save.place == Place::kTemporaryFolder
              ? ". It has been saved in " + save.rescuePath + " instead."
              : ", nor in " + (save.rescuePath.empty() ? "the temporary folder" : save.rescuePath) +
                    ", and is lost.";
  const bool waiting = !untold_.empty();
  untold_ += (waiting ? "\n\n" : "") + text;
  if (!waiting && Window() != nullptr) PostMessageA(Window(), kTellUntoldMessage, 0, 0);
}

void CKorvoCtrl::TellUntold() {
  if (!untold_.empty()) MessageBoxOk(std::exchange(untold_, {}));
}

void CKorvoCtrl::OnWindowMade() {
  shownToUser_ = shownToUser_ || AmbientUserMode();
  if (!untold_.empty()) PostMessageA(Window(), kTellUntoldMessage, 0, 0);
}

void CKorvoCtrl::OnSessionEnding() {
  sessionEnding_ = true;
}

// A container that closes the control now has it save the markup as ever; this is for one that
// leaves it to be ended with the process.
void CKorvoCtrl::OnSessionEnd(bool ending) {
  sessionEnding_ = ending;
  if (!ending) return;
  SetPendingName({});
  document_.Close();
}

}  // namespace korvo
