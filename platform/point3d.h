#pragma once

#include <algorithm>
#include <cmath>

namespace korvo {

// Angles are computed with these twelve-digit values throughout, not with full-precision ones.
inline constexpr double kFullTurn = 6.28318530718;
inline constexpr double kHalfTurn = 3.14159265359;
inline constexpr double kQuarterTurn = 1.570796326795;
inline constexpr double kEighthTurn = 0.7853981633975;
inline constexpr double kDegreesToRadians = 0.017453292519944444;
inline constexpr double kRadiansToDegrees = 57.29577951307855;

struct Point2D {
  double x = 0.0;
  double y = 0.0;

  bool operator==(const Point2D&) const = default;
};

// A point or a vector.
struct Point3D {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  bool operator==(const Point3D&) const = default;

  // Equal within 1e-10 in each coordinate.
  bool IsEqual(const Point3D& other) const {
    constexpr double kTolerance = 1e-10;
    return std::abs(x - other.x) < kTolerance && std::abs(y - other.y) < kTolerance &&
           std::abs(z - other.z) < kTolerance;
  }

  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  double Length() const { return std::sqrt(x * x + y * y + z * z); }

  // Scales to length 1. The vector must not be zero.
  void Normalize() {
    const double length = Length();
    x /= length;
    y /= length;
    z /= length;
  }
};

inline constexpr Point3D kXAxis{1.0, 0.0, 0.0};
inline constexpr Point3D kYAxis{0.0, 1.0, 0.0};
inline constexpr Point3D kZAxis{0.0, 0.0, 1.0};

constexpr Point3D operator+(const Point3D& a, const Point3D& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Point3D operator-(const Point3D& a, const Point3D& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Point3D operator*(const Point3D& vector, double factor) {
  return {vector.x * factor, vector.y * factor, vector.z * factor};
}

constexpr double DotProduct(const Point3D& a, const Point3D& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Point3D CrossProduct(const Point3D& a, const Point3D& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The point at a distance and an angle from `center`, at the same height.
inline Point3D PolarPoint(const Point3D& center, double radius, double angle) {
  return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), center.z};
}

// A box along the axes. A new one is empty: it lies inside out until it has grown by a point.
struct Box3D {
  static constexpr double kUnset = 1e20;

  Point3D min{kUnset, kUnset, kUnset};
  Point3D max{-kUnset, -kUnset, -kUnset};

  bool operator==(const Box3D&) const = default;

  bool IsValid() const {
    return min.x != kUnset && min.y != kUnset && min.z != kUnset &&  //
           max.x != -kUnset && max.y != -kUnset && max.z != -kUnset;
  }

  // Bounds included, after widening by `slack` on every side.
  bool Contains(const Point3D& point, double slack) const {
    return point.x >= min.x - slack && point.x <= max.x + slack &&  //
           point.y >= min.y - slack && point.y <= max.y + slack &&  //
           point.z >= min.z - slack && point.z <= max.z + slack;
  }
};

inline void GrowBox3D(Box3D& box, const Point3D& point) {
  box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y),
             std::min(box.min.z, point.z)};
  box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y),
             std::max(box.max.z, point.z)};
}

// Grows `box` to hold `other`, unless that is empty.
inline void GrowBox3D(Box3D& box, const Box3D& other) {
  if (!other.IsValid()) return;
  GrowBox3D(box, other.min);
  GrowBox3D(box, other.max);
}

// The same direction as an angle of modest size. The sine of an enormous one takes a hundred times
// as long.
inline double TameAngle(double angle, double fullTurn = 360.0) {
  constexpr double kEnormous = 1e6;
  return std::abs(angle) < kEnormous ? angle : std::fmod(angle, fullTurn);
}

}  // namespace korvo
