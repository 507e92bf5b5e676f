// CEntity's straight primitives: the way from a point to the surface.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

namespace {

// The fraction of a segment that a fraction of its picture in perspective shows, the ends lying
// at those depths in front of the eye.
double BeforePerspective(double onScreen, double startDepth, double endDepth) {
  return onScreen * startDepth / (onScreen * startDepth + (1.0 - onScreen) * endDepth);
}

}  // namespace

std::optional<StretchPart> CEntity::ClippedPart(const Point3D& from, const Point3D& to) const {
  const CViewport& viewport = *state_->currentViewport;
  const Point3D start = viewport.WorldToScreen(OcsToWcs(from));
  const Point3D end = viewport.WorldToScreen(OcsToWcs(to));
  const Point3D along = end - start;
  const double squared = along.x * along.x + along.y * along.y;
  const bool perspective = viewport.view.perspective;
  if (!(squared > 0.0 && std::isfinite(squared))) return std::nullopt;
  // A point behind the eye shows mirrored, and not on the picture of the segment.
  if (perspective && !(start.z > 0.0 && end.z > 0.0)) return std::nullopt;

  Point3D first = start;
  Point3D last = end;
  if (viewport.ClipLine(first, last)) return StretchPart{1.0, 0.0};
  const auto fraction = [&](const Point3D& point) {
    const double onScreen =
        ((point.x - start.x) * along.x + (point.y - start.y) * along.y) / squared;
    return perspective ? BeforePerspective(onScreen, start.z, end.z) : onScreen;
  };
  return StretchPart{std::min(fraction(first), fraction(last)),
                     std::max(fraction(first), fraction(last))};
}

// What may show of a segment that a thickness raises, in a parallel view. The screen shows the
// band between the segment and its raised copy as a parallelogram, and the view takes a convex
// piece of it, whose fractions run between those of its corners: where the edges of the band
// cross the view, and the corners of the view that lie within the band.
StretchPart CEntity::ShownPartOfBand(const Point3D& from, const Point3D& to) const {
  const Point3D rise = ThicknessVector();
  StretchPart span{1.0, 0.0};
  const auto take = [&](double lowest, double highest) {
    const bool isNone = !(span.from <= span.to);
    span = {isNone ? lowest : std::min(span.from, lowest),
            isNone ? highest : std::max(span.to, highest)};
  };
  // The segment and its copy. One seen end-on may show anywhere.
  for (const Point3D& lift : {Point3D{}, rise}) {
    const std::optional<StretchPart> part = ClippedPart(from + lift, to + lift);
    if (!part) return {};
    if (part->from <= part->to) take(part->from, part->to);
  }
  // The sides at the ends. One seen end-on is a point of the segment or of its copy.
  for (const double end : {0.0, 1.0}) {
    const Point3D foot = end == 0.0 ? from : to;
    const std::optional<StretchPart> side = ClippedPart(foot, foot + rise);
    if (side && side->from <= side->to) take(end, end);
  }

  const CViewport& viewport = *state_->currentViewport;
  const Point3D start = viewport.WorldToScreen(OcsToWcs(from));
  const Point3D along = viewport.WorldToScreen(OcsToWcs(to)) - start;
  const Point3D up = viewport.WorldToScreen(OcsToWcs(from + rise)) - start;
  const double area = along.x * up.y - along.y * up.x;
  if (!(std::abs(area) > 0.0 && std::isfinite(area))) return span;
  const Box2D& clip = viewport.ClipRect();
  for (const Point2D& corner :
       {clip.min, Point2D{clip.max.x, clip.min.y}, clip.max, Point2D{clip.min.x, clip.max.y}}) {
    const Point2D offset{corner.x - start.x, corner.y - start.y};
    const double fraction = (offset.x * up.y - offset.y * up.x) / area;
    const double height = (along.x * offset.y - along.y * offset.x) / area;
    if (fraction >= 0.0 && fraction <= 1.0 && height >= 0.0 && height <= 1.0) {
      take(fraction, fraction);
    }
  }
  return span;
}

CStretchParts CEntity::ShownParts(const Point3D& from, const Point3D& to) const {
  CStretchParts parts;
  if (record_->thickness == 0.0) {
    parts.Add(ClippedPart(from, to).value_or(StretchPart{}));
  } else if (state_->currentViewport->view.perspective) {
    parts.Add({});
  } else {
    parts.Add(ShownPartOfBand(from, to));
  }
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
