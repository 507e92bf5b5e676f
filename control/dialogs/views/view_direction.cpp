/*
 * Converts a viewing direction to and from angles, reads one from a point in the compass or axes
 * picture, and projects the unit axes for a tripod. The functions are pure and keep no state.
 * Components that come from a picture pass through a shared limit below 1000, and tiny rounding
 * remainders become exact zeros.
 */
#include "control/dialogs/views/view_direction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvo {
namespace {

constexpr double kCompassUnitsPerPixel = 50.0;
constexpr int kAxisTolerance = 1;
constexpr int kDiagonalTolerance = 3;

double WithoutNoise(double value) {
  // The cosine of 90 degrees comes out near 6e-17, for example, and would otherwise count as a
  // non-zero component.
  return std::abs(value) < 1e-10 ? 0.0 : value;
}

double WithinDragRange(double value) {
  return std::abs(value) >= 1000.0 ? std::copysign(999.0, value) : WithoutNoise(value);
}

}  // namespace

ViewAngles AnglesFromDirection(const Point3D& direction) {
  const double inPlane = std::hypot(direction.x, direction.y);
  // Straight up or down there is no angle from the x axis, and the division below would be by
  // zero.
  if (inPlane == 0.0) return {.fromXYPlane = direction.z < 0.0 ? -90.0 : 90.0};
  const double fromXAxis = std::acos(direction.x / inPlane) * kRadiansToDegrees;
  const double fromXYPlane = std::atan2(direction.z, inPlane) * kRadiansToDegrees;
  // acos gives only 0 to 180 degrees, so the sign of y picks the half: (0, -1, 0) gives -90.
  return {direction.y < 0.0 ? -fromXAxis : fromXAxis, fromXYPlane};
}

Point3D DirectionFromAngles(const ViewAngles& angles, double length) {
  const double theta = angles.fromXAxis * kDegreesToRadians;
  const double phi = angles.fromXYPlane * kDegreesToRadians;
  const double inPlane = std::cos(phi) * length;
  const Point3D direction{WithoutNoise(std::cos(theta) * inPlane),
                          WithoutNoise(std::sin(theta) * inPlane),
                          WithoutNoise(std::sin(phi) * length)};
  return direction == Point3D{} ? kZAxis : direction;
}

Point3D DirectionInCompass(Point offset) {
  // An offset of (10, 0) gives (500, 0, 500); (30, 0) lies beyond the horizon and gives (999, 0,
  // -500).
  const double aboveHorizon = kCompassHorizonRadius - std::hypot(offset.x, offset.y);
  return {WithinDragRange(kCompassUnitsPerPixel * offset.x),
          WithinDragRange(kCompassUnitsPerPixel * offset.y),
          WithinDragRange(kCompassUnitsPerPixel * aboveHorizon)};
}

Point3D DragInAxesPicture(Point3D direction, Point offset) {
  const int across = std::abs(offset.x);
  const int up = std::abs(offset.y);
  // Within a pixel of an axis only that component changes: (12, 1) sets x to 240. A point near
  // none of the axes changes nothing.
  if (up <= kAxisTolerance) {
    direction.x = WithinDragRange(kAxesUnitsPerPixel * offset.x);
  } else if (across <= kAxisTolerance) {
    direction.y = WithinDragRange(kAxesUnitsPerPixel * offset.y);
  } else if (std::abs(across - up) <= kDiagonalTolerance) {
    // The z axis points to the lower left.
    constexpr int kCorner = 50;
    const bool towardsUpperRight =
        std::hypot(kCorner - offset.x, kCorner - offset.y) < std::hypot(kCorner, kCorner);
    // For (-10, -10) this is 20 * 1.414 * 10, about 283.
    const double z = std::min(kAxesUnitsPerPixel * std::numbers::sqrt2 * across, 999.0);
    direction.z = towardsUpperRight ? -z : z;
  }
  return direction;
}

Tripod TripodSeenFrom(const Point3D& direction) {
  const double inPlane = std::hypot(direction.x, direction.y);
  if (inPlane == 0.0) return {.x = {1.0, 0.0}, .y = {0.0, 1.0}, .z = {}};
  const double length = std::hypot(inPlane, direction.z);
  const double cosTheta = direction.x / inPlane;
  const double sinTheta = direction.y / inPlane;
  const double sinPhi = direction.z / length;
  // From (0, -1, 0), x points right at (1, 0), y shrinks to the centre and z points up at (0, 1).
  return {.x = {-sinTheta, -sinPhi * cosTheta},
          .y = {cosTheta, -sinPhi * sinTheta},
          .z = {0.0, inPlane / length}};
}

}  // namespace korvo
