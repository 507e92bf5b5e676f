/*
 * Turns window messages into host events and into the work of the current mode. OnMessage fires
 * the mouse event first and, for the left button, goes on to the mode's handler only in user mode.
 * A press then starts a band, picks something or goes to the redline manager; moves follow the
 * drag and the release completes it. mode_ and band_ carry the state from one message to the next.
 * Events and dialogs can let the drawing change, so handlers ask control_ for Drawing() and
 * Redlines() again and expect null.
 */
#include "control/input/mouse.h"

#include <utility>

#include "control/dialogs/window.h"
#include "control/korvo_ctrl.h"
#include "control/ole/module.h"
#include "control/services/clipboard.h"
#include "control/services/hyperlink.h"
#include "drawing/queries.h"
#include "drawing/views/zoom.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr short kLeftButton = 1;
constexpr short kRightButton = 2;

void FireMouseEvent(CKorvoCtrl& control, DISPID event, short button, Point point) {
  control.FireEvent(event, {button, COleControl::GetShiftState(), long{point.x}, long{point.y}});
}

// Modes that answer kNone also matter to SetMode: passing kNone on disarms a band that an earlier
// mode had armed.
CRubberBand::Kind BandOf(MouseMode mode) {
  switch (mode) {
    case MouseMode::kZoomWindow:
    case MouseMode::kNamedViewWindow:
    case MouseMode::kCopy:
      return CRubberBand::Kind::kBox;
    case MouseMode::kPan:
    case MouseMode::kMeasure:
      return CRubberBand::Kind::kLine;
    default:
      return CRubberBand::Kind::kNone;
  }
}

class CDialogPrompts final : public CRedlinePrompts {
 public:
  explicit CDialogPrompts(CKorvoCtrl& control) : control_(control) {}

  std::optional<RedlineNote> AskForNote(const RedlineNote& initial) override {
    return ShowRedlineTextDialog(Owner(), initial);
  }

  std::optional<RedlineLink> AskForLink() override { return ShowHyperLinkDialog(Owner()); }

 private:
  // The scope lasts until the answer is stored, which keeps the drawing from being replaced.
  HWND Owner() { return modal_.emplace(control_).Owner(); }

  CKorvoCtrl& control_;
  // Empty until a question is asked, so a release that needs no dialog never becomes modal. A
  // second question ends the first scope before opening its own.
  std::optional<COleControl::ModalScope> modal_;
};

}  // namespace

bool CMouse::IsRedlining() const {
  return mode_ == MouseMode::kRedlineTool || mode_ == MouseMode::kRedlineSelection;
}

void CMouse::SetMode(MouseMode mode) {
  mode_ = mode;
  ArmBand(BandOf(mode));
}

// With the mode idle, the press still reaches PickPoint, which starts the armed band, and the
// release takes the default branch of FinishRubberBand, which just repaints.
void CMouse::StartRubberBand(CRubberBand::Kind kind) {
  mode_ = MouseMode::kIdle;
  ArmBand(kind);
}

void CMouse::ArmBand(CRubberBand::Kind kind) {
  // Arm alone would forget the band and leave its inverted picture on the screen. Ending it where
  // it already stands draws it a second time, which wipes it.
  if (band_.IsRunning()) band_.End(band_.To(), control_.Screen());
  band_.Arm(kind);
}

