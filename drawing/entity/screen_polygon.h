#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/dc.h"
#include "platform/point3d.h"

namespace korvo {

class CViewport;

// A quadrilateral of screen points as a closed run of pixels. What lies far outside the viewport is
// cut off, for at a deep zoom the corners would overflow the device's range.
class CScreenPolygon {
 public:
  // A cut along one edge adds at most half as many corners again, and the first is repeated.
  static constexpr std::size_t kMostCorners = 20;

  CScreenPolygon(const CViewport& viewport, const std::array<Point3D, 4>& outline);

  // None when nothing of it is in view.
  std::span<const Point> Corners() const { return {corners_.data(), count_}; }
  Rect Bounds() const;

 private:
  std::array<Point, kMostCorners> corners_;
  std::size_t count_ = 0;
};

}  // namespace korvo
