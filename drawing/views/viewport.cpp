/*
 * Turns a view into matrices that take world points to screen pixels and back, and answers
 * questions about picks, extents and frozen layers. The view and the corners are inputs;
 * BuildTransforms derives the rotation, twist, window, scale and screen matrix in that order,
 * since later steps read earlier results. An update must therefore follow a change of the inputs
 * before anything is projected. A parallel view goes through the screen matrix alone, while a
 * perspective one is worked out point by point with the model matrix. Inserted blocks are put in
 * front of these matrices for the length of a scope.
 */
#include "drawing/views/viewport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/drawing_state.h"
#include "platform/text.h"
#include "reader/drawing_tables.h"

namespace korvo {
namespace {

constexpr std::size_t kHistoryDepth = 5;
constexpr double kTileLensFactor = 0.0275;
// The pixels that a tile leaves free on each side, for its frame and the highlight around that.
constexpr double kTileMargin = 1.0;
// The least width of a window, relative to its distance from the origin (or to one unit near it).
// A double resolves about 1e-16 of that distance, so this leaves millions of steps across the
// window, and so across the pixels that show it.
constexpr double kFinestWindow = 1e-9;

// From the world to the eye, whose z runs away from the viewer.
Matrix4 BuildViewRotation(const View& view) {
  const Point3D& d = view.direction;
  const double across = std::sqrt(d.x * d.x + d.y * d.y);
  const double length = across == 0.0 ? std::abs(d.z) : std::sqrt(across * across + d.z * d.z);
  const double rise = d.z / length;
  Matrix4 rotation;
  // Straight up or down, the general rows would divide by zero. Only signs are left: from above x
  // stays and z is reversed, from below x is mirrored and z stays.
  if (across == 0.0) {
    rotation[0][0] = rise;
    rotation[2][2] = -rise;
  } else {
    // Points are multiplied as row vectors, so the rows say where the world's x, y and z axes go.
    // Seen from direction (1, 0, 0), y goes to the right, z goes up and x comes towards the
    // viewer.
    rotation.SetRow(0, {-d.y / across, -rise * (d.x / across), -d.x / length});
    rotation.SetRow(1, {d.x / across, -rise * (d.y / across), -d.y / length});
    rotation.SetRow(2, {0.0, across / length, -rise});
  }
  // Puts the target, which is subtracted from the points beforehand, at its distance in front of
  // the eye.
  if (view.perspective) rotation[3][2] = length;
  return rotation;
}

// Turns counterclockwise for a positive angle; the last row brings the pivot back to where it was.
Matrix4 TurnAbout(const Point3D& pivot, double angle) {
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  Matrix4 turn;
  turn.SetRow(0, {cos, sin, 0.0});
  turn.SetRow(1, {-sin, cos, 0.0});
  turn.SetRow(3, {pivot.x - cos * pivot.x + sin * pivot.y,  //
                  pivot.y - sin * pivot.x - cos * pivot.y, 0.0});
  return turn;
}

double SnapToZero(double value) {
  return std::abs(value) < 1e-10 ? 0.0 : value;
}

bool IsFiniteMatrix(const Matrix4& matrix) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (!std::isfinite(matrix[row][column])) return false;
    }
  }
  return true;
}

// Points go through the insert first. Taking the base point, turned and scaled but not moved, off
// the translation makes it land where the insert would send the origin.
Matrix4 PrependInsert(const Matrix4& insert, const Point3D& basePoint, const Matrix4& matrix) {
  Matrix4 product = Matrix4Multiply(insert, matrix);
  product.SetRow(3, product.GetRow(3) - TransformVector(basePoint, product));
  return product;
}

}  // namespace

View TableView(View view, double twistDegrees, std::int16_t viewMode) {
  view.twist = twistDegrees * kDegreesToRadians;
  view.perspective = (viewMode & VportRecord::kPerspective) != 0;
  return view;
}

// Leaves the transforms as they were, so an update has to follow.
void CViewport::InitFromViewData(const VportRecord& record) {
  view = TableView({.height = record.viewHeight,
                    .aspect = record.aspectRatio,
                    .center = record.viewCenter,
                    .direction = record.viewDirection,
                    .target = record.viewTarget,
                    .lens = record.lensLength,
                    .frontClip = record.frontClip,
                    .backClip = record.backClip,
                    .pan = {}},
                   record.twistAngle, record.viewMode);
  home = view;
  circleZoom = record.circleZoom;
}

