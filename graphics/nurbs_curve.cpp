#include "graphics/nurbs_curve.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace korvo {
namespace {

constexpr int kHighestDegree = 31;
constexpr std::size_t kCubic = 3;
constexpr std::size_t kWindowPoints = 6;

// A file writes a tangent that it leaves free as the zero vector.
std::optional<Point3D> GivenTangent(const Point3D& tangent) {
  return tangent == Point3D{} ? std::nullopt : std::optional(tangent);
}

// The derivatives, at each of a few points, of the cubic spline through them that has their
// distances for its parameter. An end without a tangent has no curvature.
std::array<Point3D, kWindowPoints> Derivatives(std::span<const Point3D> points,
                                               const std::optional<Point3D>& start,
                                               const std::optional<Point3D>& end) {
  // A tridiagonal system. Elimination leaves row i as D[i] + above[i] D[i + 1] = result[i].
  std::array<double, kWindowPoints> above{};
  std::array<Point3D, kWindowPoints> result{};
  const auto length = [&](std::size_t i) { return (points[i + 1] - points[i]).Length(); };
  const auto slope = [&](std::size_t i) { return (points[i + 1] - points[i]) * (1.0 / length(i)); };
  const std::size_t last = points.size() - 1;

  above[0] = start ? 0.0 : 0.5;
  result[0] = start.value_or(slope(0) * 1.5);
  for (std::size_t i = 1; i < last; ++i) {
    const double before = length(i - 1);
    const double after = length(i);
    const double pivot = 2.0 * (before + after) - after * above[i - 1];
    const Point3D sum = (slope(i - 1) * after + slope(i) * before) * 3.0;
    above[i] = before / pivot;
    result[i] = (sum - result[i - 1] * after) * (1.0 / pivot);
  }
  result[last] =
      end.value_or((slope(last - 1) * 3.0 - result[last - 1]) * (1.0 / (2.0 - above[last - 1])));
  for (std::size_t i = last; i-- > 0;) {
    result[i] = result[i] - result[i + 1] * above[i];
  }
  return result;
}

}  // namespace

CNurbsCurve::CNurbsCurve(std::size_t degree, std::vector<double> knots,
                         std::vector<SplineControlPoint> points)
    : degree_(degree),
      knots_(std::move(knots)),
      points_(std::move(points)),
      rational_(std::ranges::any_of(points_, [](const auto& point) { return point.weight != 1; })) {
}

std::optional<CNurbsCurve> CNurbsCurve::FromRecord(const SplineRecord& record) {
  std::optional<CNurbsCurve> curve = FromControlPoints(record);
  return curve ? std::move(curve) : FromFitPoints(record);
}

std::optional<CNurbsCurve> CNurbsCurve::FromControlPoints(const SplineRecord& record) {
  if (record.degree < 1 || record.degree > kHighestDegree) return std::nullopt;
  const auto degree = static_cast<std::size_t>(record.degree);
  const std::size_t count = record.controlPoints.size();
  if (count <= degree || record.knots.size() != count + degree + 1) return std::nullopt;
  const auto outOfOrder = [](double knot, double next) { return !(knot <= next); };
  if (std::ranges::adjacent_find(record.knots, outOfOrder) != record.knots.end()) {
    return std::nullopt;
  }
  return CNurbsCurve(degree, record.knots, record.controlPoints);
}

// Each span is cut from the spline through a window of the next few points, which starts in the
// direction the span before ended. It is kept in Bezier form: its knots are threefold.
std::optional<CNurbsCurve> CNurbsCurve::FromFitPoints(const SplineRecord& record) {
  std::vector<Point3D> fit = record.fitPoints;
  fit.erase(std::unique(fit.begin(), fit.end()), fit.end());
  if (fit.size() < 2) return std::nullopt;

  std::vector<double> knots(kCubic + 1, 0.0);
  std::vector<SplineControlPoint> points{{fit.front()}};
  knots.reserve(kCubic * fit.size() + 2);
  points.reserve(kCubic * fit.size());
  std::optional<Point3D> derivative = GivenTangent(record.startTangent);
  for (std::size_t i = 0; i + 1 < fit.size(); ++i) {
    const auto window = std::span(fit).subspan(i, std::min(kWindowPoints, fit.size() - i));
    const auto derivatives = Derivatives(window, derivative, GivenTangent(record.endTangent));
    const double third = (fit[i + 1] - fit[i]).Length() / 3.0;
    points.push_back({fit[i] + derivatives[0] * third});
    points.push_back({fit[i + 1] - derivatives[1] * third});
    points.push_back({fit[i + 1]});
    knots.insert(knots.end(), kCubic, static_cast<double>(i + 1));
    derivative = derivatives[1];
  }
  knots.push_back(knots.back());
  return CNurbsCurve(kCubic, std::move(knots), std::move(points));
}

bool CNurbsCurve::IsEmptySpan(std::size_t span) const {
  return knots_[span + degree_] == knots_[span + degree_ + 1];
}

// De Boor's algorithm, on weighted points.
Point3D CNurbsCurve::PointAt(std::size_t span, double fraction) const {
  const auto knots = std::span(knots_).subspan(span);
  const double parameter = std::lerp(knots[degree_], knots[degree_ + 1], fraction);

  std::array<SplineControlPoint, kHighestDegree + 1> blend;
  for (std::size_t i = 0; i <= degree_; ++i) {
    const SplineControlPoint& point = points_[span + i];
    blend[i] = {point.location * point.weight, point.weight};
  }
  for (std::size_t level = 1; level <= degree_; ++level) {
    for (std::size_t i = degree_; i >= level; --i) {
      const double share = (parameter - knots[i]) / (knots[i + degree_ + 1 - level] - knots[i]);
      blend[i] = {blend[i - 1].location * (1.0 - share) + blend[i].location * share,
                  blend[i - 1].weight * (1.0 - share) + blend[i].weight * share};
    }
  }
  return blend[degree_].location * (1.0 / blend[degree_].weight);
}

// Positive weights keep a curve within the hull of its control points.
std::optional<Reach> CNurbsCurve::Bounds() const {
  if (!std::ranges::all_of(points_, [](const auto& point) { return point.weight > 0.0; })) {
    return std::nullopt;
  }
  return ReachAround(points_, [](const auto& point) { return Reach{point.location}; });
}

}  // namespace korvo
