// CEntity's straight primitives: the way from a point to the surface.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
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

namespace {

// The fractions at which the rungs of a band, each from a point of one edge to the point of the
// other edge at the same fraction, pass through `point`: the roots in [0, 1] of the cross product
// of a rung with the way from its foot to the point. All on the screen.
void RungsThrough(const Point2D& point, const std::array<Point3D, 4>& band, auto take) {
  const auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
  const Point3D along = band[1] - band[0];
  const Point3D rung = band[2] - band[0];
  const Point3D widening = (band[3] - band[2]) - along;
  const double offsetX = point.x - band[0].x;
  const double offsetY = point.y - band[0].y;
  // cross(rung + t widening, offset - t along) = c + b t + a t^2
  const double a = -cross(widening.x, widening.y, along.x, along.y);
  const double b =
      cross(widening.x, widening.y, offsetX, offsetY) - cross(rung.x, rung.y, along.x, along.y);
  const double c = cross(rung.x, rung.y, offsetX, offsetY);
  const auto takeRoot = [&](double root) {
    if (root >= 0.0 && root <= 1.0) take(root, root);
  };
  constexpr double kFlat = 1e-12;
  if (std::abs(a) <= kFlat * (std::abs(b) + std::abs(c))) {
    if (b != 0.0) takeRoot(-c / b);
    return;
  }
  const double discriminant = b * b - 4.0 * a * c;
  if (!(discriminant >= 0.0)) return;
  const double root = std::sqrt(discriminant);
  takeRoot((-b + root) / (2.0 * a));
  takeRoot((-b - root) / (2.0 * a));
}

// Whether a point lies within the convex picture of a band, edges included.
bool IsWithin(const Point2D& point, const std::array<Point3D, 4>& band) {
  const Point3D outline[] = {band[0], band[1], band[3], band[2]};
  int sides = 0;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const Point3D& from = outline[corner];
    const Point3D& to = outline[(corner + 1) % 4];
    const double side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    if (side > 0.0) sides |= 1;
    if (side < 0.0) sides |= 2;
  }
  return sides != 3;
}

}  // namespace

// What may show of a band, a stretch of rungs from one segment to another. The view, which is
// convex, takes from the picture of the band a convex piece whose fractions run between those of
// its corners: where the edges of the band cross the view, the end rungs where they meet it, and
// the corners of the view that lie within the band. In perspective the rungs' fractions on the
// screen are not those of the band, so a corner of the view within the band shows the whole.
StretchPart CEntity::ShownPartOfBand(const Point3D& leftFrom, const Point3D& leftTo,
                                     const Point3D& rightFrom, const Point3D& rightTo) const {
  StretchPart span{1.0, 0.0};
  const auto take = [&](double lowest, double highest) {
    const bool isNone = !(span.from <= span.to);
    span = {isNone ? lowest : std::min(span.from, lowest),
            isNone ? highest : std::max(span.to, highest)};
  };
  // The edges. One seen end-on may show anywhere.
  for (const auto& [from, to] : {std::pair{leftFrom, leftTo}, std::pair{rightFrom, rightTo}}) {
    const std::optional<StretchPart> part = ClippedPart(from, to);
    if (!part) return {};
    if (part->from <= part->to) take(part->from, part->to);
  }
  // The rungs at the ends. One seen end-on is a point of an edge.
  for (const auto& [end, from, to] :
       {std::tuple{0.0, leftFrom, rightFrom}, std::tuple{1.0, leftTo, rightTo}}) {
    const std::optional<StretchPart> rung = ClippedPart(from, to);
    if (rung && rung->from <= rung->to) take(end, end);
  }

  const CViewport& viewport = *state_->currentViewport;
  std::array<Point3D, 4> band;
  const Point3D* corners[] = {&leftFrom, &leftTo, &rightFrom, &rightTo};
  for (std::size_t corner = 0; corner < 4; ++corner) {
    band[corner] = viewport.WorldToScreen(OcsToWcs(*corners[corner]));
    if (!band[corner].IsFinite()) return {};
  }
  const Box2D& clip = viewport.ClipRect();
  for (const Point2D& corner :
       {clip.min, Point2D{clip.max.x, clip.min.y}, clip.max, Point2D{clip.min.x, clip.max.y}}) {
    if (!IsWithin(corner, band)) continue;
    if (viewport.view.perspective) return {};
    RungsThrough(corner, band, take);
  }
  return span;
}

CStretchParts CEntity::ShownParts(const Point3D& from, const Point3D& to) const {
  CStretchParts parts;
  if (record_->thickness == 0.0) {
    parts.Add(ClippedPart(from, to).value_or(StretchPart{}));
  } else {
    const Point3D rise = ThicknessVector();
    parts.Add(ShownPartOfBand(from, to, from + rise, to + rise));
  }
  return parts;
}

CStretchParts CEntity::ShownParts(const Point3D& leftFrom, const Point3D& leftTo,
                                  const Point3D& rightFrom, const Point3D& rightTo) const {
  CStretchParts parts;
  parts.Add(ShownPartOfBand(leftFrom, leftTo, rightFrom, rightTo));
  if (record_->thickness != 0.0) {
    const Point3D rise = ThicknessVector();
    parts.Add(ShownPartOfBand(leftFrom, leftTo, leftFrom + rise, leftTo + rise));
    parts.Add(ShownPartOfBand(rightFrom, rightTo, rightFrom + rise, rightTo + rise));
    parts.Add(ShownPartOfBand(leftFrom + rise, leftTo + rise, rightFrom + rise, rightTo + rise));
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
