#pragma once

#include <span>

#include "drawing/entity/dash_pattern.h"
#include "drawing/work_budget.h"
#include "graphics/polyline/polyline_geometry.h"
#include "reader/table_records.h"

namespace korvo {

// Takes the pieces of a polyline, in object coordinates, to draw them or to pick them.
class CPolylineSink {
 public:
  virtual void SelectFaceColor(ColorIndex color, TableIndex layer) = 0;
  virtual void Segment(const Point3D& from, const Point3D& to) = 0;
  // A segment whose end is the start of another.
  virtual void Link(const Point3D& from, const Point3D& to) = 0;
  // The one piece that still lacks its thickness.
  virtual void Arc(const CircularArc& arc) = 0;
  virtual void Fill(const Band& band) = 0;
  // The distance on the screen between two points, in pixels.
  virtual double PixelsBetween(const Point3D& first, const Point3D& second) const = 0;
  // The parts that may show of a segment, of a band of rungs between two segments, and of an arc,
  // each with its thickness.
  virtual CStretchParts ShownParts(const Point3D& from, const Point3D& to) const = 0;
  virtual CStretchParts ShownParts(const Band& band) const = 0;
  virtual CStretchParts ShownParts(const CircularArc& arc) const = 0;

 protected:
  ~CPolylineSink() = default;
};

// Breaks a path, with its widths, joins, bulges, dashes and thickness, into plain pieces.
class CPolylineTracer {
 public:
  struct Look {
    CDashPattern pattern;
    double thickness = 0.0;
    bool filled = false;  // wide pieces are filled, not just outlined
    double pixelsPerUnit = 1.0;
    double circleZoom = 100.0;
  };

  CPolylineTracer(CPolylineSink& sink, CWorkBudget& budget, const Look& look)
      : sink_(sink), budget_(budget), look_(look) {}

  void DrawSegments(std::span<const CPolylineVertex> vertices, bool closed) const;
  // One solid edge, with the thickness.
  void DrawEdge(const Point3D& from, const Point3D& to) const;

 private:
  struct Segment {
    const CPolylineVertex* vertex;
    Point3D end;
    Band band;  // of a straight segment, as its joins have left it

    bool IsArc() const { return vertex->bulge != 0.0; }
  };

  void Join(Segment& first, Segment& second) const;
  void DrawSegment(const Segment& segment) const;
  void DrawThinSegment(const Point3D& from, const Point3D& to) const;
  void DrawWideSegment(const Band& band) const;
  void DrawDashedWideSegment(const Band& band) const;
  void DrawOutline(const Band& band) const;
  void DrawOutlineEdge(const Point3D& from, const Point3D& to) const;
  void DrawBulgeArc(const CPolylineVertex& vertex, const Point3D& end) const;
  void DrawDashedWideArc(const ArcBand& arc) const;
  void DrawWideArc(const ArcBand& arc) const;
  void DrawLadderStep(const Rung& from, const Rung& to) const;
  int StepsAlong(const CircularArc& arc) const;
  Point3D Raised(const Point3D& point) const { return point + kZAxis * look_.thickness; }
  // What the view makes of a stretch of which `shown` may show, whose point at a fraction is
  // `pointAt(fraction)`.
  template <typename PointAt>
  StretchView ViewAlong(const CStretchParts& shown, double length, PointAt pointAt) const {
    return look_.pattern.ViewOf(shown, length, [&](double from, double to) {
      return sink_.PixelsBetween(pointAt(from), pointAt(to));
    });
  }

  CPolylineSink& sink_;
  CWorkBudget& budget_;
  Look look_;
};

}  // namespace korvo
