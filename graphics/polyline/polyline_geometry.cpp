/*
 * Computes the outlines that polyline segments are drawn from. A width turns a straight segment
 * into a band with a left and a right edge, and a bulged one into an inner and an outer arc.
 * JoinWideSegments and CutAfterArc then change finished bands in place, moving their corners to
 * where neighbouring edges meet and keeping them where no meeting point is found. ReachOfPath
 * bounds the whole path, with room for the mitres.
 */
#include "graphics/polyline/polyline_geometry.h"

#include "drawing/matrix.h"

namespace korvo {
namespace {

// Edges that meet at less than 25 degrees are not joined: their mitre would be a spike.
constexpr double kLeastJoinTangent = 0.4663076581549986;
// That keeps a mitre within this many widths of its vertex.
constexpr double kLongestMiter = 3.0;

constexpr double kVerticalRun = 1e-4;
constexpr double kPerpendicularSlopes = 1e-5;

// Where the line through `from` and `to` meets the line through `otherFrom` and `otherTo`, seen
// from above. Slanting lines at a right angle keep their square ends.
std::optional<Point3D> IntersectEdgeLines(const Point3D& from, const Point3D& to,
                                          const Point3D& otherFrom, const Point3D& otherTo) {
  const Point3D edge{to.x - from.x, to.y - from.y};
  const Point3D other{otherTo.x - otherFrom.x, otherTo.y - otherFrom.y};
  const double cross = CrossProduct(edge, other).z;
  const double dot = std::abs(DotProduct(edge, other));
  // The cross product over the dot product is the tangent of the angle between the lines. Parallel
  // or zero-length edges have a cross product of 0 and fail here, which keeps the division below
  // from a zero divisor.
  if (!(std::abs(cross) > kLeastJoinTangent * dot)) return std::nullopt;

  const bool slanting = std::abs(edge.x) >= kVerticalRun && std::abs(other.x) >= kVerticalRun;
  // Divided by the product of the x runs, the dot product is |1 + m * n| for slopes m and n, so
  // slopes of 1 and -1 give 0.
  if (slanting && dot < kPerpendicularSlopes * std::abs(edge.x * other.x)) return std::nullopt;
  return from + edge * (CrossProduct(otherFrom - from, other).z / cross);
}

bool HasWidth(const Band& band) {
  return !band.leftStart.IsEqual(band.rightStart) || !band.leftEnd.IsEqual(band.rightEnd);
}

// The vector from the centre to the point is as long as the radius, so this factor scales it to
// half the width: radius 10 and width 2 give 0.1, hence a length of 1. The radius must not be 0.
Rung RungAt(const CircularArc& arc, const Point3D& point, double width) {
  const Point3D level{point.x, point.y, arc.center.z};
  const Point3D halfWidth = (level - arc.center) * (width / (2.0 * arc.radius));
  return {level - halfWidth, level + halfWidth};
}

}  // namespace

Band ComputeSegmentCorners(const CPolylineVertex& vertex, const Point3D& next) {
  const Point3D& start = vertex.position;
  // Both edges coincide, which HasWidth reads as a band without width, so it is left out of joins.
  if (!vertex.IsWide()) return {start, next, start, next};
  const Point3D left = PolarPoint({}, 1.0, VectorAngle2D(start, next) + kQuarterTurn);
  const Point3D atStart = left * (vertex.startWidth / 2.0);
  const Point3D atEnd = left * (vertex.endWidth / 2.0);
  return {start + atStart, next + atEnd, start - atStart, next - atEnd};
}

// The bulge is the tangent of a quarter of the sweep and must not be 0. A bulge of 1 over a chord
// of 2 gives a radius of 1, a centre midway and a half turn. The sweep is always positive, so a
// negative bulge, which runs clockwise, starts its arc at `to`.
CircularArc BulgeArcGeometry(double bulge, const Point3D& from, const Point3D& to) {
  const Point3D left{from.y - to.y, to.x - from.x};  // as long as the chord
  const Point3D center = (from + to) * 0.5 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
  const Point3D start = (bulge > 0.0 ? from : to) - center;
  return {.center = center,
          .radius = left.Length() * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge)),
          .start = std::atan2(start.y, start.x),
          .sweep = 4.0 * std::atan(std::abs(bulge))};
}

// Both edges take the bulge of the middle line and so its sweep, even where the width changes
// along the way.
ArcBand WideArcGeometry(const CPolylineVertex& vertex, const Point3D& next) {
  const CircularArc middle = BulgeArcGeometry(vertex.bulge, vertex.position, next);
  const Rung start = RungAt(middle, vertex.position, vertex.startWidth);
  const Rung end = RungAt(middle, next, vertex.endWidth);
  return {BulgeArcGeometry(vertex.bulge, start.inner, end.inner),
          BulgeArcGeometry(vertex.bulge, start.outer, end.outer)};
}

Rung EndOfWideArc(const CPolylineVertex& vertex, const Point3D& next) {
  return RungAt(BulgeArcGeometry(vertex.bulge, vertex.position, next), next, vertex.endWidth);
}

void JoinWideSegments(Band& first, Band& second) {
  if (!HasWidth(first) || !HasWidth(second)) return;
  const auto left =
      IntersectEdgeLines(first.leftStart, first.leftEnd, second.leftStart, second.leftEnd);
  const auto right =
      IntersectEdgeLines(first.rightStart, first.rightEnd, second.rightStart, second.rightEnd);
  // Unless both sides meet, both bands keep their corners; moving one side alone would skew the
  // ends.
  if (!left || !right) return;
  first.leftEnd = second.leftStart = *left;
  first.rightEnd = second.rightStart = *right;
}

void CutAfterArc(const Rung& arcEnd, Band& band) {
  const auto cut = [&arcEnd](Point3D& start, const Point3D& end) {
    start = IntersectEdgeLines(start, end, arcEnd.inner, arcEnd.outer).value_or(start);
  };
  cut(band.leftStart, band.leftEnd);
  cut(band.rightStart, band.rightEnd);
}

std::optional<Reach> ReachOfPath(std::span<const CPolylineVertex> vertices) {
  return ReachAround(vertices, [vertices](const CPolylineVertex& vertex) {
    // The last vertex pairs with the first, which covers a closing segment. The successor is found
    // by address, so the lambda must be given the span's own elements and not copies.
    const CPolylineVertex& next = &vertex == &vertices.back() ? vertices.front() : (&vertex)[1];
    const double width = std::max(std::abs(vertex.startWidth), std::abs(vertex.endWidth));
    const Point3D halfChord = (next.position - vertex.position) * 0.5;
    // Up to a half circle an arc stays in the circle on its chord; beyond, it grows with its bulge.
    const double growth = std::max(1.0, std::abs(vertex.bulge));
    // A bulge of 2 over a chord of 2 rises 2 above the chord's middle: half the chord, 1, times a
    // growth of 2.
    return Reach{vertex.position + halfChord,
                 (halfChord.Length() + kLongestMiter * width) * growth};
  });
}

}  // namespace korvo