std::optional<LRESULT> CMouse::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Worked out for every message but meaningful only for mouse messages; WM_CAPTURECHANGED, for
  // one, carries a window handle in lParam.
  const POINT where = MousePoint(lParam);
  const Point point{where.x, where.y};
  switch (message) {
    case WM_LBUTTONDOWN:
      FireMouseEvent(control_, DISPID_MOUSEDOWN, kLeftButton, point);
      if (!control_.AmbientUserMode()) return 0;
      HoldMouse();
      OnLButtonDown(point);
      return 0;
    case WM_LBUTTONUP:
      FireMouseEvent(control_, DISPID_MOUSEUP, kLeftButton, point);
      LetGoOfMouse();
      if (control_.AmbientUserMode()) OnLButtonUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      if (control_.AmbientUserMode()) OnLButtonDblClk();
      return 0;
    case WM_MOUSEMOVE:
      // A move passes the whole key mask as its button: the left button with Shift held gives 1 +
      // 4 = 5, where a press gives just 1 or 2.
      FireMouseEvent(control_, DISPID_MOUSEMOVE, static_cast<short>(wParam), point);
      if (control_.AmbientUserMode()) OnMouseMove(point, wParam);
      return 0;
    case WM_RBUTTONDOWN:
      FireMouseEvent(control_, DISPID_MOUSEDOWN, kRightButton, point);
      OnRButtonDown(point);
      return 0;
    case WM_RBUTTONUP:
      FireMouseEvent(control_, DISPID_MOUSEUP, kRightButton, point);
      return 0;
    case WM_KEYDOWN:
      // LetGoOfMouse clears the flag, so the capture message that it causes cancels nothing and
      // CancelDrag has to be called here. Esc without a held mouse goes on to the next test and is
      // left to others.
      if (wParam == VK_ESCAPE && holdingMouse_) {
        LetGoOfMouse();
        CancelDrag();
        return 0;
      }
      if (wParam != VK_DELETE) break;
      if (control_.AmbientUserMode()) DeleteSelectedRedline();
      return 0;
    case WM_SETCURSOR:
      if (!band_.IsArmed()) break;
      SetCursor(LoadCursor(nullptr, IDC_CROSS));
      return TRUE;
  }
  return std::nullopt;
}

// Taken before the press is handled, so that a dialog that the press brings up takes it away.
void CMouse::HoldMouse() {
  const HWND window = control_.Window();
  if (window == nullptr) return;
  SetCapture(window);
  // Records what Windows reports rather than what was asked for, so the flag is not set for a
  // capture that did not come about.
  holdingMouse_ = GetCapture() == window;
}

// Before the release is handled, which may bring up a dialog.
void CMouse::LetGoOfMouse() {
  // The flag goes down before ReleaseCapture, which sends WM_CAPTURECHANGED at once. Were it still
  // set, OnCaptureChanged would cancel the very drag that the release is about to finish.
  if (!std::exchange(holdingMouse_, false)) return;
  if (GetCapture() == control_.Window()) ReleaseCapture();
}

void CMouse::OnCaptureChanged(HWND taker) {
  // The order of the two tests matters: exchange clears the flag, which must survive when the
  // taker is this same window.
  if (taker == control_.Window() || !std::exchange(holdingMouse_, false)) return;
  CancelDrag();
}

// The band is taken away and its mode ends; markup that was being built goes, and the tool stays
// in hand.
void CMouse::CancelDrag() {
  if (band_.IsRunning()) {
    // The cross would otherwise stay until the next WM_SETCURSOR.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return SetMode(MouseMode::kIdle);
  }
  if (IsRedlining() && control_.Redlines() != nullptr) {
    control_.Redlines()->CancelDrag(control_.Screen());
  }
}

void CMouse::OnLButtonDown(Point point) {
  if (band_.IsRunning()) return;  // a release that never came; the next one ends the band
  switch (mode_) {
    case MouseMode::kEntitySelection:
    case MouseMode::kInsertSelection:
      return PickEntity(point);
    case MouseMode::kRedlineSelection:
      return PickRedline(point);
    case MouseMode::kRedlineTool:
      if (CRedlineManager* const redlines = control_.Redlines()) {
        redlines->OnLButtonDown(point, control_.Screen());
      }
      return;
    // kIdle and the modes that last for one band meet here; PickPoint tells them apart by whether
    // the band is armed.
    default:
      return PickPoint(point);
  }
}

void CMouse::OnLButtonUp(Point point) {
  if (IsRedlining() && control_.Redlines() != nullptr) {
    CDialogPrompts prompts(control_);
    control_.Redlines()->OnLButtonUp(control_.Screen(), prompts);
  } else if (band_.IsRunning()) {
    // End wipes the picture and disarms, but the two points stay readable, and FinishRubberBand
    // relies on that.
    band_.End(point, control_.Screen());
    FinishRubberBand();
  }
}

