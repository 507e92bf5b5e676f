#include "graphics/simple_entities.h"

#include "drawing/drawing_state.h"
#include "graphics/pick_rules.h"

namespace korvo {
namespace {

// The corners that each edge joins.
struct Edge {
  std::size_t from;
  std::size_t to;
};
constexpr Edge kSolidEdges[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
constexpr Edge kFaceEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

bool IsVisible(const Face3DRecord& face, const Edge& edge) {
  return (face.invisibleEdges & (1 << edge.from)) == 0;
}

// PDMODE: a figure in the low bits, and the frames around it.
constexpr int kFigureBits = 15;
enum PointFigure { kDot = 0, kPlus = 2, kCross = 3, kTick = 4 };
constexpr int kCircleFrame = 32;
constexpr int kSquareFrame = 64;

constexpr double kDefaultMarkSize = 0.06;
constexpr double kDiagonal = 0.707106781186595;

}  // namespace

void CLineEntity::Draw() {
  const auto& line = Body<LineRecord>();
  ResolveColor();
  DrawDashedSegment(line.startPoint, line.endPoint, ResolveLinetype());
}

bool CLineEntity::HitTest(const Point3D& point) {
  const auto& line = Body<LineRecord>();
  return PickSegment(point, line.startPoint, line.endPoint);
}

std::optional<Reach> CLineEntity::OwnReach() const {
  const auto& line = Body<LineRecord>();
  const Point3D half = (line.endPoint - line.startPoint) * 0.5;
  return Reach{line.startPoint + half, half.Length()};
}

std::optional<double> CPointEntity::FixedMarkSize() const {
  const double size = State().pdSize;
  if (size < 0.0) return std::nullopt;
  return size == 0.0 ? kDefaultMarkSize : size;
}

// A negative PDSIZE gives the mark's size in percent of the viewport's height.
void CPointEntity::Draw() {
  ResolveColor();
  if (const std::optional<double> size = FixedMarkSize()) return DrawMark(*size);
  const ScopedInsertContext measuringOnlyTheLocation = MeasureOnly(Body<PointRecord>().location);
  constexpr double kPercent = 0.01;
  DrawMark(-State().pdSize * kPercent * Viewport().ScreenRect().Height() / PixelsPerUnit());
}

void CPointEntity::DrawMark(double size) {
  const Point3D& location = Body<PointRecord>().location;
  const auto stroke = [&](double fromX, double fromY, double toX, double toY) {
    DrawThickSegment(location + Point3D{fromX, fromY}, location + Point3D{toX, toY});
  };
  const int mode = State().pdMode;
  const double half = size / 2.0;
  const double slant = size * kDiagonal;
  switch (mode & kFigureBits) {
    case kDot:
      stroke(0.0, 0.0, 0.0, 0.0);
      break;
    case kPlus:
      stroke(-size, 0.0, size, 0.0);
      stroke(0.0, -size, 0.0, size);
      break;
    case kCross:
      stroke(-slant, slant, slant, -slant);
      stroke(slant, slant, -slant, -slant);
      break;
    case kTick:
      stroke(0.0, 0.0, 0.0, half);
      break;
  }
  if ((mode & kCircleFrame) != 0) DrawArc(location, half, 0.0, kFullTurn);
  if ((mode & kSquareFrame) != 0) {
    stroke(-half, half, half, half);
    stroke(half, -half, half, half);
    stroke(half, -half, -half, -half);
    stroke(-half, half, -half, -half);
  }
}

std::optional<Reach> CPointEntity::OwnReach() const {
  const std::optional<double> size = FixedMarkSize();
  if (!size) return std::nullopt;
  return Reach{Body<PointRecord>().location, *size};
}

void CCircleEntity::Draw() {
  const auto& circle = Body<CircleRecord>();
  ResolveColor();
  DrawDashedCircle(circle.center, circle.radius, ResolveLinetype());
}

bool CCircleEntity::HitTest(const Point3D& point) {
  const auto& circle = Body<CircleRecord>();
  return PickCircle(WcsToOcs(point), circle.center, circle.radius);
}

std::optional<Reach> CCircleEntity::OwnReach() const {
  const auto& circle = Body<CircleRecord>();
  return Reach{circle.center, std::abs(circle.radius)};
}

void CArcEntity::Draw() {
  const auto& arc = Body<ArcRecord>();
  ResolveColor();
  DrawDashedArc(arc.center, arc.radius, arc.startAngle * kDegreesToRadians,
                arc.endAngle * kDegreesToRadians, ResolveLinetype());
}

bool CArcEntity::HitTest(const Point3D& point) {
  const auto& arc = Body<ArcRecord>();
  return PickCircle(WcsToOcs(point), arc.center, arc.radius) && ExtentsContain(point);
}

std::optional<Reach> CArcEntity::OwnReach() const {
  const auto& arc = Body<ArcRecord>();
  return Reach{arc.center, std::abs(arc.radius)};
}

void CSolidEntity::Draw() {
  const auto& corners = Body<SolidRecord>().corners;
  ResolveColor();
  for (const Edge& edge : kSolidEdges) {
    DrawThickSegment(corners[edge.from], corners[edge.to]);
  }
  if (FillsShow()) DrawFilledQuad(corners[0], corners[1], corners[2], corners[3]);
}

bool CSolidEntity::HitTest(const Point3D& point) {
  const auto& corners = Body<SolidRecord>().corners;
  return std::ranges::any_of(kSolidEdges, [&](const Edge& edge) {
    return PickSegment(point, OcsToWcs(corners[edge.from]), OcsToWcs(corners[edge.to]));
  });
}

std::optional<Reach> CSolidEntity::OwnReach() const {
  return ReachAround(Body<SolidRecord>().corners);
}

void CFace3DEntity::Draw() {
  const auto& face = Body<Face3DRecord>();
  ResolveColor();
  for (const Edge& edge : kFaceEdges) {
    if (IsVisible(face, edge)) DrawThickSegment(face.corners[edge.from], face.corners[edge.to]);
  }
}

bool CFace3DEntity::HitTest(const Point3D& point) {
  const auto& face = Body<Face3DRecord>();
  return std::ranges::any_of(kFaceEdges, [&](const Edge& edge) {
    return IsVisible(face, edge) &&
           PickSegment(point, OcsToWcs(face.corners[edge.from]), OcsToWcs(face.corners[edge.to]));
  });
}

std::optional<Reach> CFace3DEntity::OwnReach() const {
  return ReachAround(Body<Face3DRecord>().corners);
}

}  // namespace korvo
