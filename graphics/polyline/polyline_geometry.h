#pragma once

#include <optional>
#include <span>

#include "drawing/entity/reach.h"
#include "platform/point3d.h"

// The shapes of a polyline's segments, and the joins between them.
namespace korvo {

// The bulge and the widths are those of the segment that starts here.
struct CPolylineVertex {
  Point3D position;
  double bulge = 0.0;  // the tangent of a quarter of the arc's angle; positive counterclockwise
  double startWidth = 0.0;
  double endWidth = 0.0;

  bool IsWide() const { return startWidth != 0.0 || endWidth != 0.0; }
};

// Runs counterclockwise from its start angle.
struct CircularArc {
  Point3D center;
  double radius = 0.0;
  double start = 0.0;
  double sweep = 0.0;

  double Length() const { return sweep * radius; }
  Point3D PointAt(double fraction) const {
    return PolarPoint(center, radius, start + sweep * fraction);
  }
  CircularArc Part(double from, double to) const {
    return {center, radius, start + sweep * from, sweep * (to - from)};
  }
};

// The corners of a straight piece with width.
struct Band {
  Point3D leftStart;
  Point3D leftEnd;
  Point3D rightStart;
  Point3D rightEnd;
};

// An arc with width. Where the width changes, its edges are not concentric.
struct ArcBand {
  CircularArc inner;
  CircularArc outer;
};

// The ends of a line across a wide arc.
struct Rung {
  Point3D inner;
  Point3D outer;
};

Band ComputeSegmentCorners(const CPolylineVertex& vertex, const Point3D& next);

// The bulge must not be zero.
CircularArc BulgeArcGeometry(double bulge, const Point3D& from, const Point3D& to);
ArcBand WideArcGeometry(const CPolylineVertex& vertex, const Point3D& next);
Rung EndOfWideArc(const CPolylineVertex& vertex, const Point3D& next);

// Mitres two bands that follow each other, where their edges meet steeply enough.
void JoinWideSegments(Band& first, Band& second);
// Makes a band start on the line along which the arc before it ends.
void CutAfterArc(const Rung& arcEnd, Band& band);

// Holds every segment, the closing one too, with its width and its mitres.
std::optional<Reach> ReachOfPath(std::span<const CPolylineVertex> vertices);

}  // namespace korvo
