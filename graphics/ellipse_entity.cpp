/*
 * Draws an ellipse or an arc of one as chords, cut up by its line type. Draw gets the two half
 * axes from Shape, estimates the length, and lets the pattern call DrawSolid for the pieces to be
 * drawn. Positions pass between them as fractions of the whole stretch, which Draw maps onto the
 * ellipse's parameter.
 */
#include "graphics/ellipse_entity.h"

namespace korvo {
namespace {

constexpr double kMostChordsPerTurn = 1024.0;

}  // namespace

CEntity::Conic CEllipseEntity::Shape() const {
  const auto& ellipse = Body<EllipseRecord>();
  // A zero, infinite or NaN length fails isnormal and falls back to Z, which keeps Normalize from
  // dividing by it.
  Point3D normal = std::isnormal(ellipse.extrusion.Length()) ? ellipse.extrusion : kZAxis;
  normal.Normalize();
  return {.center = {ellipse.center.x, ellipse.center.y, ellipse.elevation},
          .major = ellipse.majorAxis,
          .minor = CrossProduct(normal, ellipse.majorAxis) * ellipse.axisRatio};
}

void CEllipseEntity::Draw() {
  const auto& ellipse = Body<EllipseRecord>();
  const Conic shape = Shape();
  const double start = ellipse.startParameter;
  const double sweep = SweepBetween(start, ellipse.endParameter);
  const double length = sweep * (shape.major.Length() + shape.minor.Length()) / 2.0;
  if (!std::isfinite(length)) return;

  ResolveColor();
  // An ellipse's own line-type scale is not applied.
  const CDashPattern pattern = ResolveLinetype(ellipse.linetypeIndex, 1.0);
  const CStretchParts shown = ShownParts(shape, start, sweep);
  pattern.LayCentered(
      CDashPattern::Stretch::kEllipse, length,
      [&](double from, double to) { DrawSolid(shape, start + sweep * from, sweep * (to - from)); },
      ViewOfStretch(shown, length, pattern,
                    [&](double fraction) { return PointOf(shape, start + sweep * fraction); }));
}

// The chord count follows the size in drawing units, between that of an arc as large and a ceiling.
void CEllipseEntity::DrawSolid(const Conic& shape, double start, double sweep) {
  const double major = shape.major.Length();
  const double minor = shape.minor.Length();
  const double turns = sweep / kFullTurn;
  // The ceiling shrinks with the sweep: a quarter turn allows 1024 / 4 = 256.
  const double bySize = std::min(sweep * (major + minor) * kHalfTurn, kMostChordsPerTurn * turns);
  // The 1.5 keeps at least one chord for a tiny sweep, so the step below has no zero to divide by.
  const double asAnArc = ChordsPerTurn(std::max(major, minor)) * turns + 1.5;
  const int chords = static_cast<int>(std::max(bySize, asAnArc));
  DrawChords(shape, start, start + sweep, chords, sweep / chords);
}

std::optional<Reach> CEllipseEntity::OwnReach() const {
  const Conic shape = Shape();
  return Reach{shape.center, std::max(shape.major.Length(), shape.minor.Length())};
}

}  // namespace korvo
