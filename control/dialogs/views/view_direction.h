#pragma once

#include "platform/dc.h"
#include "platform/point3d.h"

// The ways in which the View Point dialog gives a direction from the target towards the eye.
namespace korvo {

// In degrees.
struct ViewAngles {
  double fromXAxis = 0.0;
  double fromXYPlane = 0.0;
};

ViewAngles AnglesFromDirection(const Point3D& direction);
// Never zero: for a length of 0 it looks straight down.
Point3D DirectionFromAngles(const ViewAngles& angles, double length);

// The pictures' offsets are pixels from their centre, with y upwards.
inline constexpr int kCompassHorizonRadius = 20;
inline constexpr double kAxesUnitsPerPixel = 20.0;

// The centre looks straight down; from beyond the horizon the drawing is seen from below.
Point3D DirectionInCompass(Point offset);
// Sets the component on whose axis the point lies, if there is one.
Point3D DragInAxesPicture(Point3D direction, Point offset);

// Where the tips of the three unit axes appear from the direction, with y upwards.
struct Tripod {
  Point2D x;
  Point2D y;
  Point2D z;
};

Tripod TripodSeenFrom(const Point3D& direction);

}  // namespace korvo
