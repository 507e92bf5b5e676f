#pragma once

#include "redline/two_point.h"

namespace korvo {

// Markup whose two points are a centre and a point on the rim.
class CRedlineRound : public CRedlineTwoPoint {
 public:
  using CRedlineTwoPoint::CRedlineTwoPoint;

  void SetCircle(Point center, int radius) { SetRect(center, {center.x + radius, center.y}); }

 protected:
  Point Center() const { return First(); }
  Point Rim() const { return Second(); }
  int Radius() const;

  bool IsNearRing(Point point, int radius) const;
  // Whether an offset from the centre ends on a grip of the axis that `along` is measured on.
  bool IsOnAxisGrip(int along, int across) const;
};

class CRedlineCircle final : public CRedlineRound {
 public:
  using CRedlineRound::CRedlineRound;

  RedlineType GetType() const override { return RedlineType::kCircle; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  bool IsHit(Point point) const override { return IsNearRing(point, Radius()); }
  bool HitGrip(Point point) override;
};

class CRedlineCloud final : public CRedlineRound {
 public:
  using CRedlineRound::CRedlineRound;

  RedlineType GetType() const override { return RedlineType::kCloud; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  MixMode InvertingMode() const override { return MixMode::kXorPen; }
  bool IsHit(Point point) const override;
  bool HitGrip(Point point) override;
};

}  // namespace korvo
