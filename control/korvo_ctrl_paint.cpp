// How the drawing reaches the screen, and when it is read.

#include <utility>

#include "control/dialogs/preview_image.h"
#include "control/korvo_ctrl.h"
#include "platform/win32/gdi_dc.h"
#include "platform/win32/wait_cursor.h"

namespace korvo {
namespace {

// The size of a control that has neither a window nor bounds.
constexpr int kFallbackSize = 100;

// Keeps the container from taking the window away during a draw.
class InPlaceLock {
 public:
  explicit InPlaceLock(COleControl& control) : control_(control) {
    control_.LockInPlaceActive(true);
  }
  ~InPlaceLock() { control_.LockInPlaceActive(false); }
  InPlaceLock(const InPlaceLock&) = delete;
  InPlaceLock& operator=(const InPlaceLock&) = delete;

 private:
  COleControl& control_;
};

}  // namespace

void CKorvoCtrl::SetPendingName(std::string name) {
  mouse_.SetMode(MouseMode::kIdle);
  pending_.reset();
  if (!name.empty()) pending_ = {std::move(name)};
}

void CKorvoCtrl::OnDraw(HDC dc, const RECT& bounds) {
  if (pending_ && IsModal()) openDeferred_ = true;
  if (drawRunning_) return;

  const RECT target = TargetRect(bounds);
  if (CanOpenPending()) {
    OpenAndDraw(dc, target);
  } else if (Drawing() != nullptr) {
    DrawDocument(dc, target);
  }
  if (Drawing() == nullptr) DrawLogo(dc, bounds, properties_.logoName);
}

void CKorvoCtrl::OnModalEnd() {
  if (std::exchange(openDeferred_, false)) InvalidateControl();
}

RECT CKorvoCtrl::TargetRect(const RECT& bounds) const {
  if (ToRect(bounds) != Rect{}) return bounds;
  return Window() != nullptr ? ClientRect() : RECT{0, 0, kFallbackSize, kFallbackSize};
}

void CKorvoCtrl::OpenAndDraw(HDC dc, const RECT& target) {
  // Taken out, for the host may name yet another drawing while this one is read.
  PendingDrawing opened = *std::exchange(pending_, std::nullopt);
  const FileStamp stamp = StampOf(opened.name);
  const bool hadDrawing = Drawing() != nullptr;
  TellOfClosing(document_.Open(
      opened.name, opened.download ? DrawingSource::kDownload : DrawingSource::kLocalFile,
      std::move(opened.opened)));
  // The drawing that was shown when a download began is closed now, with its markup kept; from
  // here on the control does as SaveRedlineOnExit reads, and its property page shows.
  properties_.saveRedlineOnExit = properties_.saveRedlineOnExitProperty;
  DrawDocument(dc, target);

  if (const CDrawing* const drawing = Drawing()) {
    properties_.drawingMode = static_cast<short>(document_.DrawingMode());
    properties_.qtextMode = drawing->State().qtextMode;
  } else if (!pending_ && !opened.download) {
    // A file may be readable once it has changed; a download will be no better.
    opened.unreadable = stamp;
    pending_ = std::move(opened);
  }

  // A paint of a part of the window leaves the old picture in the rest.
  RECT painted{};
  const bool paintedAll = GetClipBox(dc, &painted) == SIMPLEREGION && EqualRect(&painted, &target);
  if (!paintedAll && (hadDrawing || Drawing() != nullptr)) InvalidateControl();
}

void CKorvoCtrl::DrawDocument(HDC dc, const RECT& target) {
  const DrawScope running(*this);
  const InPlaceLock lock(*this);
  const WaitCursor waiting;
  const Rect rect = ToRect(target);
  document_.drawingRect = rect;

  CGdiDC surface(dc);
  surface.FillRect(rect, document_.GetBackgroundColor());
  document_.Draw(surface, rect);
  if (document_.activeViewport != CDrawingDoc::kNoViewport && Window() != nullptr) {
    document_.HighlightViewport(document_.activeViewport, surface);
  }
  mouse_.DrawRubberBand(surface);

  // Markup, picks and rubber images go by the layout, and the user works in the window, whatever
  // size the host has just had a picture made at. A window without area is never painted.
  const RECT client = ClientRect();
  if (!IsRectEmpty(&client) && !EqualRect(&client, &target)) document_.LayOut(ToRect(client));
}

ResultCode CKorvoCtrl::ReDraw() {
  if (!pending_) {
    if (Drawing() == nullptr) return kErrorGeneral;
    InvalidateControl();
    return kSuccess;
  }
  if (!pending_->MayRead()) return kErrorGeneral;
  if (!CanOpenPending()) {
    openDeferred_ = true;
    return kErrorGeneral;
  }

  if (Window() != nullptr) {
    OnDraw(WindowDC(Window()).Get(), ClientRect());
  } else if (!PaintOffScreen()) {
    return kErrorGeneral;
  }
  const bool whole = Drawing() != nullptr && !document_.IsPartlyRead();
  InvalidateControl();
  return whole ? kSuccess : kErrorGeneral;
}

bool CKorvoCtrl::PaintOffScreen() {
  const OwnedDC dc(CreateCompatibleDC(nullptr));
  if (!dc) return false;
  const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc.get(), kFallbackSize, kFallbackSize));
  if (!bitmap) return false;
  const ScopedSelection selection(dc.get(), bitmap.get());
  OnDraw(dc.get(), {0, 0, kFallbackSize - 1, kFallbackSize - 1});
  return true;
}

}  // namespace korvo
