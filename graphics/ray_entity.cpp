#include "graphics/ray_entity.h"

#include <limits>

#include "drawing/views/viewport.h"

namespace korvo {
namespace {

// In perspective: how far a ray that never leaves the view runs, in distances of its base from the
// eye, and how much of the way one that comes towards the eye may go.
constexpr double kDepthsToHorizon = 1000.0;
constexpr double kShareOfWayToEye = 0.999;

// The number of steps after which a coordinate has left a range; infinite when it stays.
double StepsToLeave(double position, double step, double low, double high) {
  if (step == 0.0) return std::numeric_limits<double>::infinity();
  return ((step > 0.0 ? high : low) - position) / step;
}

}  // namespace

// How far from its base the ray leaves the view; the direction has length 1.
double CRayEntity::ClipToView(const Point3D& base, const Point3D& direction) const {
  const CViewport& viewport = Viewport();
  const Point3D start = viewport.WorldToScreen(base);
  const Point3D step = viewport.WorldToScreen(base + direction) - start;
  if (viewport.view.perspective) {
    const double toHorizon = kDepthsToHorizon * start.z;
    return step.z < 0.0 ? std::min(toHorizon, kShareOfWayToEye * start.z / -step.z) : toHorizon;
  }
  const Box2D& rect = viewport.ClipRect();
  return std::min(StepsToLeave(start.x, step.x, rect.min.x, rect.max.x),
                  StepsToLeave(start.y, step.y, rect.min.y, rect.max.y));
}

void CRayEntity::DrawTowards(Point3D direction) {
  if (direction == Point3D{}) return;
  direction.Normalize();
  const Point3D& base = Body<RayRecord>().basePoint;
  const double length = ClipToView(base, direction);
  // Seen end-on, or pointing away from the view, a ray is just its base.
  const Point3D end = length > 0.0 && std::isfinite(length) ? base + direction * length : base;
  DrawOpenEnded(base, end, ResolveLinetype());
}

void CRayEntity::Draw() {
  ResolveColor();
  DrawTowards(Body<RayRecord>().direction);
}

void CXLineEntity::Draw() {
  CRayEntity::Draw();
  DrawTowards(Body<RayRecord>().direction * -1.0);
}

}  // namespace korvo
