/*
 * Keeps a two-point figure through its clicks, drags and file form. The first press puts both ends
 * on one point, mouse moves carry the second end, and the next press finishes. The ends are stored
 * as FromDevice gives them and go back through ToDevice for painting and hit tests.
 */
#include "redline/two_point.h"

#include <utility>

#include "redline/figures.h"

namespace korvo {

void CRedlineTwoPoint::SetRect(Point first, Point second) {
  first_ = FromDevice(first);
  second_ = FromDevice(second);
}

bool CRedlineTwoPoint::OnLButtonDown(Point point, CDC& dc) {
  if (IsSelected()) return false;
  if (firstClick_) {
    Stretch(point, dc);  // the press need not come where the mouse was last seen
    Finish(dc);
    return true;
  }
  SetRect(point, point);
  firstClick_ = true;
  return false;
}

void CRedlineTwoPoint::Finish(CDC& dc) {
  firstClick_ = false;
  Draw(dc);
}

void CRedlineTwoPoint::Stretch(Point point, CDC& dc) {
  if (firstClick_) DragGrip(point, dc);
}

void CRedlineTwoPoint::DragGrip(Point point, CDC& dc) {
  Redraw(dc, [&] { second_ = FromDevice(point); });
}

void CRedlineTwoPoint::Shift(double across, double down) {
  first_ = {first_.x + across, first_.y + down};
  second_ = {second_.x + across, second_.y + down};
}

bool CRedlineTwoPoint::GrabEnd(Point point) {
  if (IsNearGrip(point, First())) {
    // DragGrip moves nothing but the second point, so a grabbed first end has to trade places with
    // it. The figure's ends are then stored in the opposite order.
    std::swap(first_, second_);
    return true;
  }
  if (IsNearGrip(point, Second())) {
    second_ = FromDevice(Second());
    return true;
  }
  return false;
}

void CRedlineTwoPoint::Read(ByteCursor& file) {
  ReadPoints(file);
  ReadColor(file);
}

void CRedlineTwoPoint::Write(ByteWriter& file) const {
  WritePoints(file);
  file.U32(Color());
}

void CRedlineTwoPoint::ReadPoints(ByteCursor& file) {
  // The order in the file is first end, then second, the same as in WritePoints; the two must
  // change together.
  first_ = ReadPoint(file);
  second_ = ReadPoint(file);
}

void CRedlineTwoPoint::WritePoints(ByteWriter& file) const {
  WritePoint(file, first_);
  WritePoint(file, second_);
}

void CRedlineLine::Paint(CDC& dc, ColorRef color) const {
  const ScopedPen pen(dc, {color});
  DrawSegment(dc, First(), Second());
  DrawGrips(dc, {First(), Second()});
}

bool CRedlineLine::IsHit(Point point) const {
  return IsNearSegment(point, First(), Second());
}

}  // namespace korvo
