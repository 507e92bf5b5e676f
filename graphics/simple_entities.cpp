/*
 * Draws, picks and bounds the kinds of entity whose geometry comes straight from their record,
 * which the methods read through Body. Each Draw resolves the colour before it sends any piece;
 * lines, circles and arcs resolve a linetype as well, while points, solids and faces pass none on.
 * Picking needs the point and the shape in one coordinate system, so either the point is brought
 * to the object's or the corners are brought to the world's. OwnReach gives a bound around the
 * whole shape, or none when the size follows the view.
 */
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
// A solid's corners are stored in zigzag, so the ring around it is 0, 1, 3, 2. An edge from 1 to 2
// would be a diagonal.
constexpr Edge kSolidEdges[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
constexpr Edge kFaceEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

// Bit n hides the edge that starts at corner n, which works because each face edge starts at a
// different corner: 5, bits 0 and 2, hides the edges 0-1 and 2-3.
bool IsVisible(const Face3DRecord& face, const Edge& edge) {
  return (face.invisibleEdges & (1 << edge.from)) == 0;
}

// PDMODE: a figure in the low bits, and the frames around it.
constexpr int kFigureBits = 15;
// The frames are added to the figure: 98 is 64 + 32 + 2, a plus in both frames. A value without a
// case in DrawMark, such as 1, draws no figure but keeps its frames.
enum PointFigure { kDot = 0, kPlus = 2, kCross = 3, kTick = 4 };
constexpr int kCircleFrame = 32;
constexpr int kSquareFrame = 64;

constexpr double kDefaultMarkPercent = 5.0;
// The share of each axis at which the arms of a cross end. With equal sizes they are then as long
// as the arms of a plus.
constexpr double kDiagonal = 0.707106781186595;

}  // namespace

void CLineEntity::Draw() {
  const auto& line = Body<LineRecord>();
  ResolveColor();
  DrawDashedSegment(line.startPoint, line.endPoint, ResolveLinetype());
}

// No conversion is needed, since a line is held in world coordinates.
bool CLineEntity::HitTest(const Point3D& point) {
  const auto& line = Body<LineRecord>();
  return PickSegment(point, line.startPoint, line.endPoint);
}

std::optional<Reach> CLineEntity::OwnReach() const {
  const auto& line = Body<LineRecord>();
  // From (0, 0) to (6, 8) the half is (3, 4), so the centre is (3, 4) and the radius 5.
  const Point3D half = (line.endPoint - line.startPoint) * 0.5;
  return Reach{line.startPoint + half, half.Length()};
}

std::optional<double> CPointEntity::FixedMarkSize() const {
  const double size = State().pdSize;
  // Negated so that NaN counts as no fixed size too.
  if (!(size > 0.0)) return std::nullopt;
  return size;
}

// A PDSIZE of 0 or less gives the mark's size in percent of the viewport's height, 0 standing for
// 5. An insert may scale each axis differently, so each is sized for the screen on its own.
void CPointEntity::Draw() {
  ResolveColor();
  if (const std::optional<double> size = FixedMarkSize()) return DrawMark({*size, *size});
  const Point3D& location = Body<PointRecord>().location;
  // Named so that it lasts while the sizes below are measured; an unnamed one would end with this
  // statement.
  const ScopedInsertContext measuringOnlyTheLocation = MeasureOnly(location);
  constexpr double kPercent = 0.01;
  const double percent = State().pdSize == 0.0 ? kDefaultMarkPercent : -State().pdSize;
  // PDSIZE 0 in a viewport 800 pixels high gives 5 * 0.01 * 800 = 40 pixels. Where one unit along
  // x covers 10 pixels, the x size is then 4 units. PDSIZE -10 gives 80 pixels.
  const double pixels = percent * kPercent * Viewport().ScreenRect().Height();
  DrawMark({pixels / PixelsBetween(location, location + kXAxis),
            pixels / PixelsBetween(location, location + kYAxis)});
}

// The figure and the square reach `size` along each axis, the circle half of it.
void CPointEntity::DrawMark(const Point2D& size) {
  const Point3D& location = Body<PointRecord>().location;
  // Along an axis that the view shows end-on a size on the screen is endless; a piece that takes
  // no share of that axis must still be drawn.
  const auto at = [&](double shareX, double shareY) {
    // Zero times infinity is NaN, hence the test of each share before its product.
    return location +
           Point3D{shareX == 0.0 ? 0.0 : shareX * size.x, shareY == 0.0 ? 0.0 : shareY * size.y};
  };
  const auto stroke = [&](double fromX, double fromY, double toX, double toY) {
    DrawThickSegment(at(fromX, fromY), at(toX, toY));
  };
  const int mode = State().pdMode;
  constexpr double kHalf = 0.5;
  switch (mode & kFigureBits) {
    case kDot:
      stroke(0.0, 0.0, 0.0, 0.0);
      break;
    case kPlus:
      stroke(-1.0, 0.0, 1.0, 0.0);
      stroke(0.0, -1.0, 0.0, 1.0);
      break;
    case kCross:
      stroke(-kDiagonal, kDiagonal, kDiagonal, -kDiagonal);
      stroke(kDiagonal, kDiagonal, -kDiagonal, -kDiagonal);
      break;
    case kTick:
      stroke(0.0, 0.0, 0.0, kHalf);
      break;
  }
  if ((mode & kCircleFrame) != 0) {
    // Sizes that differ make this an ellipse along the axes, with the smaller half passed as its
    // radius.
    const Conic circle{location, kXAxis * (size.x * kHalf), kYAxis * (size.y * kHalf)};
    DrawArc(circle, std::min(size.x, size.y) * kHalf, 0.0, kFullTurn);
  }
  if ((mode & kSquareFrame) != 0) {
    // The sides lie at half the size, so the square just encloses the circle frame: with size 4
    // both reach 2 from the location along each axis.
    stroke(-kHalf, kHalf, kHalf, kHalf);
    stroke(kHalf, -kHalf, kHalf, kHalf);
    stroke(kHalf, -kHalf, -kHalf, -kHalf);
    stroke(-kHalf, kHalf, -kHalf, -kHalf);
  }
}

// A mark sized by the view has no reach of its own. A fixed one stays within its full size: the
// arms of the plus end there, and the corners of the square at about 0.71 of it.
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
  // The centre and the radius are in object coordinates, so the world point is brought there
  // first.
  return PickCircle(WcsToOcs(point), circle.center, circle.radius);
}

std::optional<Reach> CCircleEntity::OwnReach() const {
  const auto& circle = Body<CircleRecord>();
  // The absolute value keeps the reach from being negative when the radius is.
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
  // The angles are not consulted: the point must lie near the full circle and also within the
  // entity's extents, which are asked with the world point.
  return PickCircle(WcsToOcs(point), arc.center, arc.radius) && ExtentsContain(point);
}

std::optional<Reach> CArcEntity::OwnReach() const {
  const auto& arc = Body<ArcRecord>();
  // Bounds the full circle whatever the angles are, so a short arc reports more than it covers.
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
  // Only the four edges pick a solid, not its filled inside.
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
  // A hidden edge cannot be picked, so a face with all four hidden is neither drawn nor hit.
  return std::ranges::any_of(kFaceEdges, [&](const Edge& edge) {
    return IsVisible(face, edge) &&
           PickSegment(point, OcsToWcs(face.corners[edge.from]), OcsToWcs(face.corners[edge.to]));
  });
}

std::optional<Reach> CFace3DEntity::OwnReach() const {
  // All four corners count, even those between hidden edges.
  return ReachAround(Body<Face3DRecord>().corners);
}

}  // namespace korvo