void CMouse::OnLButtonDblClk() {
  if (!IsRedlining() || control_.Redlines() == nullptr) return;
  CDialogPrompts prompts(control_);
  control_.Redlines()->OnLButtonDblClk(control_.Screen(), prompts);
}

void CMouse::OnMouseMove(Point point, WPARAM keys) {
  CRedlineManager* const redlines = control_.Redlines();
  if (band_.IsRunning()) {
    band_.Track(point, control_.Screen());
  } else if (redlines != nullptr && IsRedlining()) {
    redlines->OnMouseMove(point, (keys & MK_LBUTTON) != 0, control_.Screen());
  } else if (redlines != nullptr && redlines->FindLinkAt(point) >= 0) {
    SetCursor(LoadCursorA(ModuleHandle(), MAKEINTRESOURCEA(IDC_HAND_CURSOR)));
  }
}

// While a redline mode is on, a right click ends it instead of opening the menu; the menu takes a
// second click.
void CMouse::OnRButtonDown(Point point) {
  if (!IsRedlining()) return control_.Menu().ShowContextMenu(point);
  if (control_.Redlines() != nullptr) control_.Redlines()->StopSelection(control_.Screen(), false);
  SetMode(MouseMode::kIdle);
  control_.InvalidateControl();  // mends what editing has rubbed out
}

void CMouse::PickPoint(Point point) {
  if (const CRedlineManager* const redlines = control_.Redlines()) {
    // redlines is not used beyond this block, because following a link can bring in another
    // drawing. The viewport below is looked up afterwards for the same reason.
    const std::string target = redlines->GetLinkString(redlines->FindLinkAt(point));
    if (!target.empty()) NavigateHyperlink(control_, target);
  }

  CDrawingDoc& document = control_.Document();
  const int viewport = ViewportAtPoint(point);
  if (band_.IsArmed()) {
    band_.Start(point);
  } else if (viewport != document.activeViewport) {
    CClientDC dc = control_.Screen();
    document.HighlightViewport(document.activeViewport, dc);
    document.HighlightViewport(viewport, dc);
  }
  // Fired last and from plain numbers, as the host's handler may do anything. Without a drawing
  // the viewport is kNoViewport.
  control_.FireEvent(kSelectPointEvent, {long{viewport}, long{point.x}, long{point.y}});
}

void CMouse::PickEntity(Point point) {
  CDrawing* const drawing = control_.Drawing();
  if (drawing == nullptr) return;
  const int viewport = control_.Document().activeViewport;
  const auto [x, y] = FromClientBottom(point);
  const Point2D screenPoint{static_cast<double>(x), static_cast<double>(y)};
  const ResultCode picked = mode_ == MouseMode::kEntitySelection
                                ? drawing->PickEntity(viewport, screenPoint)
                                : drawing->PickInsert(viewport, screenPoint);
  // Only kErrorGeneral keeps the event back; every other result is handed to the host as it is.
  if (picked != kErrorGeneral) control_.FireEvent(kSelectEntityEvent, {picked});
}

void CMouse::PickRedline(Point point) {
  CRedlineManager* const redlines = control_.Redlines();
  if (redlines == nullptr) return;
  const ResultCode id = redlines->SelectAt(point, control_.Screen());
  if (id < 0) return;
  // Selecting a highlight inverts it away, and dragging it from there would leave a ghost behind.
  if (redlines->GetType(id) == static_cast<int>(RedlineType::kHighlight)) {
    control_.InvalidateControl();
  }
  control_.FireEvent(kSelectedRedLiningEvent, {id});
}

void CMouse::DeleteSelectedRedline() {
  if (!IsRedlining() || control_.Redlines() == nullptr) return;
  control_.Redlines()->OnDeleteKey(control_.Screen());
  control_.InvalidateControl();
}

