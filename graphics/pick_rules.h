#pragma once

#include "platform/point3d.h"

// Whether a point comes near enough to a piece of geometry to pick it.
namespace korvo {

// Height plays no part, except that a segment without length takes nothing but its own point.
bool PickSegment(const Point3D& point, const Point3D& from, const Point3D& to);

bool PickCircle(const Point3D& point, const Point3D& center, double radius);

// The point must pick the circle and lie in the box of the arc.
bool PickArc(const Point3D& point, const Point3D& center, double radius, double startAngle,
             double endAngle);

}  // namespace korvo
