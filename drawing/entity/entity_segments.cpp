// CEntity's straight primitives: the way from a point to the surface.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "drawing/drawing_state.h"
#include "drawing/entity/entity.h"
#include "drawing/entity/screen_polygon.h"

namespace korvo {

bool CEntity::IsMeasuring() const {
  return !extentsDone_ || state_->insert.measuredBox != nullptr;
}

// The point is in the coordinates of the container.
void CEntity::Measure(const Point3D& point) {
  if (!point.IsFinite()) return;
  if (!extentsDone_) GrowBox3D(extents_, point);
  if (Box3D* insertBox = state_->insert.measuredBox) {
    const Point3D inWorld = state_->currentViewport->ApplyModelMatrix(point);
    if (inWorld.IsFinite()) GrowBox3D(*insertBox, inWorld);
  }
}

void CEntity::AddToExtents(const Point3D& point) {
  if (IsMeasuring()) Measure(OcsToWcs(point));
}

// To the screen, growing the boxes that are being measured on the way.
Point3D CEntity::ProjectPoint(const Point3D& point) {
  const Point3D placed = OcsToWcs(point);
  if (IsMeasuring()) Measure(placed);
  return state_->currentViewport->WorldToScreen(placed);
}

void CEntity::Stroke(Point3D from, Point3D to, bool withEndPixel) const {
  const CViewport& viewport = *state_->currentViewport;
  if (!state_->budget.Spend() || viewport.ClipLine(from, to)) return;
  const Point start = viewport.ScreenToDevice(from);
  const Point end = viewport.ScreenToDevice(to);
  state_->budget.Spend(state_->budget.StrokeCost(start, end));

  CDC& dc = state_->DC();
  dc.MoveTo(start);
  dc.LineTo(end);
  if (withEndPixel) dc.SetPixel(end, state_->PenColor());
}

void CEntity::DrawSegment(const Point3D& from, const Point3D& to) {
  if ((to - from).IsFinite()) Stroke(ProjectPoint(from), ProjectPoint(to), true);
}

void CEntity::Draw3DSegment(const Point3D& from, const Point3D& to) {
  if ((to - from).IsFinite()) Stroke(ProjectPoint(from), ProjectPoint(to), false);
}

void CEntity::DrawThickSegment(const Point3D& from, const Point3D& to) {
  DrawSegment(from, to);
  if (record_->thickness == 0.0) return;
  const Point3D rise = ThicknessVector();
  DrawSegment(to, to + rise);
  DrawSegment(to + rise, from + rise);
  DrawSegment(from + rise, from);
}

void CEntity::DrawDashedSegment(const Point3D& from, const Point3D& to,
                                const CDashPattern& pattern) {
  if (pattern.IsSolid()) return DrawThickSegment(from, to);
  const double length = (to - from).Length();
  const CStretchParts shown = ShownParts(from, to);
  pattern.LayCentered(
      CDashPattern::Stretch::kLine, length,
      [&](double start, double end) {
        DrawThickSegment(LerpPoint3D(from, to, start), LerpPoint3D(from, to, end));
      },
      ViewOfStretch(shown, length, pattern,
                    [&](double fraction) { return LerpPoint3D(from, to, fraction); }));
}

// Only a parallel view takes a segment evenly onto the screen, and a thickness raises a copy of it
// elsewhere; then the whole of it may show.
CStretchParts CEntity::ShownParts(const Point3D& from, const Point3D& to) const {
  CStretchParts parts;
  const CViewport& viewport = *state_->currentViewport;
  const Point3D start = viewport.WorldToScreen(OcsToWcs(from));
  const Point3D along = viewport.WorldToScreen(OcsToWcs(to)) - start;
  const double squared = along.x * along.x + along.y * along.y;
  if (viewport.view.perspective || record_->thickness != 0.0 ||
      !(squared > 0.0 && std::isfinite(squared))) {
    parts.Add({});
    return parts;
  }
  Point3D first = start;
  Point3D last = start + along;
  if (viewport.ClipLine(first, last)) return parts;
  const auto fraction = [&](const Point3D& point) {
    return ((point.x - start.x) * along.x + (point.y - start.y) * along.y) / squared;
  };
  parts.Add({std::min(fraction(first), fraction(last)), std::max(fraction(first), fraction(last))});
  return parts;
}

double CEntity::PixelsBetween(const Point3D& first, const Point3D& second) const {
  const CViewport& viewport = *state_->currentViewport;
  const Point3D apart =
      viewport.WorldToScreen(OcsToWcs(second)) - viewport.WorldToScreen(OcsToWcs(first));
  return std::hypot(apart.x, apart.y);
}

ScopedInsertContext CEntity::MeasureOnly(const Point3D& anchor) {
  AddToExtents(anchor);
  extentsDone_ = true;
  InsertContext unmeasured = state_->insert;
  unmeasured.measuredBox = nullptr;
  return {state_->insert, unmeasured};
}

void CEntity::DrawOpenEnded(const Point3D& from, const Point3D& to, const CDashPattern& pattern) {
  const ScopedInsertContext measuringOnlyFrom = MeasureOnly(from);
  DrawDashedSegment(from, to, pattern);
}

void CEntity::DrawFilledQuad(const Point3D& first, const Point3D& second, const Point3D& third,
                             const Point3D& fourth) {
  constexpr int kProjectionCost = 4;
  if (!Spend(kProjectionCost) || !(first + second + third + fourth).IsFinite()) return;
  const CViewport& viewport = *state_->currentViewport;
  const CScreenPolygon polygon(viewport, {ProjectPoint(first), ProjectPoint(second),
                                          ProjectPoint(fourth), ProjectPoint(third)});
  if (polygon.Corners().empty()) return;
  Spend(state_->budget.FillCost(polygon.Bounds()));
  const Rect clip = viewport.DeviceClipRect();
  state_->DC().Polygon(polygon.Corners(), state_->PenColor(), &clip);
}

}  // namespace korvo
