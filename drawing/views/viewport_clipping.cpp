/*
 * Works out how much of a line, a box or an elliptical arc can show in a rectangle. Lines are cut
 * in place against the viewport's clip rectangle, and boxes are tested against it by a bound that
 * errs towards keeping them. For arcs, CEllipseCuts solves for the crossings with each border line
 * and turns the angles into fractions of the sweep. It returns them sorted in its own array, which
 * the next call to AtEdgesOf overwrites.
 */
#include "drawing/views/viewport_clipping.h"

#include <algorithm>
#include <cmath>

#include "drawing/views/viewport.h"

namespace korvo {
namespace {

enum Side { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

// Zooming to the extents puts lines exactly on the edges, and rounding must not lose them.
constexpr double kEdgeTolerance = 1e-6;

int OutCode(const Point3D& point, const Box2D& rect) {
  int code = 0;
  if (point.x < rect.min.x - kEdgeTolerance) {
    code |= kLeft;
  } else if (point.x > rect.max.x + kEdgeTolerance) {
    code |= kRight;
  }
  if (point.y < rect.min.y - kEdgeTolerance) {
    code |= kBelow;
  } else if (point.y > rect.max.y + kEdgeTolerance) {
    code |= kAbove;
  }
  return code;
}

// Where the line through `a` and `b` meets one of the edges that `code` names.
Point2D MeetEdge(const Point3D& a, const Point3D& b, int code, const Box2D& rect) {
  // The caller has ruled out a side shared by both ends, so the divisor is not zero. With a
  // rectangle from 0 to 10, the line from (-10, -15) to (10, 5) is cut first at x = 0, giving (0,
  // -5), and on the next pass at y = 0, giving (5, 0).
  if ((code & (kLeft | kRight)) != 0) {
    const double x = (code & kLeft) != 0 ? rect.min.x : rect.max.x;
    return {x, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x)};
  }
  const double y = (code & kBelow) != 0 ? rect.min.y : rect.max.y;
  return {a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y};
}

}  // namespace

// Cohen and Sutherland's method.
bool CViewport::ClipOutsideLine(Point3D& from, Point3D& to) const {
  // Each end is cut twice at most, unless rounding keeps pushing it out again.
  constexpr int kMaxCuts = 8;
  for (int cuts = 0; cuts <= kMaxCuts; ++cuts) {
    const int fromCode = OutCode(from, clipRect_);
    const int toCode = OutCode(to, clipRect_);
    // A NaN coordinate fails the comparisons in OutCode and would pass for inside, so this test
    // must come before the one that accepts the line.
    if ((fromCode & toCode) != 0 || !std::isfinite(from.x + from.y + to.x + to.y)) return true;
    if ((fromCode | toCode) == 0) return false;

    const Point2D cut = MeetEdge(from, to, fromCode != 0 ? fromCode : toCode, clipRect_);
    Point3D& end = fromCode != 0 ? from : to;
    end = {cut.x, cut.y, end.z};
  }
  return true;
}

bool CViewport::IsSurelyOutside(const Box3D& box) const {
  constexpr double kMargin = 2.0;  // pixels
  if (view.perspective) return false;
  const Point3D center = TransformPoint((box.min + box.max) * 0.5, toScreen_);
  const Point3D half = (box.max - box.min) * 0.5;
  // The farthest that a corner can lie from the center along a screen axis: halves of 3 and 4 with
  // factors 0.6 and -0.8 reach 1.8 + 3.2 = 5, plus the margin.
  const auto reach = [&](int axis) {
    return std::abs(half.x * toScreen_[0][axis]) + std::abs(half.y * toScreen_[1][axis]) +
           std::abs(half.z * toScreen_[2][axis]) + kMargin;
  };
  return center.x + reach(0) < clipRect_.min.x || center.x - reach(0) > clipRect_.max.x ||
         center.y + reach(1) < clipRect_.min.y || center.y - reach(1) > clipRect_.max.y;
}

std::span<const double> CEllipseCuts::AtEdgesOf(const Box2D& view, const Point3D& shift) {
  cuts_[0] = 0.0;
  cuts_[1] = 1.0;
  count_ = 2;
  const Point3D low{view.min.x, view.min.y};
  const Point3D high{view.max.x, view.max.y};
  const bool isRaised = shift.x != 0.0 || shift.y != 0.0;
  for (const Point3D& corner : {low, high}) {
    AddCrossings(kXAxis, corner);
    AddCrossings(kYAxis, corner);
    if (!isRaised) continue;
    AddCrossings(kXAxis, corner - shift);
    AddCrossings(kYAxis, corner - shift);
  }
  if (isRaised) {
    for (const Point3D& corner : {low, high, Point3D{low.x, high.y}, Point3D{high.x, low.y}}) {
      AddCrossings({-shift.y, shift.x}, corner);
    }
  }
  const auto cuts = std::span(cuts_).first(count_);
  std::ranges::sort(cuts);
  return cuts;
}

void CEllipseCuts::AddCrossings(const Point3D& normal, const Point3D& through) {
  const auto along = [&](const Point3D& vector) {
    return normal.x * vector.x + normal.y * vector.y;
  };
  const double alongMajor = along(ellipse_.major);
  const double alongMinor = along(ellipse_.minor);
  const double offset = along(through - ellipse_.center);
  const double amplitude = std::hypot(alongMajor, alongMinor);
  // Negated so that NaN leaves here too, before the division and the arc cosine.
  if (!(std::abs(offset) <= amplitude && amplitude > 0.0)) return;
  // Along the normal the ellipse moves as amplitude * cos(t - phase), so it meets the line at
  // phase plus and minus the spread. A tangent gives the same angle twice.
  const double phase = std::atan2(alongMinor, alongMajor);
  const double spread = std::acos(offset / amplitude);
  for (const double angle : {phase + spread, phase - spread}) {
    AddTurns(angle);
  }
}

void CEllipseCuts::AddTurns(double angle) {
  double turned = std::fmod(angle - start_, kFullTurn);
  // In degrees, a start of 90 and an angle of 60 give -30, hence 330. A sweep of 450 passes that
  // once, but an angle of 120 twice, at 30 and 390.
  if (turned < 0.0) turned += kFullTurn;
  for (; turned < sweep_ && count_ < kMostCuts; turned += kFullTurn) {
    cuts_[count_++] = turned / sweep_;
  }
}

}  // namespace korvo
