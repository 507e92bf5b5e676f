/*
 * Draws circles and clouds and tests whether a mouse position picks their outline or a grip.
 * Radius and grips are not stored but worked out from centre and rim point at each call, so
 * drawing and picking agree after either moves.
 */
#include "redline/circles.h"

#include <cstdlib>

#include "redline/figures.h"

namespace korvo {
namespace {

constexpr int kReach = 4;

}  // namespace

int CRedlineRound::Radius() const {
  return PixelDistance(Center(), Rim());
}

bool CRedlineRound::IsNearRing(Point point, int radius) const {
  return std::abs(radius - PixelDistance(Center(), point)) < kReach;
}

// The absolute value of `along` covers the grips at both ends of an axis: with radius 50, offsets
// of 46 to 54 and -54 to -46 pass.
bool CRedlineRound::IsOnAxisGrip(int along, int across) const {
  return std::abs(std::abs(along) - Radius()) <= kReach && std::abs(across) <= kReach;
}

void CRedlineCircle::Paint(CDC& dc, ColorRef color) const {
  const auto [x, y] = Center();
  const int radius = Radius();
  const ScopedPen pen(dc, {color});
  DrawCircle(dc, Center(), radius, Rim());
  DrawGrips(dc, {{x - radius, y}, {x + radius, y}, {x, y - radius}, {x, y + radius}});
}

bool CRedlineCircle::HitGrip(Point point) {
  const int dx = point.x - Center().x;
  const int dy = point.y - Center().y;
  return IsOnAxisGrip(dx, dy) || IsOnAxisGrip(dy, dx);
}

void CRedlineCloud::Paint(CDC& dc, ColorRef color) const {
  const auto [x, y] = Center();
  const ScopedPen pen(dc, {color});
  DrawCloud(dc, Center(), Rim());
  DrawGrips(dc, {{x - Radius(), y}, {x + Radius(), y}});
}

bool CRedlineCloud::IsHit(Point point) const {
  const int radius = Radius();
  return IsNearRing(point, radius) ||
         IsNearRing(point, radius + CloudScallopHeight(Center(), radius));
}

// While the rim point lies level with the centre, the scallops beside the grips serve as well.
bool CRedlineCloud::HitGrip(Point point) {
  // The second test ignores point.x: it asks how level the rim point is and how near its height
  // the mouse is.
  return IsOnAxisGrip(point.x - Center().x, point.y - Center().y) ||
         IsOnAxisGrip(Rim().x - Center().x, point.y - Rim().y);
}

}  // namespace korvo
