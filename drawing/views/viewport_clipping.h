#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "drawing/views/view.h"

namespace korvo {

// Where the picture of an arc of a conic on the screen crosses the edges of a view, in fractions of
// the arc, which runs from `start` over a sweep of less than two turns.
class CEllipseCuts {
 public:
  // The points center + major cos t + minor sin t, with no depth.
  struct Ellipse {
    Point3D center;
    Point3D major;
    Point3D minor;
  };

  CEllipseCuts(const Ellipse& ellipse, double start, double sweep)
      : ellipse_(ellipse), start_(start), sweep_(sweep) {}

  bool IsFinite() const { return (ellipse_.center + ellipse_.major + ellipse_.minor).IsFinite(); }
  Point3D At(double fraction) const {
    const double angle = start_ + sweep_ * fraction;
    return ellipse_.center + ellipse_.major * std::cos(angle) + ellipse_.minor * std::sin(angle);
  }

  // The ends of the arc and its crossings of the edges of `view` widened by a `shift` backwards,
  // in order. The borders pass through two opposite corners, and the borders shifted back through
  // those corners shifted back; the slanting edges of the widened view run through corners.
  std::span<const double> AtEdgesOf(const Box2D& view, const Point3D& shift);

 private:
  // Where the ellipse crosses the line of the points p with normal · p = normal · through.
  void AddCrossings(const Point3D& normal, const Point3D& through);
  // Each time the arc passes an angle.
  void AddTurns(double angle);

  // The ends, and two crossings of each of twelve lines in each of at most two turns.
  static constexpr std::size_t kMostCuts = 2 + 12 * 2 * 2;

  Ellipse ellipse_;
  double start_;
  double sweep_;
  std::array<double, kMostCuts> cuts_{};
  std::size_t count_ = 0;
};

}  // namespace korvo
