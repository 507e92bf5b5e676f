// CEntity's curved primitives.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "drawing/drawing_state.h"
#include "drawing/entity/entity.h"
#include "drawing/views/viewport_clipping.h"

namespace korvo {
namespace {

constexpr double kLeastCircleZoom = 2.0;
constexpr double kUsualCircleZoom = 100.0;

constexpr double kLeastChordsPerTurn = 8.0;
constexpr double kMostChordsPerTurn = 512.0;
// What a radius is taken to be, in widths of the drawing, while that width is not known.
constexpr double kUnknownRelativeRadius = 0.1;

// In units of the work budget: logarithms for an arc, sines and cosines for its chords.
constexpr int kArcSetUpCost = 2;
constexpr int kChordsSetUpCost = 6;

}  // namespace

double CEntity::CircleZoom() const {
  return state_->circleZoom < kLeastCircleZoom ? kUsualCircleZoom : state_->circleZoom;
}

// Grows with the logarithms of the circle zoom and of the radius against the drawing's width.
double CEntity::ChordsPerTurn(double radius) const {
  const double width = std::abs(state_->extents.max.x - state_->extents.min.x);
  const bool widthKnown = width > 0.0 && width < Box3D::kUnset;
  const double relativeRadius = widthKnown ? radius / width : kUnknownRelativeRadius;
  const double chords = 12.5 * std::log10(CircleZoom()) * std::log10(1.0 + 200.0 * relativeRadius);
  return chords > kLeastChordsPerTurn ? std::min(chords, kMostChordsPerTurn) : kLeastChordsPerTurn;
}

double CEntity::SweepBetween(double startAngle, double endAngle) {
  const double sweep = endAngle - startAngle;
  if (sweep >= 0.0 && sweep < 2.0 * kFullTurn) return sweep;
  return std::fmod(sweep, kFullTurn) + kFullTurn;
}

void CEntity::DrawArc(const Point3D& center, double radius, double startAngle, double endAngle) {
  DrawArc({center, kXAxis * radius, kYAxis * radius}, radius, startAngle, endAngle);
}

void CEntity::DrawArc(const Conic& conic, double chordsRadius, double startAngle, double endAngle) {
  const double sweep = SweepBetween(startAngle, endAngle);
  if (!Spend(kArcSetUpCost) || !std::isfinite(sweep)) return;
  const double share = ChordsPerTurn(chordsRadius) * sweep / kFullTurn;
  const double steps = (share > 0.0 ? share : 1.0) + CDrawingState::kPenWidth;
  DrawChords(conic, startAngle, endAngle, static_cast<int>(steps + 0.5), sweep / steps);
}

void CEntity::DrawChords(const Conic& conic, double start, double end, int chords, double step) {
  if (!Spend(kChordsSetUpCost) || !(conic.center + conic.major + conic.minor).IsFinite()) return;
  const auto pointAt = [&conic](double cosine, double sine) {
    return conic.center + conic.major * cosine + conic.minor * sine;
  };
  const Point3D first = pointAt(std::cos(start), std::sin(start));
  const Point3D last = pointAt(std::cos(end), std::sin(end));
  const Point2D turn{std::cos(step), std::sin(step)};
  // Each point is the one before turned by the step, which saves a sine and a cosine.
  const auto forEachChordEnd = [&](auto visit) {
    Point2D unit{std::cos(start), std::sin(start)};
    for (int chord = 1; chord < chords; ++chord) {
      unit = {unit.x * turn.x - unit.y * turn.y, unit.y * turn.x + unit.x * turn.y};
      visit(pointAt(unit.x, unit.y), false);
    }
    visit(last, true);
  };

  Point3D onScreen = ProjectPoint(first);
  forEachChordEnd([&](const Point3D& point, bool isLast) {
    const Point3D previous = std::exchange(onScreen, ProjectPoint(point));
    Stroke(previous, onScreen, isLast);
  });
  if (record_->thickness == 0.0) return;

  const Point3D rise = ThicknessVector();
  Point3D raised = first + rise;
  DrawSegment(raised, first);
  forEachChordEnd([&](const Point3D& point, bool) {
    Draw3DSegment(point, point + rise);
    Draw3DSegment(point + rise, std::exchange(raised, point + rise));
  });
}

// In a parallel view the screen shows the conic as an ellipse, and a thickness raises a copy of it
// by a shift of the screen, with the sides between. A point of the conic may show when the side
// that it raises meets the view: when it lies in the view, widened by the shift backwards. Each
// edge of that, and each line that may bear one, the ellipse crosses at most twice a turn; between
// two crossings it lies wholly within or wholly without.
CStretchParts CEntity::ShownParts(const Conic& conic, double start, double sweep) const {
  CStretchParts parts;
  const CViewport& viewport = *state_->currentViewport;
  // On the screen, with no depth.
  const auto onScreen = [&](const Point3D& point) {
    const Point3D projected = viewport.WorldToScreen(OcsToWcs(point));
    return Point3D{projected.x, projected.y};
  };
  const Point3D center = onScreen(conic.center);
  CEllipseCuts picture({center, onScreen(conic.center + conic.major) - center,
                        onScreen(conic.center + conic.minor) - center},
                       start, sweep);
  const Point3D shift = onScreen(conic.center + ThicknessVector()) - center;
  if (!(sweep > 0.0 && sweep < 2.0 * kFullTurn)) {
    parts.Add({});
    return parts;
  }
  if (viewport.view.perspective) return ShownPartsInPerspective(conic, start, sweep);
  if (!picture.IsFinite() || !shift.IsFinite()) {
    parts.Add({});
    return parts;
  }

  const std::span<const double> cuts = picture.AtEdgesOf(viewport.ClipRect(), shift);
  for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
    Point3D foot = picture.At((cuts[cut - 1] + cuts[cut]) / 2.0);
    Point3D top = foot + shift;
    if (!viewport.ClipLine(foot, top)) parts.Add({cuts[cut - 1], cuts[cut]});
  }
  return parts;
}