void CViewport::InitFromVPort(const VportRecord& record) {
  InitFromViewData(record);
  const Box2D place{record.lowerLeft, record.upperRight};
  if (place.Width() > 0.0 && place.Height() > 0.0) corners = place;
  // Writers spell the active tiles' name in either case.
  on = EqualsNoCase(record.name, kActiveVportName);
  Update();
}

void CViewport::SetOutput(Point origin, double widthExtent, double heightExtent) {
  origin_ = origin;
  widthExtent_ = widthExtent;
  heightExtent_ = heightExtent;
  Update();
}

void CViewport::Update() {
  BuildTransforms(
      {{widthExtent_ * corners.min.x + kTileMargin, heightExtent_ * corners.min.y + kTileMargin},
       {widthExtent_ * corners.max.x - kTileMargin, heightExtent_ * corners.max.y - kTileMargin}},
      kTileLensFactor);
}

// Writes the screen matrix anew but leaves the model matrix, so it must not run while a
// ScopedInsert is alive.
void CViewport::BuildTransforms(const Box2D& screenRect, double lensFactor) {
  if (view.direction == Point3D{} || !view.direction.IsFinite()) view.direction = kZAxis;
  rotation_ = BuildViewRotation(view);

  // In perspective the target is subtracted from every point, and the twist is about the z axis.
  const Point3D target = view.perspective ? Point3D{} : TransformPoint(view.target, rotation_);
  twist_ = TurnAbout(target, view.twist);

  // The view's centre counts from the target, and the twist turns about the target, so the window
  // is moved by the target's eye coordinates.
  window_ = Box2D::Around({view.center.x + target.x, view.center.y + target.y}, view.Width(),
                          view.height);
  window_.min = {SnapToZero(window_.min.x), SnapToZero(window_.min.y)};
  screenRect_ = screenRect;
  const Box2D frame = FrameLines();
  // Device rows count down from the height: with 480 rows, y = 480 is row 0 and y = 1 is row 479.
  // Columns run from 0 to the width less one.
  clipRect_ = {{std::max(0.0, frame.min.x), std::max(1.0, frame.min.y)},
               {std::min(widthExtent_ - 1.0, frame.max.x), std::min(heightExtent_, frame.max.y)}};
  ComputeScale();

  Matrix4 scaling;
  scaling[0][0] = scaling[1][1] = scale_;
  scaling.SetRow(3, {offset_.x, offset_.y, 0.0});
  // In perspective the twist comes before the rotation, so ProjectInPerspective applies it and the
  // matrix leaves it out.
  if (!view.perspective) scaling = Matrix4Multiply(twist_, scaling);
  toScreen_ = Matrix4Multiply(rotation_, scaling);
  // With a lens of 50 and a film of 36, what is 36 units wide at a depth of 50 fills the window's
  // width.
  perspectiveFactor_ = view.lens * view.Width() * lensFactor;
}

// The lower-left corners meet, so what is to spare lies at the right or at the top.
void CViewport::ComputeScale() {
  const double across = window_.Width() == 0.0 ? 0.0 : screenRect_.Width() / window_.Width();
  const double up = window_.Height() == 0.0 ? across : screenRect_.Height() / window_.Height();
  // The smaller scale lets the whole window fit: 10 by 10 units on 638 by 478 pixels take 47.8,
  // which leaves 160 pixels at the right.
  scale_ = std::min(across, up);
  offset_ = {screenRect_.min.x - scale_ * window_.min.x + view.pan.x,
             screenRect_.min.y - scale_ * window_.min.y + view.pan.y};
}

bool CViewport::IsMappingSound() const {
  // The screen shows the window moved by the pan, and both take part in every mapping.
  const Point2D panned{view.pan.x / scale_, view.pan.y / scale_};
  const Box2D seen{{window_.min.x - panned.x, window_.min.y - panned.y},
                   {window_.max.x - panned.x, window_.max.y - panned.y}};
  // A window 1 unit wide passes at 1e8 from the origin, where more than 0.1 is needed, but fails
  // at 1e10, where the limit is 10.
  const double reach =
      std::max({1.0, std::abs(window_.min.x), std::abs(window_.max.x), std::abs(window_.min.y),
                std::abs(window_.max.y), std::abs(seen.min.x), std::abs(seen.max.x),
                std::abs(seen.min.y), std::abs(seen.max.y)});
  const bool resolved =
      window_.Width() > reach * kFinestWindow && window_.Height() > reach * kFinestWindow;
  const bool bounded =
      std::isfinite(window_.Width()) && std::isfinite(window_.Height()) && std::isfinite(reach);
  // In perspective the lens spreads what lies before the eye over the window.
  const bool projects =
      !view.perspective || (std::isfinite(perspectiveFactor_) && perspectiveFactor_ != 0.0);
  return resolved && bounded && projects && std::isfinite(scale_) && scale_ > 0.0 &&
         IsFiniteMatrix(toScreen_) && IsFiniteMatrix(Matrix4Invert(toScreen_));
}

