#pragma once

#include <optional>
#include <string>

#include "control/dialogs/dialogs.h"
#include "control/input/rubber_band.h"
#include "platform/win32/windows.h"

namespace korvo {

class CKorvoCtrl;

// What the left button does.
enum class MouseMode {
  kIdle,  // picks a point and its viewport
  // These last for one rubber band.
  kZoomWindow,
  kPan,
  kNamedViewWindow,
  kCopy,
  kMeasure,
  // These last until they are stopped.
  kRedlineTool,
  kRedlineSelection,
  kEntitySelection,
  kInsertSelection,
};

// Turns the mouse messages of the control's window into events for the host and into the work of
// the current mode. Each event lets the host do anything, so nothing is held across one.
class CMouse {
 public:
  explicit CMouse(CKorvoCtrl& control) : control_(control) {}

  MouseMode Mode() const { return mode_; }
  bool IsRedlining() const;
  // Arms the rubber band that the mode needs, and gives up one that is running.
  void SetMode(MouseMode mode);
  // A band that leads to nothing, for a host that follows the mouse events itself.
  void StartRubberBand(CRubberBand::Kind kind);

  // None for a message that no mode has a use for.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Puts back what a paint has covered.
  void DrawRubberBand(CDC& dc) const { band_.Draw(dc); }

  // Also on the Delete key.
  void DeleteSelectedRedline();
  // The dialog can send the user off to drag a window, after which it opens again.
  void OnEditNamedView(const std::optional<PickedWindow>& picked = std::nullopt);

 private:
  void OnLButtonDown(Point point);
  void OnLButtonUp(Point point);
  void OnLButtonDblClk();
  void OnMouseMove(Point point, WPARAM keys);
  void OnRButtonDown(Point point);

  // The window keeps the mouse from a press of the left button to its release, wherever the
  // pointer goes meanwhile. Losing it to another window, or Esc, gives the drag up.
  void HoldMouse();
  void LetGoOfMouse();
  void OnCaptureChanged(HWND taker);
  void CancelDrag();

  void PickPoint(Point point);
  void PickEntity(Point point);
  void PickRedline(Point point);

  void ArmBand(CRubberBand::Kind kind);
  void FinishRubberBand();
  // These take the band's ends with y upwards.
  void ZoomRubberBandWindow(Point from, Point to);
  void PanRubberBand(Point from, Point to);
  void MeasureRubberBand(Point from, Point to);

  int ViewportAtPoint(Point point) const;
  // Turn y upwards: from the bottom of the window, or of the rectangle of the last paint.
  Point FromClientBottom(Point point) const;
  Point FromDrawingBottom(Point point) const;

  CKorvoCtrl& control_;
  MouseMode mode_ = MouseMode::kIdle;
  CRubberBand band_;
  bool holdingMouse_ = false;
  std::string pendingViewName_;  // of the view whose window is being dragged
};

}  // namespace korvo
