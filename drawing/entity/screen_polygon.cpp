/*
 * Fits a quadrilateral of screen points into the range of device pixels. The constructor measures
 * the four corners against each viewport edge, gives up when all lie clearly beyond one, and cuts
 * only where a corner is far out, handing the outline from one cut to the next. What remains is
 * closed and converted to pixels. Until then the polygon stays empty, which callers must rule out
 * before asking for its bounds.
 */
#include "drawing/entity/screen_polygon.h"

#include <algorithm>

#include "drawing/views/viewport.h"

namespace korvo {
namespace {

// In pixels around the viewport: beyond the first nothing shows, within the second nothing is cut.
constexpr double kRoundingMargin = 2.0;
constexpr double kUncutMargin = 256.0;

// One edge of the viewport.
struct Border {
  double Point3D::*axis;
  double position;
  double outwards;  // 1 or -1

  // Positive is outside: with the left edge at 0, x = -300 gives (-300 - 0) * -1 = 300.
  double Beyond(const Point3D& point) const { return (point.*axis - position) * outwards; }
};

struct Outline {
  std::array<Point3D, CScreenPolygon::kMostCorners> points;
  std::size_t count = 0;

  void Add(const Point3D& point) { points[count++] = point; }
};

// A step of the Sutherland-Hodgman algorithm.
Outline CutAt(const Border& border, const Outline& outline) {
  Outline kept;
  for (std::size_t i = 0; i < outline.count; ++i) {
    const Point3D& from = outline.points[i];
    const Point3D& to = outline.points[(i + 1) % outline.count];
    const double fromExcess = border.Beyond(from) - kUncutMargin;
    const double toExcess = border.Beyond(to) - kUncutMargin;
    if (fromExcess <= 0.0) kept.Add(from);
    if ((fromExcess <= 0.0) != (toExcess <= 0.0)) {
      // Just one end has an excess above zero, so the divisor cannot be zero: excesses of -100 and
      // 300 cross a quarter of the way along.
      Point3D crossing = from + (to - from) * (fromExcess / (fromExcess - toExcess));
      crossing.*border.axis = border.position + kUncutMargin * border.outwards;
      kept.Add(crossing);
    }
  }
  return kept;
}

}  // namespace

CScreenPolygon::CScreenPolygon(const CViewport& viewport, const std::array<Point3D, 4>& outline) {
  const Box2D& rect = viewport.ClipRect();
  const Border borders[] = {{&Point3D::x, rect.min.x, -1.0},
                            {&Point3D::x, rect.max.x, 1.0},
                            {&Point3D::y, rect.min.y, -1.0},
                            {&Point3D::y, rect.max.y, 1.0}};
  Outline cut{{outline[0], outline[1], outline[2], outline[3]}, outline.size()};
  for (const Border& border : borders) {
    const auto [nearest, farthest] =
        std::minmax({border.Beyond(outline[0]), border.Beyond(outline[1]),
                     border.Beyond(outline[2]), border.Beyond(outline[3])});
    if (nearest > kRoundingMargin) return;
    if (farthest > kUncutMargin) cut = CutAt(border, cut);
  }
  // An outline passing diagonally by a corner of the viewport lies wholly beyond no single edge,
  // yet the cuts together can leave nothing.
  if (cut.count == 0 || !std::ranges::all_of(cut.points, &Point3D::IsFinite)) return;
  cut.Add(cut.points[0]);
  for (; count_ < cut.count; ++count_) {
    corners_[count_] = viewport.ScreenToDevice(cut.points[count_]);
  }
}

// Right and bottom are the outermost corners themselves, not one past them.
Rect CScreenPolygon::Bounds() const {
  const auto [left, right] = std::ranges::minmax(Corners(), {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(Corners(), {}, &Point::y);
  return {left.x, top.y, right.x, bottom.y};
}

}  // namespace korvo
