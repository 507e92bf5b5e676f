/*
 * Tests a point against a segment, circle or arc within CEntity::kPickTolerance, where PickArc
 * starts from PickCircle and narrows its hits to the arc's box.
 */
#include "graphics/pick_rules.h"

#include "drawing/entity/entity.h"

namespace korvo {

bool PickSegment(const Point3D& point, const Point3D& from, const Point3D& to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  if (dx == 0.0 && dy == 0.0) return point == from;

  const double squaredLength = dx * dx + dy * dy;
  const double along = ((point.x - from.x) * dx + (point.y - from.y) * dy) / squaredLength;
  if (along < 0.0 || along > 1.0) return false;

  const double missX = from.x + along * dx - point.x;
  const double missY = from.y + along * dy - point.y;
  // The band is that of a square pick box dragged along the segment: widest at 45 degrees.
  const double band = CEntity::kPickTolerance * (std::abs(dx) + std::abs(dy));
  // Dividing by the squared length spares a square root: a level segment allows a miss of one
  // tolerance, one at 45 degrees about 1.41 tolerances.
  return missX * missX + missY * missY < band * band / squaredLength;
}

bool PickCircle(const Point3D& point, const Point3D& center, double radius) {
  const double distance = (point - center).Length();
  return distance >= radius - CEntity::kPickTolerance &&
         distance <= radius + CEntity::kPickTolerance;
}

bool PickArc(const Point3D& point, const Point3D& center, double radius, double startAngle,
             double endAngle) {
  if (!PickCircle(point, center, radius)) return false;
  Box3D box;
  GrowBox3D(box, PolarPoint(center, radius, startAngle));
  GrowBox3D(box, PolarPoint(center, radius, endAngle));
  // The box must also take in the quarter turns that the arc passes: from 45 to 200 degrees those
  // are 90 and 180. An endAngle below startAngle would add none.
  const double firstAxis = std::ceil(startAngle / kQuarterTurn) * kQuarterTurn;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double axis = firstAxis + quarter * kQuarterTurn;
    if (axis < endAngle) GrowBox3D(box, PolarPoint(center, radius, axis));
  }
  return box.Contains(point, CEntity::kPickTolerance);
}

}  // namespace korvo