bool CViewport::CanShow(const CDrawingState& owner, const View& view) {
  CViewport tile(owner);
  tile.view = view;
  tile.Update();
  return tile.IsMappingSound();
}

// A point is drawn on the pixel nearest to it, while the frame's corners are truncated.
Box2D CViewport::FrameLines() const {
  // Rows are truncated from the top, as on the device: with a height of 480, y = 100.5 gives 101,
  // while x = 100.5 gives 100.
  const auto row = [this](double y) { return heightExtent_ - TruncateToPixel(heightExtent_ - y); };
  return {{double(TruncateToPixel(screenRect_.min.x)), row(screenRect_.min.y)},
          {double(TruncateToPixel(screenRect_.max.x)), row(screenRect_.max.y)}};
}

Rect CViewport::ToDevice(const Box2D& rect) const {
  const Point lowerLeft = TruncateToDevice(rect.min);
  const Point upperRight = TruncateToDevice(rect.max);
  return {lowerLeft.x, upperRight.y, upperRight.x, lowerLeft.y};
}

Point CViewport::TruncateToDevice(const Point2D& point) const {
  return {origin_.x + TruncateToPixel(point.x),
          origin_.y + TruncateToPixel(heightExtent_ - point.y)};
}

void CViewport::FillBackground(CDC& dc) const {
  dc.FillRect(DeviceRect(), owner_.background);
}

Box2D CViewport::ProjectExtents() const {
  const Box3D extents = owner_.ShownExtents();
  return ProjectBox(extents.IsValid() ? extents : Box3D{{}, {}});
}

Box2D CViewport::ProjectBox(const Box3D& box) const {
  Box3D seen;
  // Once the box is turned, any corner may be the outermost, so all eight are taken.
  for (const double x : {box.min.x, box.max.x}) {
    for (const double y : {box.min.y, box.max.y}) {
      for (const double z : {box.min.z, box.max.z}) {
        GrowBox3D(seen, ViewRotate({x, y, z}));
      }
    }
  }
  return {{seen.min.x, seen.min.y}, {seen.max.x, seen.max.y}};
}

Point3D CViewport::ViewRotate(const Point3D& point) const {
  const Point3D rotated = TransformPoint(point, rotation_);
  return view.perspective ? rotated : TransformPoint(rotated, twist_);
}

Point3D CViewport::ProjectInPerspective(const Point3D& point) const {
  const Point3D eye = ViewRotate(TransformPoint(ApplyModelMatrix(point) - view.target, twist_));
  // A point in the eye's own plane has no depth to divide by and takes the plain scale.
  const double factor = eye.z == 0.0 ? scale_ : scale_ * perspectiveFactor_ / eye.z;
  return {eye.x * factor + offset_.x, eye.y * factor + offset_.y, eye.z};
}

Point3D CViewport::ScreenToWorld(const Point3D& point) const {
  return TransformPoint(point, Matrix4Invert(toScreen_));
}

CViewport::SightLine CViewport::SightLineAt(const Point2D& screenPoint) const {
  const Matrix4 toWorld = Matrix4Invert(toScreen_);
  const Point3D origin = TransformPoint({screenPoint.x, screenPoint.y, 0.0}, toWorld);
  if (view.perspective) return {origin, {}};
  return {origin, TransformPoint({screenPoint.x, screenPoint.y, 1.0}, toWorld) - origin};
}

CViewport::SightLine CViewport::SightLineThrough(const Point3D& point) const {
  if (view.perspective) return {point, {}};
  const Point3D screen = TransformPoint(point, toScreen_);
  return SightLineAt({screen.x, screen.y});
}

