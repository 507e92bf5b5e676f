#pragma once

#include "platform/point3d.h"

namespace korvo {

// The axes of an object coordinate system, in world coordinates.
struct OcsMatrix {
  Point3D xAxis = kXAxis;
  Point3D yAxis = kYAxis;
  Point3D zAxis = kZAxis;  // the extrusion as it was given, of any length

  Point3D ToWorld(const Point3D& point) const {
    return xAxis * point.x + yAxis * point.y + zAxis * point.z;
  }

  Point3D ToObject(const Point3D& point) const {
    return {DotProduct(point, xAxis), DotProduct(point, yAxis),
            DotProduct(point, zAxis) / DotProduct(zAxis, zAxis)};
  }
};

// The arbitrary-axis rule. An extrusion without a direction gives the world's axes.
inline OcsMatrix BuildOcsMatrix(const Point3D& extrusion) {
  if (!std::isnormal(extrusion.Length())) return {};
  constexpr double kNearPole = 1.0 / 64.0;
  const bool nearPole = std::abs(extrusion.x) < kNearPole && std::abs(extrusion.y) < kNearPole;
  OcsMatrix ocs{.xAxis = CrossProduct(nearPole ? kYAxis : kZAxis, extrusion), .zAxis = extrusion};
  ocs.xAxis.Normalize();
  ocs.yAxis = CrossProduct(extrusion, ocs.xAxis);
  ocs.yAxis.Normalize();
  return ocs;
}

}  // namespace korvo
