#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "platform/point3d.h"

namespace korvo {

// A ball that holds something.
struct Reach {
  Point3D center;
  double radius = 0.0;
};

// A ball around `items`, each of which `reachOf` turns into a ball. None without items, or when
// one of them is not finite.
template <typename Items, typename ReachOf>
std::optional<Reach> ReachAround(const Items& items, ReachOf reachOf) {
  Box3D centers;
  for (const auto& item : items) {
    GrowBox3D(centers, reachOf(item).center);
  }
  if (!centers.IsValid()) return std::nullopt;

  Reach whole{(centers.min + centers.max) * 0.5};
  for (const auto& item : items) {
    const Reach part = reachOf(item);
    const double distance = (part.center - whole.center).Length() + part.radius;
    if (!std::isfinite(distance)) return std::nullopt;
    whole.radius = std::max(whole.radius, distance);
  }
  return whole;
}

inline std::optional<Reach> ReachAround(std::span<const Point3D> points) {
  return ReachAround(points, [](const Point3D& point) { return Reach{point}; });
}

}  // namespace korvo