auto CViewport::SightLine::DepthsIn(const Box3D& box, double slack) const -> std::optional<Depths> {
  // Enough for a box thousands of times as deep as the slack, seen at 45 degrees.
  constexpr int kMostDepths = 63;
  // Past this line the step is not zero, so at least one axis bounds the depths at both ends.
  if (!box.IsValid() || step == Point3D{}) return Depths{0.0, 0.0, 1};

  // The depths at which the line lies within the box along each axis, and so along all three.
  double nearest = -std::numeric_limits<double>::infinity();
  double farthest = std::numeric_limits<double>::infinity();
  bool passesBy = false;
  const auto clipTo = [&](double start, double along, double low, double high) {
    if (along == 0.0) {
      passesBy = passesBy || start < low - slack || start > high + slack;
      return;
    }
    const double first = (low - slack - start) / along;
    const double second = (high + slack - start) / along;
    nearest = std::max(nearest, std::min(first, second));
    farthest = std::min(farthest, std::max(first, second));
  };
  clipTo(origin.x, step.x, box.min.x, box.max.x);
  clipTo(origin.y, step.y, box.min.y, box.max.y);
  clipTo(origin.z, step.z, box.min.z, box.max.z);
  if (passesBy || !(nearest <= farthest)) return std::nullopt;

  // The slack would spread a flat box over a range of depths. Only the crossing of its plane
  // counts, if it lies within the widened x and y.
  if (box.min.z == box.max.z && step.z != 0.0) {
    const double crossing = (box.min.z - origin.z) / step.z;
    if (crossing < nearest || crossing > farthest) return std::nullopt;
    return Depths{crossing, 0.0, 1};
  }
  const double across = std::hypot(step.x, step.y) * (farthest - nearest);
  // One point for each slack of movement in x and y: 2.2 across with a slack of 0.5 needs 5. The
  // comparison also sends a zero slack to the limit, as its quotient is infinite or NaN and could
  // not be cast.
  const double needed = across / slack < kMostDepths ? std::ceil(across / slack) : kMostDepths;
  // An odd count puts one point in the middle.
  const int count = std::max(1, static_cast<int>(needed) | 1);
  // The points sit in the middle of equal parts: five from depth 0 to 10 lie at 1, 3, 5, 7 and 9.
  const double spacing = (farthest - nearest) / count;
  return Depths{nearest + spacing / 2, spacing, count};
}

double CViewport::ScreenToWorldDistance(Point from, Point to) const {
  const auto inWorld = [this](double x, double y) { return ScreenToWorld({x, y, 0.0}); };
  const Point3D span = inWorld(to.x, to.y) - inWorld(from.x, from.y);
  return std::hypot(span.x, span.y);
}

void CViewport::ConcatInsertMatrix(const Matrix4& insert, const Point3D& basePoint) {
  // The perspective path applies the model matrix itself, so the screen matrix takes the insert in
  // parallel views only.
  model_ = PrependInsert(insert, basePoint, model_);
  if (!view.perspective) toScreen_ = PrependInsert(insert, basePoint, toScreen_);
}

CViewport::ScopedInsert::ScopedInsert(CViewport& viewport, const Matrix4& insert,
                                      const Point3D& basePoint)
    : viewport_(viewport), model_(viewport.model_), toScreen_(viewport.toScreen_) {
  viewport_.ConcatInsertMatrix(insert, basePoint);
}

// Putting copies back works even for an insert that cannot be inverted. Nested scopes must end in
// reverse order.
CViewport::ScopedInsert::~ScopedInsert() {
  viewport_.model_ = model_;
  viewport_.toScreen_ = toScreen_;
}

void CViewport::SetFrozenLayers(std::span<const TableIndex> layers) {
  if (layers.empty()) return;
  frozenLayers_.assign(layers.begin(), layers.end());
  // IsLayerFrozenHere searches by halves and needs this order.
  std::sort(frozenLayers_.begin(), frozenLayers_.end());
}

bool CViewport::IsLayerFrozenHere(TableIndex layer) const {
  return std::binary_search(frozenLayers_.begin(), frozenLayers_.end(), layer);
}

void CViewport::PushHistory(const View& replaced) {
  if (history_.size() == kHistoryDepth) history_.erase(history_.begin());
  history_.push_back(replaced);
}

bool CViewport::PopHistory() {
  if (history_.empty()) return false;
  // The view being left is not remembered, so there is no way forward again.
  view = history_.back();
  history_.pop_back();
  Update();
  return true;
}

}  // namespace korvo
