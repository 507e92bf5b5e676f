// The control's side of a drawing that is named by a URL.

#include <utility>

#include "control/korvo_ctrl.h"

namespace korvo {

void CKorvoCtrl::OnCreate() {
  // A container may take the window away and give a new one any number of times.
  if (download_.IsUnderWayOrComplete()) return;
  if (TargetOfDrawingName().kind == DrawingNameKind::kDownload) StartDownload();
}

DrawingNameTarget CKorvoCtrl::TargetOfDrawingName() const {
  return korvo::TargetOfDrawingName(properties_.drawingName, IsBesidePage(GetClientSite().Get()));
}

void CKorvoCtrl::StartDownload() {
  properties_.saveRedlineOnExitProperty = false;
  SetPendingName({});
  download_.Start(std::string(properties_.drawingName), GetClientSite().Get());
}

void CKorvoCtrl::OnDownloadProgress() {
  if (Window() != nullptr) InvalidateControl();
}

// The host hears of it last, so that it finds the drawing waiting and may name another.
void CKorvoCtrl::OnDownloadComplete(std::unique_ptr<CTempFile> file) {
  const ComPtr<IUnknown> alive(Identity());
  const bool wasComplete = GetReadyState() == READYSTATE_COMPLETE;
  SetReadyState(READYSTATE_COMPLETE);
  SetPendingName(file->Path());
  pending_->download = std::move(file);
  InvalidateControl();
  if (!wasComplete) FireEvent(DISPID_READYSTATECHANGE, {long{READYSTATE_COMPLETE}});
}

}  // namespace korvo
