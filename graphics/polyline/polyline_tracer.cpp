/*
 * Turns a polyline's vertices into segments, links, arcs and filled quads for a sink. DrawSegments
 * walks the path with one segment held back, so that Join can still alter its band before
 * DrawSegment sends it on as an arc, a wide band or a thin line. Dashes are laid as fractions of a
 * piece's length, so both edges of a wide piece are cut at the same shares. The work budget is
 * charged for segments, for arcs and for the steps of a wide arc, and drawing stops short when it
 * runs out.
 */
#include "graphics/polyline/polyline_tracer.h"

#include <optional>

#include "drawing/matrix.h"

namespace korvo {
namespace {

using Stretch = CDashPattern::Stretch;

constexpr double kCoarseSteps = 8.0;
constexpr double kFineSteps = 64.0;
constexpr double kShortestStep = 4.0;  // pixels
// Charged by DrawBulgeArc on top of what DrawSegments spends on the segment; an arc that the
// budget cannot cover is left out.
constexpr int kArcCost = 4;

// Cuts each edge at the same shares of its own length: 0.25 to 0.5 of edges 8 and 4 long is 2 to 4
// on one and 1 to 2 on the other.
Band PartOf(const Band& band, double from, double to) {
  return {LerpPoint3D(band.leftStart, band.leftEnd, from),
          LerpPoint3D(band.leftStart, band.leftEnd, to),
          LerpPoint3D(band.rightStart, band.rightEnd, from),
          LerpPoint3D(band.rightStart, band.rightEnd, to)};
}

}  // namespace

// A segment is drawn once both its ends are joined, so the first of a closed path comes last.
void CPolylineTracer::DrawSegments(std::span<const CPolylineVertex> vertices, bool closed) const {
  if (vertices.size() < 2) return;
  // With two vertices a closed path only runs there and back between the same points, so nothing
  // is joined.
  const bool joined = vertices.size() > 2;
  std::optional<Segment> first;
  std::optional<Segment> pending;
  bool closes = false;

  // A closed path of 4 vertices has 4 segments, the last from vertex 3 back to vertex 0; an open
  // one has 3.
  const std::size_t count = closed ? vertices.size() : vertices.size() - 1;
  for (std::size_t i = 0; i < count && budget_.Spend(); ++i) {
    const Point3D& end = vertices[i + 1 < vertices.size() ? i + 1 : 0].position;
    // A segment without length has no direction to give a width or a join, so it is passed over
    // and its neighbours are joined to each other.
    if (vertices[i].position.IsEqual(end)) continue;
    Segment segment{&vertices[i], end, ComputeSegmentCorners(vertices[i], end)};
    if (pending) {
      if (joined) Join(*pending, segment);
      if (closed && !first) {
        // Copied after its join with the second segment. Its start still waits for the last one,
        // so drawing it now would show that end unjoined.
        first = pending;
      } else {
        DrawSegment(*pending);
      }
    }
    pending = segment;
    closes = i + 1 == vertices.size();
  }

  // The path's ends are joined only if the last segment kept starts at the last vertex. When the
  // budget ran out before that, or that segment had no length, both are drawn as they stand.
  if (first && closes && joined) Join(*pending, *first);
  if (pending) DrawSegment(*pending);
  if (first) DrawSegment(*first);
}

// Alters the bands in place, so it must run before they are drawn. An arc has no band to trim: as
// the second it is left alone, as the first it only gives the line on which the next band starts.
// Bands are mitred for a solid pattern alone, while the cut after an arc is made for dashes too.
void CPolylineTracer::Join(Segment& first, Segment& second) const {
  if (second.IsArc() || !second.vertex->IsWide()) return;
  if (!first.IsArc()) {
    if (look_.pattern.IsSolid()) JoinWideSegments(first.band, second.band);
  } else if (first.vertex->endWidth != 0.0) {
    CutAfterArc(EndOfWideArc(*first.vertex, first.end), second.band);
  }
}

void CPolylineTracer::DrawSegment(const Segment& segment) const {
  if (segment.IsArc()) {
    DrawBulgeArc(*segment.vertex, segment.end);
  } else if (segment.vertex->IsWide()) {
    DrawWideSegment(segment.band);
  } else {
    DrawThinSegment(segment.vertex->position, segment.end);
  }
}

// With thickness the edge becomes the outline of an upright wall, each side sent as a Segment of
// its own.
void CPolylineTracer::DrawEdge(const Point3D& from, const Point3D& to) const {
  sink_.Segment(from, to);
  if (look_.thickness == 0.0) return;
  sink_.Segment(to, Raised(to));
  sink_.Segment(Raised(to), Raised(from));
  sink_.Segment(from, Raised(from));
}

// Goes round the wall in one direction, so that each Link ends where another starts, as the sink
// expects of links.
void CPolylineTracer::DrawOutlineEdge(const Point3D& from, const Point3D& to) const {
  sink_.Link(from, to);
  if (look_.thickness == 0.0) return;
  sink_.Link(to, Raised(to));
  sink_.Link(Raised(to), Raised(from));
  sink_.Link(Raised(from), from);
}

// Left, end, right, start: in this order each side begins at the corner where the one before it
// ended, and the ring closes.
void CPolylineTracer::DrawOutline(const Band& band) const {
  DrawOutlineEdge(band.leftStart, band.leftEnd);
  DrawOutlineEdge(band.leftEnd, band.rightEnd);
  DrawOutlineEdge(band.rightEnd, band.rightStart);
  DrawOutlineEdge(band.rightStart, band.leftStart);
}

void CPolylineTracer::DrawThinSegment(const Point3D& from, const Point3D& to) const {
  if (look_.pattern.IsSolid()) return DrawEdge(from, to);
  const double length = (to - from).Length();
  const CStretchParts shown = sink_.ShownParts(from, to);
  look_.pattern.LayCentered(
      Stretch::kPolylineLine, length,
      [&](double start, double end) {
        DrawEdge(LerpPoint3D(from, to, start), LerpPoint3D(from, to, end));
      },
      ViewAlong(shown, length, [&](double fraction) { return LerpPoint3D(from, to, fraction); }));
}

void CPolylineTracer::DrawWideSegment(const Band& band) const {
  if (!look_.pattern.IsSolid()) {
    DrawDashedWideSegment(band);
  } else if (look_.filled) {
    sink_.Fill(band);
  } else {
    DrawOutline(band);
  }
}

void CPolylineTracer::DrawDashedWideSegment(const Band& band) const {
  // The left edge alone sets the dash lengths; the right one follows by fraction, even where a
  // join has made it longer or shorter.
  const double length = (band.leftEnd - band.leftStart).Length();
  const CStretchParts shown = sink_.ShownParts(band);
  look_.pattern.LayCentered(
      Stretch::kPolylineLine, length,
      [&](double from, double to) {
        const Band dash = PartOf(band, from, to);
        DrawOutline(dash);
        if (look_.filled) sink_.Fill(dash);
      },
      ViewAlong(shown, length, [&](double fraction) {
        return LerpPoint3D(band.leftStart, band.leftEnd, fraction);
      }));
}

void CPolylineTracer::DrawBulgeArc(const CPolylineVertex& vertex, const Point3D& end) const {
  if (!budget_.Spend(kArcCost)) return;
  if (!vertex.IsWide()) {
    const CircularArc arc = BulgeArcGeometry(vertex.bulge, vertex.position, end);
    const CStretchParts shown = sink_.ShownParts(arc);
    look_.pattern.LayCentered(
        Stretch::kPolylineArc, arc.Length(),
        [&](double from, double to) { sink_.Arc(arc.Part(from, to)); },
        ViewAlong(shown, arc.Length(), [&](double fraction) { return arc.PointAt(fraction); }));
    return;
  }
  DrawDashedWideArc(WideArcGeometry(vertex, end));
}

void CPolylineTracer::DrawDashedWideArc(const ArcBand& arc) const {
  // The pattern follows the inner edge, unless the width has shrunk that to a point.
  constexpr double kLeastRadius = 1e-5;
  const CircularArc& guide = arc.inner.radius < kLeastRadius ? arc.outer : arc.inner;
  // A view within the ring between the edges would show rungs of neither, so the whole may show.
  CStretchParts shown;
  shown.Add({});
  look_.pattern.LayCentered(
      Stretch::kPolylineArc, guide.Length(),
      [&](double from, double to) {
        DrawWideArc({arc.inner.Part(from, to), arc.outer.Part(from, to)});
      },
      ViewAlong(shown, guide.Length(), [&](double fraction) { return guide.PointAt(fraction); }));
}

// The count follows the length on the screen and the circle zoom. No step is shorter than a few
// pixels, unless it would otherwise turn by more than 45 degrees.
int CPolylineTracer::StepsAlong(const CircularArc& arc) const {
  const double pixels = arc.Length() * look_.pixelsPerUnit;
  const double byLength = pixels / kFullTurn;
  const double zoomed = byLength * look_.circleZoom / 100.0;
  // A quarter arc 62.8 pixels long gives 62.8 / 6.283 = 10 by length. At circle zoom 100 that
  // stays 10, below both 64 and 62.8 / 4 = 15.7, and 10 + 1.5 is cut to 11 steps. When the zoomed
  // count is below 8, the zoom is left out of account.
  const double steps =
      zoomed < kCoarseSteps ? byLength : std::min({zoomed, kFineSteps, pixels / kShortestStep});
  // Negated so that NaN, which has no int value, gives 0 as well. With 0 for both edges
  // DrawWideArc takes no step and so never divides by it.
  if (!(steps >= 0.0 && arc.sweep >= 0.0)) return 0;
  return static_cast<int>(std::max(steps + 1.5, std::ceil(arc.sweep / kEighthTurn)));
}

// A fan of filled quads, or a ladder of chords and rungs.
void CPolylineTracer::DrawWideArc(const ArcBand& arc) const {
  // Both edges take the larger count, so that each rung joins points at the same fraction.
  const int steps = std::max(StepsAlong(arc.inner), StepsAlong(arc.outer));
  Rung previous{arc.inner.PointAt(0.0), arc.outer.PointAt(0.0)};
  // A ladder step draws only its far rung, so the first rung is drawn here.
  if (!look_.filled) DrawEdge(previous.inner, previous.outer);
  for (int step = 1; step <= steps && budget_.Spend(); ++step) {
    const double fraction = static_cast<double>(step) / steps;
    const Rung rung{arc.inner.PointAt(fraction), arc.outer.PointAt(fraction)};
    if (look_.filled) {
      sink_.Fill({previous.outer, rung.outer, previous.inner, rung.inner});
    } else {
      DrawLadderStep(previous, rung);
    }
    previous = rung;
  }
}

void CPolylineTracer::DrawLadderStep(const Rung& from, const Rung& to) const {
  // The chords go out without uprights, because DrawEdge gives those at every rung; only the
  // raised chords are left to add.
  sink_.Segment(from.inner, to.inner);
  sink_.Segment(from.outer, to.outer);
  DrawEdge(to.inner, to.outer);
  if (look_.thickness == 0.0) return;
  sink_.Segment(Raised(from.inner), Raised(to.inner));
  sink_.Segment(Raised(from.outer), Raised(to.outer));
}

}  // namespace korvo
