#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "drawing/entity/reach.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A B-spline whose degree, knots and control points are known to fit together.
class CNurbsCurve {
 public:
  // The curve of the record's control points, or else the cubic through its fit points. None when
  // neither makes a curve.
  static std::optional<CNurbsCurve> FromRecord(const SplineRecord& record);

  std::size_t Degree() const { return degree_; }
  bool IsRational() const { return rational_; }

  std::size_t SpanCount() const { return points_.size() - degree_; }
  bool IsEmptySpan(std::size_t span) const;
  // The point at a fraction of a span that is not empty.
  Point3D PointAt(std::size_t span, double fraction) const;

  std::optional<Reach> Bounds() const;

 private:
  CNurbsCurve(std::size_t degree, std::vector<double> knots,
              std::vector<SplineControlPoint> points);

  static std::optional<CNurbsCurve> FromControlPoints(const SplineRecord& record);
  static std::optional<CNurbsCurve> FromFitPoints(const SplineRecord& record);

  std::size_t degree_;
  std::vector<double> knots_;
  std::vector<SplineControlPoint> points_;
  bool rational_;
};

}  // namespace korvo
