#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/matrix.h"
#include "drawing/view.h"
#include "platform/dc.h"
#include "reader/table_records.h"

namespace korvo {

class CDrawingState;

// Takes world coordinates to the screen and back. As it stands it is a tile of model space.
//
// Screen coordinates are pixels within the output rectangle, with y upwards. Device coordinates
// are those of the surface, with y downwards.
class CViewport {
 public:
  explicit CViewport(const CDrawingState& owner) : owner_(owner) {}
  virtual ~CViewport() = default;
  CViewport(const CViewport&) = delete;
  CViewport& operator=(const CViewport&) = delete;

  // A change of these takes effect at the next Update.
  View view;
  Box2D corners{{0.0, 0.0}, {1.0, 1.0}};  // a tile's place, in fractions of the output rectangle

  View home;                    // the view as it was loaded
  std::int16_t circleZoom = 0;  // percent
  bool on = true;

  // Takes the view and the home view, the corners and the circle zoom.
  void InitFromViewData(const VportRecord& record);
  // The same for a tile, which is on when its name is "*ACTIVE"; then updates.
  void InitFromVPort(const VportRecord& record);

  // Places the viewport on the device and updates it.
  void SetOutput(Point origin, double widthExtent, double heightExtent);
  // Rebuilds the transforms from the view.
  virtual void Update();

  const Box2D& ScreenRect() const { return screenRect_; }
  Rect DeviceRect() const;
  // The part of the eye's plane that the view asks for.
  const Box2D& Window() const { return window_; }
  // Pixels to a drawing unit.
  double Scale() const { return scale_; }
  // The drawing's extents as the eye sees them.
  virtual Box2D ProjectExtents() const;

  // In perspective z becomes the distance in front of the eye; otherwise it stays.
  Point3D WorldToScreen(const Point3D& point) const {
    if (view.perspective) return ProjectInPerspective(point);
    const Point3D screen = TransformPoint(point, toScreen_);
    return {screen.x, screen.y, point.z};
  }
  // Only approximate in perspective.
  Point3D ScreenToWorld(const Point3D& point) const;
  // World to eye coordinates.
  Point3D ViewRotate(const Point3D& point) const;
  // The pixel that shows a screen point.
  Point ScreenToDevice(const Point3D& point) const {
    return {origin_.x + TruncateToPixel(point.x + 0.5),
            origin_.y + TruncateToPixel(heightExtent_ - TruncateToPixel(point.y + 0.5))};
  }

  // Cuts a segment of screen points down to the screen rectangle. True when nothing is left, as
  // with every segment that is not finite.
  bool ClipLine(Point3D& from, Point3D& to) const {
    return !(Holds(from) && Holds(to)) && ClipOutsideLine(from, to);
  }
  // Whether nothing within a box of the world can touch a pixel. Never so in perspective.
  bool IsSurelyOutside(const Box3D& box) const;

  // From the coordinates of the block that is being drawn to the world; else the identity.
  const Matrix4& ModelMatrix() const { return model_; }
  Point3D ApplyModelMatrix(const Point3D& point) const { return TransformPoint(point, model_); }

  // For the length of a scope, the viewport takes points in the coordinates of an inserted block.
  class ScopedInsert {
   public:
    ScopedInsert(CViewport& viewport, const Matrix4& insert, const Point3D& basePoint);
    ~ScopedInsert();
    ScopedInsert(const ScopedInsert&) = delete;
    ScopedInsert& operator=(const ScopedInsert&) = delete;

   private:
    CViewport& viewport_;
    Matrix4 model_;
    Matrix4 toScreen_;
  };

  // An empty list leaves the one before.
  void SetFrozenLayers(std::span<const TableIndex> layers);
  bool IsLayerFrozenHere(TableIndex layer) const;

  // Remembers the view; only the last few are kept.
  void PushHistory();
  // Goes back to the view remembered last; false when there is none.
  bool PopHistory();

 protected:
  const CDrawingState& Owner() const { return owner_; }
  double WidthExtent() const { return widthExtent_; }
  double HeightExtent() const { return heightExtent_; }

  // Fits the view into `screenRect`. A lens of length 1/`lensFactor` shows it at its own size.
  void BuildTransforms(const Box2D& screenRect, double lensFactor);

 private:
  bool Holds(const Point3D& point) const {
    return point.x >= screenRect_.min.x && point.x <= screenRect_.max.x &&
           point.y >= screenRect_.min.y && point.y <= screenRect_.max.y;
  }
  bool ClipOutsideLine(Point3D& from, Point3D& to) const;
  Point3D ProjectInPerspective(const Point3D& point) const;
  void ComputeScale();
  void ConcatInsertMatrix(const Matrix4& insert, const Point3D& basePoint);

  const CDrawingState& owner_;
  Point origin_;
  double widthExtent_ = 640.0;
  double heightExtent_ = 480.0;

  Box2D window_;
  Box2D screenRect_;
  double scale_ = 0.0;
  Point2D offset_;  // where the origin of the eye's plane lies on the screen
  double perspectiveFactor_ = 0.0;
  Matrix4 rotation_;
  Matrix4 twist_;
  Matrix4 toScreen_;
  Matrix4 model_;

  std::vector<TableIndex> frozenLayers_;  // sorted
  std::vector<View> history_;             // oldest first
};

}  // namespace korvo
