/*
 * Draws a curve as straight chords, span by span, using the curve that the constructor builds once
 * from the record. Without a curve nothing is drawn and there is no reach.
 */
#include "graphics/spline_entity.h"

#include <utility>

namespace korvo {
namespace {

constexpr int kChordsPerCubicSpan = 20;
constexpr int kChordsPerOtherSpan = 10;

}  // namespace

// The order matters: the base takes the record, Body reads it from there, and reach_ needs curve_,
// which is declared before it.
CSplineEntity::CSplineEntity(std::unique_ptr<SplineRecord> record)
    : CEntity(std::move(record), Coordinates::kWorld),
      curve_(CNurbsCurve::FromRecord(Body<SplineRecord>())),
      reach_(curve_ ? curve_->Bounds() : std::nullopt) {}

// A plain cubic, which every curve through fit points is, takes neither pattern nor thickness.
void CSplineEntity::Draw() {
  if (!curve_) return;
  ResolveColor();
  const CDashPattern pattern = ResolveLinetype();
  const bool plainCubic = curve_->Degree() == 3 && !curve_->IsRational();
  const int chords = plainCubic ? kChordsPerCubicSpan : kChordsPerOtherSpan;
  const auto order = static_cast<std::int64_t>(curve_->Degree()) + 1;
  // A cubic has order 4, so a point costs 1 + 16 / 4 = 5.
  const std::int64_t pointCost = 1 + order * order / 4;

  // Empty spans are charged too, so a long run of them also uses up the budget.
  for (std::size_t span = 0; span < curve_->SpanCount() && Spend(); ++span) {
    if (curve_->IsEmptySpan(span)) continue;
    Point3D previous = curve_->PointAt(span, 0.0);
    for (int i = 1; i <= chords && Spend(pointCost); ++i) {
      const Point3D point = curve_->PointAt(span, static_cast<double>(i) / chords);
      if (plainCubic) {
        DrawSegment(previous, point);
      } else {
        DrawDashedSegment(previous, point, pattern);
      }
      previous = point;
    }
  }
}

}  // namespace korvo
