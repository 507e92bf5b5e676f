#pragma once

#include "redline/redline_object.h"

namespace korvo {

// Markup that two points define. The first click fixes one, the other follows the mouse until the
// second click; a grip drag also moves the second point.
class CRedlineTwoPoint : public CRedlineObject {
 public:
  using CRedlineObject::CRedlineObject;

  // The points stay in the order given.
  void SetRect(Point first, Point second);

  bool OnLButtonDown(Point point, CDC& dc) override;
  void Finish(CDC& dc) override;
  void Read(ByteCursor& file) override;
  void Write(ByteWriter& file) const override;

 protected:
  void Stretch(Point point, CDC& dc) override;
  void DragGrip(Point point, CDC& dc) override;
  void Shift(double across, double down) override;

  Point First() const { return ToDevice(first_); }
  Point Second() const { return ToDevice(second_); }
  // Makes the end near the point, if there is one, the second point.
  bool GrabEnd(Point point);

  void ReadPoints(ByteCursor& file);
  void WritePoints(ByteWriter& file) const;

  CRedlinePoint first_;
  CRedlinePoint second_;
  bool firstClick_ = false;  // between the two clicks
};

class CRedlineLine final : public CRedlineTwoPoint {
 public:
  using CRedlineTwoPoint::CRedlineTwoPoint;

  RedlineType GetType() const override { return RedlineType::kLine; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  bool IsHit(Point point) const override;
  bool HitGrip(Point point) override { return GrabEnd(point); }
};

}  // namespace korvo
