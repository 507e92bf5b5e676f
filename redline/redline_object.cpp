#include "redline/redline_object.h"

#include <cmath>
#include <utility>

#include "drawing/colors.h"
#include "drawing/drawing_state.h"

namespace korvo {
namespace {

constexpr int kGripReach = 2;

// More than 16-bit pixel coordinates can come to, even in an output rectangle of one pixel.
constexpr double kMaxFraction = 1e6;

// An output rectangle without area has no fractions, so it counts as a control of initial size.
double UsableSide(int length) {
  constexpr double kInitialSide = 240.0;
  return length > 0 ? length : kInitialSide;
}

}  // namespace

Point CRedlineObject::ToDevice(CRedlinePoint position) const {
  const Rect& output = owner_.OutputRect();
  return {TruncateToPixel(UsableSide(output.Width()) * position.x + output.left + 0.5),
          TruncateToPixel(UsableSide(output.Height()) * position.y + output.top + 0.5)};
}

CRedlinePoint CRedlineObject::FromDevice(Point point) const {
  const Rect& output = owner_.OutputRect();
  return {(point.x - output.left) / UsableSide(output.Width()),
          (point.y - output.top) / UsableSide(output.Height())};
}

void CRedlineObject::OnMouseMove(Point point, bool buttonHeld, CDC& dc) {
  if (!selected_) return Stretch(point, dc);
  if (!buttonHeld) return;
  if (gripDrag_) return DragGrip(point, dc);
  const CRedlinePoint position = FromDevice(point);
  Redraw(dc, [&] { Shift(position.x - anchor_.x, position.y - anchor_.y); });
  anchor_ = position;
}

bool CRedlineObject::OnLButtonUp(CDC&, CRedlinePrompts&) {
  if (selected_) EndDrag();
  return false;
}

bool CRedlineObject::HitTest(Point point, CDC& dc) {
  if (!IsHit(point)) return false;
  if (!selected_) {
    Erase(dc);
    selected_ = true;
    DrawXor(dc);
  }
  gripDrag_ = HitGrip(point);
  anchor_ = FromDevice(point);
  return true;
}

// Drawing over the inverted image would leave the figure inverted where it runs under a grip.
void CRedlineObject::Deselect(CDC& dc) {
  DrawXor(dc);
  ClearSelection();
  Draw(dc);
}

void CRedlineObject::ClearSelection() {
  EndDrag();  // the button may have been released outside the window
  selected_ = false;
}

void CRedlineObject::DrawXor(CDC& dc) const {
  const ScopedMixMode inverting(dc, InvertingMode());
  Draw(dc);
}

// An image in a mode that heeds the pen's colour is taken back in the old colour.
void CRedlineObject::SetColor(ColorRef color, CDC& dc) {
  Redraw(dc, [&] { color_ = color; });
}

void CRedlineObject::Print(CDC& dc) {
  const bool selected = std::exchange(selected_, false);
  const ScopedMixMode copying(dc, MixMode::kCopyPen);
  PaintOnPaper(dc);
  selected_ = selected;
}

void CRedlineObject::DrawGrips(CDC& dc, std::initializer_list<Point> grips) const {
  if (!selected_) return;
  for (const Point grip : grips) {
    dc.InvertRect({grip.x - kGripReach, grip.y - kGripReach,  //
                   grip.x + kGripReach + 1, grip.y + kGripReach + 1});
  }
}

ColorRef CRedlineObject::InkColor() const {
  return ContrastingColor(color_, Background());
}

ColorRef CRedlineObject::Background() const {
  return owner_.background;
}

CRedlinePoint CRedlineObject::ReadPoint(ByteCursor& file) {
  const CRedlinePoint position{file.Double(), file.Double()};
  const bool sound = std::abs(position.x) <= kMaxFraction && std::abs(position.y) <= kMaxFraction;
  if (!sound) file.Fail();
  return position;
}

void CRedlineObject::WritePoint(ByteWriter& file, CRedlinePoint position) {
  file.Double(position.x).Double(position.y);
}

}  // namespace korvo
