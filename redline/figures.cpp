/*
 * Works out markup figures in floating point, truncates them to pixels and hands them to the
 * surface; the last functions test what the mouse is near. Every curve goes through DrawArc, which
 * counts on GDI running counterclockwise on the screen from start to end. The order of the two
 * ends therefore decides the side on which a curve bulges. Nothing is kept between calls.
 */
#include "redline/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/point3d.h"

namespace korvo {
namespace {

constexpr int kCloudScallops = 10;
constexpr double kCloudStepDegrees = 360.0 / kCloudScallops;
// A hair over one degree. Scallops end on truncated pixels, so the difference can show.
constexpr double kCloudDegree = 0.017453292520882225;

Point Truncated(double x, double y) {
  return {TruncateToPixel(x), TruncateToPixel(y)};
}

double SquaredDistance(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  return dx * dx + dy * dy;
}

// GDI may spend time and memory on every pixel of an ellipse, seen or not, so arcs larger than any
// page are left out.
void DrawArc(CDC& dc, Point2D center, double radius, Point start, Point end) {
  constexpr double kMaxRadius = 1 << 16;
  if (radius > kMaxRadius) return;
  const Point low = Truncated(center.x - radius, center.y - radius);
  const Point high = Truncated(center.x + radius, center.y + radius);
  dc.Arc({low.x, low.y, high.x, high.y}, start, end);
}

// The half circle over the chord between two neighbouring points of a cloud.
void DrawCloudScallop(CDC& dc, Point from, Point2D to) {
  // Never returns zero, so the slope below has no division by zero. It lies between 0 and a
  // quarter turn; the signs of dx and dy then pick the quadrant.
  const auto wholePixels = [](double length) {
    constexpr double kAlmostZero = 1e-30;
    return std::max(std::abs(std::trunc(length)), kAlmostZero);
  };
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double slope = std::atan(wholePixels(dy) / wholePixels(dx));
  const double radius = 0.5 * std::sqrt(dx * dx + dy * dy);
  const Point2D center{from.x + (dx >= 0 ? radius : -radius) * std::cos(slope),
                       from.y + (dy > 0 ? radius : -radius) * std::sin(slope)};
  // The cloud's points run clockwise from the left, so the arc goes back from `to` to `from` to
  // take the outer half.
  DrawArc(dc, center, radius, Truncated(to.x, to.y), from);
}

double Direction(Point from, Point to) {
  // An upright line would divide by zero below. The arctangent covers only directions to the
  // right, hence the half turn for those to the left.
  if (from.x == to.x) return to.y > from.y ? kQuarterTurn : -kQuarterTurn;
  const double slope = std::atan(static_cast<double>(to.y - from.y) / (to.x - from.x));
  return from.x > to.x ? slope + kHalfTurn : slope;
}

}  // namespace

void DrawSegment(CDC& dc, Point from, Point to) {
  dc.MoveTo(from);
  dc.LineTo(to);
}

void DrawOutline(CDC& dc, Point corner, Point opposite) {
  dc.MoveTo(corner);
  dc.LineTo({corner.x, opposite.y});
  dc.LineTo(opposite);
  dc.LineTo({opposite.x, corner.y});
  dc.LineTo(corner);
}

void DrawCircle(CDC& dc, Point center, int radius, Point rim) {
  // With equal start and end points GDI draws the whole ellipse.
  DrawArc(dc, {static_cast<double>(center.x), static_cast<double>(center.y)}, radius, rim, rim);
}

void DrawCloud(CDC& dc, Point center, Point rim) {
  const double radius = std::sqrt(SquaredDistance(center, rim));
  Point from = Truncated(center.x - radius, center.y);
  for (int step = 1; step <= kCloudScallops; ++step) {
    const double angle = step * kCloudStepDegrees * kCloudDegree;
    const Point2D to{center.x - radius * std::cos(angle), center.y - radius * std::sin(angle)};
    DrawCloudScallop(dc, from, to);
    from = Truncated(to.x, to.y);
  }
}

int CloudScallopHeight(Point center, int radius) {
  constexpr double kStep = kCloudStepDegrees * kCloudDegree;
  const Point first{center.x - radius, center.y};
  const Point second =
      Truncated(center.x - radius * std::cos(kStep), center.y - radius * std::sin(kStep));
  // Half the first chord, which is its half circle's radius. For centre (200, 200) and radius 100
  // the points are (100, 200) and (119, 141), the chord is 61.98 and the result 30.
  return TruncateToPixel(0.5 * std::sqrt(SquaredDistance(first, second)));
}

void DrawScallop(CDC& dc, Point from, Point to) {
  // Without a chord the bulge is zero and the radius would be 0 / 0.
  if (from == to) return;
  const double halfChord = std::sqrt(SquaredDistance(from, to)) / 2;
  const double bulge = 2 * halfChord / 3;
  // The circle through both ends and the top of the bulge. A chord of 60 has a half chord of 30, a
  // bulge of 20 and a radius of 1300 / 40 = 32.5, so its centre lies 12.5 off the chord.
  const double radius = (halfChord * halfChord + bulge * bulge) / (2 * bulge);
  const double direction = Direction(to, from);
  const Point2D center{(from.x + to.x) / 2.0 - std::sin(direction) * (radius - bulge),
                       (from.y + to.y) / 2.0 + std::cos(direction) * (radius - bulge)};
  DrawArc(dc, center, radius, from, to);
}

// Its sizes are the screen's pixels.
void DrawArrowhead(CDC& dc, Point tip, Point shaftEnd, ColorRef fill) {
  const double dots = dc.DotsPerPixel();
  const double shortestShaft = 26.0 * dots;
  const double length = 24.0 * dots;
  const double halfWidth = 4.0 * dots;

  const double shaft = std::sqrt(SquaredDistance(shaftEnd, tip));
  if (shaft < shortestShaft) return;
  // A unit vector towards the tip. At one dot per pixel, a shaft from (0, 50) to (100, 50) gives
  // the base (76, 50) and the corners (76, 46) and (76, 54).
  const Point2D along{(tip.x - shaftEnd.x) / shaft, (tip.y - shaftEnd.y) / shaft};
  const Point2D base{tip.x - length * along.x, tip.y - length * along.y};
  const Point left = Truncated(base.x + halfWidth * along.y, base.y - halfWidth * along.x);
  const Point right = Truncated(base.x - halfWidth * along.y, base.y + halfWidth * along.x);
  const Point corners[] = {right, tip, left, left, right};
  dc.Polygon(corners, fill, nullptr);
}

int PixelDistance(Point from, Point to) {
  // The half keeps a whole distance from falling one short through rounding, yet rounds nothing
  // up: a squared distance of 35 still gives 5.
  return TruncateToPixel(std::sqrt(SquaredDistance(from, to) + 0.5));
}

// Within 2 pixels of a level or upright segment, and 2.83 of a diagonal one. A segment without
// length has the reach of a level one all round.
bool IsNearSegment(Point point, Point from, Point to) {
  constexpr double kReach = 2.0;
  if (from == to) return SquaredDistance(from, point) < kReach * kReach;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double squaredLength = dx * dx + dy * dy;
  const double t = ((point.x - from.x) * dx + (point.y - from.y) * dy) / squaredLength;
  if (t < 0 || t > 1) return false;
  const double ex = from.x + t * dx - point.x;
  const double ey = from.y + t * dy - point.y;
  const double span = std::abs(dx) + std::abs(dy);
  // The reach grows with the slant. For dx 30 and dy 40 the limit is 4 * 4900 / 2500 = 7.84, or
  // 2.8 pixels.
  return ex * ex + ey * ey < kReach * kReach * span * span / squaredLength;
}

bool IsNearGrip(Point point, Point grip) {
  constexpr int kReach = 5;
  return std::abs(point.x - grip.x) <= kReach && std::abs(point.y - grip.y) <= kReach;
}

}  // namespace korvo
