/*
 * Draws a leader as thick segments along its points, with a filled arrowhead at the first one. The
 * constructor works out the arrow size and the reach once from the record. Draw sets the colour
 * before any geometry and needs at least two points, as the arrowhead takes its direction from the
 * first pair.
 */
#include "graphics/leader_entity.h"

#include <utility>

namespace korvo {
namespace {

constexpr double kDefaultArrowSize = 0.18;

}  // namespace

CLeaderEntity::CLeaderEntity(std::unique_ptr<LeaderRecord> record, bool textAbove,
                             std::optional<double> arrowSize)
    : CEntity(std::move(record)),
      textAbove_(textAbove),
      arrowSize_(arrowSize.value_or(kDefaultArrowSize)) {
  const auto& leader = Body<LeaderRecord>();
  const double margin = 2.0 * std::abs(arrowSize_) + std::abs(leader.textWidth);
  reach_ = ReachAround(leader.points, [margin](const Point3D& point) {
    return Reach{point, margin};
  });
}

void CLeaderEntity::Draw() {
  const auto& leader = Body<LeaderRecord>();
  const std::vector<Point3D>& points = leader.points;
  if (points.size() < 2) return;

  ResolveColor();
  for (std::size_t i = 1; i < points.size() && Spend(); ++i) {
    DrawThickSegment(points[i - 1], points[i]);
  }
  if (textAbove_) {
    const double run = leader.hooklineDirection != 0 ? leader.textWidth : -leader.textWidth;
    DrawThickSegment(points.back() + kXAxis * run, points.back());
  }
  DrawArrowhead(points[0], points[1]);
}

void CLeaderEntity::DrawArrowhead(const Point3D& tip, const Point3D& next) {
  Point3D forward{tip.x - next.x, tip.y - next.y};
  if (forward == Point3D{}) return;
  forward.Normalize();
  const Point3D base = tip - forward * arrowSize_;
  // At the default size of 0.18 the half width is 0.03, so the head is a third as wide as it is
  // long.
  const Point3D halfWidth = Point3D{forward.y, -forward.x} * (arrowSize_ / 6.0);
  DrawFilledQuad(base + halfWidth, tip, base - halfWidth, base - halfWidth);
}

}  // namespace korvo