// In perspective the picture of a conic is no ellipse. Each piece of the arc lies within the
// triangle of its ends and the meeting of its tangents there, and its thickness raises a copy of
// that, so the piece may show only where the screen's box around those corners meets the view.
// A corner behind the eye shows mirrored, and then the piece may show anywhere.
CStretchParts CEntity::ShownPartsInPerspective(const Conic& conic, double start,
                                               double sweep) const {
  constexpr double kPiecesPerTurn = 256.0;
  const CViewport& viewport = *state_->currentViewport;
  const Box2D& clip = viewport.ClipRect();
  const Point3D rise = ThicknessVector();
  const int pieces = static_cast<int>(std::ceil(sweep / kFullTurn * kPiecesPerTurn));
  const double step = sweep / pieces;
  CStretchParts parts;
  for (int piece = 0; piece < pieces; ++piece) {
    const double from = start + step * piece;
    const double middle = from + step / 2.0;
    const Point3D tangentsMeet =
        conic.center + (conic.major * std::cos(middle) + conic.minor * std::sin(middle)) *
                           (1.0 / std::cos(step / 2.0));
    constexpr double kNone = std::numeric_limits<double>::infinity();
    Box2D box{{kNone, kNone}, {-kNone, -kNone}};
    bool mayShow = false;
    for (const Point3D& corner :
         {PointOf(conic, from), tangentsMeet, PointOf(conic, from + step)}) {
      for (const Point3D& lift : {Point3D{}, rise}) {
        const Point3D onScreen = viewport.WorldToScreen(OcsToWcs(corner + lift));
        if (!(onScreen.z > 0.0 && onScreen.IsFinite())) mayShow = true;
        box = {{std::min(box.min.x, onScreen.x), std::min(box.min.y, onScreen.y)},
               {std::max(box.max.x, onScreen.x), std::max(box.max.y, onScreen.y)}};
      }
    }
    mayShow = mayShow || (box.min.x <= clip.max.x && box.max.x >= clip.min.x &&
                          box.min.y <= clip.max.y && box.max.y >= clip.min.y);
    if (mayShow) {
      parts.Add({static_cast<double>(piece) / pieces, static_cast<double>(piece + 1) / pieces});
    }
  }
  return parts;
}

void CEntity::DrawDashedArc(const Point3D& center, double radius, double startAngle,
                            double endAngle, const CDashPattern& pattern) {
  if (pattern.IsSolid()) return DrawArc(center, radius, startAngle, endAngle);
  const double sweep = SweepBetween(startAngle, endAngle);
  const Conic circle{center, kXAxis * radius, kYAxis * radius};
  const CStretchParts shown = ShownParts(circle, startAngle, sweep);
  pattern.LayAlongArc(
      sweep * radius,
      [&](double from, double to) {
        DrawArc(center, radius, startAngle + sweep * from, startAngle + sweep * to);
      },
      ViewOfStretch(shown, sweep * radius, pattern, [&](double fraction) {
        return PointOf(circle, startAngle + sweep * fraction);
      }));
}

void CEntity::DrawDashedCircle(const Point3D& center, double radius, const CDashPattern& pattern) {
  if (pattern.IsSolid()) return DrawArc(center, radius, 0.0, kFullTurn);
  const Conic circle{center, kXAxis * radius, kYAxis * radius};
  const CStretchParts shown = ShownParts(circle, 0.0, kFullTurn);
  pattern.LayAroundCircle(
      kFullTurn * radius,
      [&](double from, double to) { DrawArc(center, radius, kFullTurn * from, kFullTurn * to); },
      ViewOfStretch(shown, kFullTurn * radius, pattern,
                    [&](double fraction) { return PointOf(circle, kFullTurn * fraction); }));
}

}  // namespace korvo
