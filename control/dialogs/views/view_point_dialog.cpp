/*
 * Lets the user choose the view point of the active viewport by typing a direction, typing two
 * angles or dragging in a picture. New directions pass through ShowDirection, which writes the X,
 * Y and Z boxes, reads them back into shown_ and invalidates the pictures; RecomputeAngles then
 * derives the angle boxes from shown_, so it has to run second. An edited angle goes the other
 * way, through RecomputeDirection. ShowViewPointDialog applies the result only after the dialog
 * has ended with IDOK.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/painting.h"
#include "control/dialogs/views/view_direction.h"
#include "control/dialogs/views/view_point_pictures.h"
#include "document/drawing_doc.h"
#include "drawing/queries.h"
#include "drawing/views/zoom.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr double kMaxComponent = 1000.0;
constexpr double kMaxAngle = 360.0;

// The direction lives in the edit boxes, with the six digits that they show.
class CViewPointDlg final : public CDialog {
 public:
  CViewPointDlg(std::string caption, CDialogHelp help, const Point3D& direction)
      : CDialog(IDD_VIEW_POINT),
        caption_(std::move(caption)),
        help_(std::move(help)),
        shown_(direction) {}

  const Point3D& Chosen() const { return chosen_; }

 private:
  void OnInitDialog() override {
    Window().SetText(caption_);
    Item(IDC_VIEW_POINT_HELP).Enable(help_.IsEnabled());
    ShowDirection(shown_);
    RecomputeAngles();
  }

  void OnOK() override {
    // Enter can press OK while an edit box still has the focus, and then no EN_KILLFOCUS has
    // updated shown_. The boxes are therefore read again.
    chosen_ = ReadDirection();
    End(IDOK);
  }

  void OnClicked(int id) override {
    if (id == IDC_VIEW_POINT_HELP) help_.Show(Window().Handle(), HelpTopic::kViewPoint);
  }

  void OnNotification(int id, int code) override {
    if (code != EN_KILLFOCUS) return;
    const bool isAngle = id == IDC_VIEW_POINT_FROM_X_AXIS || id == IDC_VIEW_POINT_FROM_XY_PLANE;
    const double bound = isAngle ? kMaxAngle : kMaxComponent;
    // Out-of-range input is pulled to the nearest bound and written back: 1500 in the X box
    // becomes 1000, and -400 in an angle box becomes -360.
    Write(id, std::clamp(Read(id), -bound, bound));
    if (isAngle) return RecomputeDirection();

    const Point3D direction = ReadDirection();
    // A zero direction points nowhere, so the Z axis replaces it, but only on leaving the Z box.
    // Leaving X or Y with all three at zero changes nothing, and the user can go on to fill the
    // next box.
    ShowDirection(id == IDC_VIEW_POINT_Z && direction == Point3D{} ? kZAxis : direction);
    RecomputeAngles();
  }

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) {
      OnPaint();
      return 0;
    }
    if (message == WM_LBUTTONDOWN) OnLButtonDown(MousePoint(lParam));
    if (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0) OnDrag(MousePoint(lParam));
    return std::nullopt;
  }

  void OnPaint() const {
    const PaintDC dc(Window().Handle());
    DrawTripod(dc.Get(), Place(IDC_VIEW_POINT_TRIPOD), shown_);
    DrawCompass(dc.Get(), Place(IDC_VIEW_POINT_COMPASS));
    DrawAxesPicture(dc.Get(), Place(IDC_VIEW_POINT_AXES), shown_);
    if (selectedPicture_) InvertFrame(dc.Get(), Place(*selectedPicture_));
  }

  void OnLButtonDown(POINT point) {
    selectedPicture_.reset();
    for (const int picture : {IDC_VIEW_POINT_COMPASS, IDC_VIEW_POINT_AXES}) {
      if (Holds(picture, point)) selectedPicture_ = picture;
      // Both pictures are repainted whichever was hit, because the one that was selected before
      // has to lose its frame.
      Repaint(picture);
    }
  }

  void OnDrag(POINT point) {
    // Outside the selected picture the drag has no effect; it resumes when the pointer comes back
    // with the button still down.
    if (!selectedPicture_ || !Holds(*selectedPicture_, point)) return;
    const POINT center = CenterOf(Place(*selectedPicture_));
    // Window y grows downwards and the offset's y upwards: with the center at (100, 80), a pointer
    // at (130, 60) gives (30, 20).
    const Point offset{point.x - center.x, center.y - point.y};
    const bool inCompass = selectedPicture_ == IDC_VIEW_POINT_COMPASS;
    ShowDirection(inCompass ? DirectionInCompass(offset)
                            : DragInAxesPicture(ReadDirection(), offset));
    RecomputeAngles();
  }

  RECT Place(int picture) const { return Item(picture).RectInParent(); }

  bool Holds(int picture, POINT point) const {
    const RECT place = Place(picture);
    return PtInRect(&place, point);
  }

  void Repaint(int picture) const {
    const RECT place = Place(picture);
    // The background must be erased, since the selection frame is made by inverting pixels and
    // would otherwise remain or cancel itself out.
    InvalidateRect(Window().Handle(), &place, TRUE);
  }

  double Read(int id) const {
    // Formatting and parsing again drops the digits that a box would not show, so 1.23456789 is
    // read as 1.23457. Text that gives an infinity or NaN counts as 0; std::clamp would let a NaN
    // through.
    const double value = ParseReal(FormatGeneral(ParseReal(Item(id).Text())));
    return std::isfinite(value) ? value : 0.0;
  }

  // Leaving a box writes them all, and the box that the user has gone to keeps its text selected,
  // so that typing replaces it.
  void Write(int id, double value) const {
    const CWnd box = Item(id);
    const std::string text = FormatGeneral(value);
    if (box.Text() == text) return;
    box.SetText(text);
    if (GetFocus() == box.Handle()) box.Send(EM_SETSEL, 0, -1);
  }

  Point3D ReadDirection() const {
    return {Read(IDC_VIEW_POINT_X), Read(IDC_VIEW_POINT_Y), Read(IDC_VIEW_POINT_Z)};
  }

  void ShowDirection(const Point3D& direction) {
    Write(IDC_VIEW_POINT_X, direction.x);
    Write(IDC_VIEW_POINT_Y, direction.y);
    Write(IDC_VIEW_POINT_Z, direction.z);
    // Reading back keeps the pictures and the angles in step with the rounded text. The compass is
    // not repainted below because its picture does not depend on the direction.
    shown_ = ReadDirection();
    Repaint(IDC_VIEW_POINT_TRIPOD);
    Repaint(IDC_VIEW_POINT_AXES);
  }

  void RecomputeAngles() const {
    const ViewAngles angles = AnglesFromDirection(shown_);
    Write(IDC_VIEW_POINT_FROM_X_AXIS, angles.fromXAxis);
    Write(IDC_VIEW_POINT_FROM_XY_PLANE, angles.fromXYPlane);
  }

  void RecomputeDirection() {
    const ViewAngles angles{Read(IDC_VIEW_POINT_FROM_X_AXIS), Read(IDC_VIEW_POINT_FROM_XY_PLANE)};
    // Angles carry no length, so the length of the direction in the boxes is passed along: 5 for
    // (3, 4, 0).
    ShowDirection(DirectionFromAngles(angles, ReadDirection().Length()));
  }

  std::string caption_;
  CDialogHelp help_;
  Point3D shown_;  // in the pictures
  Point3D chosen_;
  std::optional<int> selectedPicture_;
};

}  // namespace

ResultCode ShowViewPointDialog(HWND parent, CDrawingDoc& document, const HelpSetting& help) {
  // Shared ownership keeps the drawing, and the captions referred to below, alive while the modal
  // dialog runs, even if the document lets go of it.
  const std::shared_ptr<CDrawing> drawing = document.ShareDrawing();
  if (!drawing) return kErrorCancelled;
  const int viewportIndex = document.activeViewport;
  const Result<Point3D> direction = GetViewPoint(drawing->State(), viewportIndex);
  if (!direction.Ok()) return direction.code;

  const DialogCaptions& captions = drawing->captions;
  CViewPointDlg dialog(captions.viewPoint, CDialogHelp(help, captions.helpFile), direction.value);
  if (dialog.DoModal(parent) != IDOK) return kErrorCancelled;
  return SetViewPoint(drawing->State(), viewportIndex, dialog.Chosen());
}

}  // namespace korvo