void CMouse::FinishRubberBand() {
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  const Point from = band_.From();
  const Point to = band_.To();
  // The mode goes idle before the work starts. Dialogs and message boxes handle messages
  // meanwhile, and OnEditNamedView may choose kNamedViewWindow again, which a later reset would
  // undo. The cases that return skip the repaint at the end.
  switch (std::exchange(mode_, MouseMode::kIdle)) {
    case MouseMode::kNamedViewWindow:
      return OnEditNamedView(
          PickedWindow{FromClientBottom(from), FromClientBottom(to), pendingViewName_});
    case MouseMode::kCopy:
      return CopyRubberBandToClipboard(control_, from, to);
    case MouseMode::kMeasure:
      return MeasureRubberBand(FromDrawingBottom(from), FromDrawingBottom(to));
    case MouseMode::kZoomWindow:
      ZoomRubberBandWindow(FromDrawingBottom(from), FromDrawingBottom(to));
      break;
    case MouseMode::kPan:
      PanRubberBand(FromDrawingBottom(from), FromDrawingBottom(to));
      break;
    default:
      break;
  }
  control_.InvalidateControl();
}

void CMouse::ZoomRubberBandWindow(Point from, Point to) {
  // A click without a drag, or a flat box such as (10,20) to (90,20), encloses no area and leaves
  // the view as it was.
  if (control_.Drawing() == nullptr || from.x == to.x || from.y == to.y) return;
  ZoomWindow(control_.Drawing()->State(), control_.Document().activeViewport, from, to);
}

void CMouse::PanRubberBand(Point from, Point to) {
  if (control_.Drawing() == nullptr) return;
  // With a bottom of 240, a drag from client (100,150) to (130,110) arrives as (100,90) to
  // (130,130) and pans by +30, +40: right and up are positive.
  Pan(control_.Drawing()->State(), control_.Document().activeViewport, to.x - from.x,
      to.y - from.y);
}

void CMouse::MeasureRubberBand(Point from, Point to) {
  // The answer both when there is no drawing and when measuring fails; success replaces it.
  std::string text = "Invalid viewPort specified";
  if (CDrawing* const drawing = control_.Drawing()) {
    const auto units = static_cast<UnitMode>(control_.Properties().units);
    const Result<Measurement> measured =
        MeasureDistance(drawing->State(), control_.Document().activeViewport, from, to, units);
    if (measured.Ok()) text = "Distance Measured = " + measured.value.text;
  }
  control_.MessageBoxOk(text, "Distance");
}

// May run in rounds. When the dialog ends with kPickWindow, SetMode arms a box, and the release
// brings FinishRubberBand back here with the corners and the name kept in pendingViewName_. Each
// round overwrites that name, and any other ending returns the mouse to idle.
void CMouse::OnEditNamedView(const std::optional<PickedWindow>& picked) {
  const COleControl::ModalScope modal(control_);
  const NamedViewResult result = ShowNamedViewDialog(modal.Owner(), control_.Document(), picked);
  pendingViewName_ = result.pendingName;
  SetMode(result.end == NamedViewEnd::kPickWindow ? MouseMode::kNamedViewWindow : MouseMode::kIdle);
  if (result.end == NamedViewEnd::kRestored) control_.InvalidateControl();
}

int CMouse::ViewportAtPoint(Point point) const {
  if (control_.Drawing() == nullptr) return CDrawingDoc::kNoViewport;
  const auto [x, y] = FromClientBottom(point);
  return control_.Drawing()->State().ViewportAt(x, y);
}

// In a window 240 pixels high, y = 200 becomes 40.
Point CMouse::FromClientBottom(Point point) const {
  return {point.x, control_.ClientRect().bottom - point.y};
}

// Differs from FromClientBottom when the last paint used another rectangle: with a bottom of 300,
// y = 200 becomes 100. Zoom, pan and measure use this one; picks and named views use the window's.
Point CMouse::FromDrawingBottom(Point point) const {
  return {point.x, control_.Document().drawingRect.bottom - point.y};
}

}  // namespace korvo
