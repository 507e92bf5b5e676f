/*
 * Adapts script calls about views, zooming, tile mode and measuring to the drawing functions. The
 * wrappers turn plain numbers into enum values, pixels or points, call the drawing function and
 * copy its result to the output arguments after a success, so a failure leaves the outputs alone.
 * ViewMethods ties ids and names to these wrappers, or straight to a drawing function where
 * nothing has to be converted. SetActiveVPort is registered with Method instead of DrawingMethod
 * and tests for a drawing itself.
 */
#include "control/methods/methods.h"
#include "drawing/queries.h"
#include "drawing/views/named_view.h"
#include "drawing/views/zoom.h"

namespace korvo::methods {
namespace {

Point WholePixel(double x, double y) {
  return {TruncateToPixel(x), TruncateToPixel(y)};
}

ResultCode GetTileMode(const CDrawingState& state) {
  return static_cast<ResultCode>(state.spaceMode);
}

// The check goes by the order of the enumerators, so a mode added below kPaper or above kTiled
// would be refused here. A refused value changes neither the document nor the property.
ResultCode SetTileMode(CKorvoCtrl& control, short value) {
  const auto mode = static_cast<SpaceMode>(value);
  if (mode < SpaceMode::kPaper || mode > SpaceMode::kTiled) return kErrorGeneral;
  control.Document().SetDrawingMode(mode);
  // The property keeps its own copy of the mode, so it has to follow each switch of the document
  // made here.
  control.Properties().drawingMode = value;
  return kSuccess;
}

long GetActiveVPort(CKorvoCtrl& control) {
  return control.Document().activeViewport;
}

long GetMVPortCount(const CDrawingState& state) {
  return state.paperViewports.Count();
}

long GetVPortCount(const CDrawingState& state) {
  return state.tiles.Count();
}

ResultCode GetVPortExtents(CDrawingState& state, short viewport, Out<double> minX, Out<double> minY,
                           Out<double> maxX, Out<double> maxY) {
  // The qualifier picks the drawing function instead of this wrapper of the same name.
  const Result<Box2D> box = korvo::GetVPortExtents(state, viewport);
  return box.Ok() ? SetOutputs(box.value, minX, minY, maxX, maxY) : box.code;
}

// Shared by GetViewPoint and SelectPoint. The result's own code is returned on success too, not a
// fixed kSuccess.
ResultCode SetPointOutputs(const Result<Point3D>& point, const Out<double>& x, const Out<double>& y,
                           const Out<double>& z) {
  if (!point.Ok()) return point.code;
  x.Set(point.value.x);
  y.Set(point.value.y);
  z.Set(point.value.z);
  return point.code;
}

ResultCode GetViewPoint(CDrawingState& state, int viewport, Out<double> x, Out<double> y,
                        Out<double> z) {
  return SetPointOutputs(korvo::GetViewPoint(state, viewport), x, y, z);
}

ResultCode SetViewPoint(CDrawingState& state, int viewport, double x, double y, double z) {
  return korvo::SetViewPoint(state, viewport, {x, y, z});
}

// The drawing side is asked to toggle, not to set, so the current mode is read first. With mode 1
// wanted, a current 0 leads to a toggle and a current 1 to kSuccess with nothing done.
ResultCode SetPerspectiveMode(CDrawingState& state, int viewport, short mode) {
  if (mode != 0 && mode != 1) return kErrorGeneral;
  const ResultCode current = GetPerspectiveMode(state, viewport);
  // One number carries both the mode and an error. Without this test an error such as -1 would
  // differ from the wanted mode and set off a toggle.
  if (current < 0) return current;
  return current != mode ? TogglePerspectiveMode(state, viewport) : kSuccess;
}

ResultCode Pan(CDrawingState& state, short viewport, double dx, double dy) {
  return korvo::Pan(state, viewport, dx, dy);
}

// The corners are client pixels, with y downwards.
ResultCode ZoomWindow(CKorvoCtrl& control, int viewport, double x1, double y1, double x2,
                      double y2) {
  const Point first = WholePixel(x1, y1);
  const Point second = WholePixel(x2, y2);
  // Compared after the conversion to whole pixels, since two different doubles may fall on one
  // pixel and leave a window without width or height.
  if (first.x == second.x || first.y == second.y) return kErrorGeneral;
  const int bottom = control.Document().drawingRect.bottom;
  // Subtracting from the bottom edge turns y upwards: with a bottom of 400, a corner at y 100
  // becomes 300. The corners may come in either order, as only equal coordinates are refused
  // above.
  return korvo::ZoomWindow(control.Drawing()->State(), viewport, {first.x, bottom - first.y},
                           {second.x, bottom - second.y}, Asker::kScript);
}

ResultCode ZoomIn(CDrawingState& state, int viewport) {
  return ZoomScale(state, viewport, 2.0);
}

// The factor is the inverse of the one in ZoomIn, 2.0 * 0.5 = 1.
ResultCode ZoomOut(CDrawingState& state, int viewport) {
  return ZoomScale(state, viewport, 0.5);
}

// Takes -1 for the active viewport and passes other numbers on unchanged. ZoomIn, ZoomOut and
// ZoomWindow make no such replacement.
ResultCode ZoomAll(CKorvoCtrl& control, int viewport) {
  constexpr int kActiveViewport = -1;
  return korvo::ZoomAll(control.Drawing()->State(),
                        viewport == kActiveViewport ? control.Document().activeViewport : viewport);
}

// The unit comes from the control's properties, not from the caller. The points are passed on in
// client pixels, without the turn of y that ZoomWindow makes.
ResultCode MeasureDistance(CKorvoCtrl& control, int viewport, double x1, double y1, double x2,
                           double y2, Out<double> distance, Out<std::string> text) {
  const Result<Measurement> measured =
      korvo::MeasureDistance(control.Drawing()->State(), viewport, WholePixel(x1, y1),
                             WholePixel(x2, y2), static_cast<UnitMode>(control.Properties().units));
  if (!measured.Ok()) return measured.code;
  distance.Set(measured.value.distance);
  text.Set(measured.value.text);
  return kSuccess;
}

// The three arguments bring the starting point in and take the found point out. Get reads copies
// made when the arguments were bound, so writing the outputs cannot disturb the input.
ResultCode SelectPoint(CDrawingState& state, InOut<double> x, InOut<double> y, InOut<double> z) {
  return SetPointOutputs(korvo::SelectPoint(state, {x.Get(), y.Get(), z.Get()}), x, y, z);
}

}  // namespace

ResultCode SetActiveVPort(CKorvoCtrl& control, int viewport) {
  if (control.Drawing() == nullptr) return kErrorGeneral;
  const CDrawingState& state = control.Drawing()->State();
  // The number is looked up only in the set that belongs to the current mode: tiles when tiled,
  // paper viewports when floating. In kPaper neither line can hold, so each number is refused
  // there.
  const bool exists =
      (state.spaceMode == SpaceMode::kTiled && state.tiles.Contains(viewport)) ||
      (state.spaceMode == SpaceMode::kFloating && state.paperViewports.Contains(viewport));
  if (!exists) return kErrorBadViewport;
  control.Document().activeViewport = viewport;
  return kSuccess;
}

// Clients may store an id instead of looking up the name each time, so an id must keep its meaning
// once it is in use. Where a wrapper above shares its name with a drawing function, as Pan does,
// the entry takes the wrapper, because the nearer namespace hides the outer one.
std::vector<DispatchEntry> ViewMethods() {
  return {
      DrawingMethod(27, L"GetTileMode", GetTileMode),
      DrawingMethod(28, L"GetViewPoint", GetViewPoint),
      DrawingMethod(29, L"GetVPortExtents", GetVPortExtents),
      DrawingMethod(30, L"Pan", Pan),
      DrawingMethod(32, L"RestoreVPort", RestoreVPort),
      DrawingMethod(35, L"SetTileMode", SetTileMode),
      DrawingMethod(36, L"SetViewPoint", SetViewPoint),
      DrawingMethod(37, L"ZoomExtents", ZoomExtents),
      DrawingMethod(38, L"ZoomScale", ZoomScale),
      DrawingMethod(39, L"ZoomWindow", ZoomWindow),
      DrawingMethod(40, L"GetActiveVPort", GetActiveVPort),
      DrawingMethod(41, L"GetMVPortCount", GetMVPortCount),
      DrawingMethod(42, L"GetVPortCount", GetVPortCount),
      DrawingMethod(57, L"CreateNamedView", CreateNamedView),
      DrawingMethod(58, L"RemoveNamedView", RemoveNamedView),
      Method(59, L"SetActiveVPort", SetActiveVPort),
      DrawingMethod(60, L"DisplayNamedView", DisplayNamedView),
      DrawingMethod(65, L"MeasureDistance", MeasureDistance),
      DrawingMethod(66, L"GetPerspectiveMode", GetPerspectiveMode),
      DrawingMethod(67, L"SetPerspectiveMode", SetPerspectiveMode),
      DrawingMethod(69, L"ZoomPrevious", ZoomPrevious),
      DrawingMethod(70, L"ZoomIn", ZoomIn),
      DrawingMethod(71, L"ZoomOut", ZoomOut),
      DrawingMethod(82, L"ZoomAll", ZoomAll),
      DrawingMethod(85, L"SelectPoint", SelectPoint),
  };
}

}  // namespace korvo::methods
