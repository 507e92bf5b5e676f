#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/matrix.h"
#include "drawing/views/view.h"
#include "platform/dc.h"
#include "reader/table_records.h"

namespace korvo {

class CDrawingState;

// The view that a table record holds, with its twist in degrees and its mode's perspective bit
// still to be taken in.
View TableView(View view, double twistDegrees, std::int16_t viewMode);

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

  // Takes the view, which is also the home view, and the circle zoom.
  void InitFromViewData(const VportRecord& record);
  // Also takes the corners of a tile, which is on when it has the active name; then updates.
  void InitFromVPort(const VportRecord& record);

  // Places the viewport on the device and updates it.
  void SetOutput(Point origin, double widthExtent, double heightExtent);
  // Rebuilds the transforms from the view.
  virtual void Update();

  const Box2D& ScreenRect() const { return screenRect_; }
  Rect DeviceRect() const { return ToDevice(screenRect_); }
  // The columns and rows of screen points that the frame is drawn on, for the screen rectangle's
  // edges may fall between pixels.
  Box2D FrameLines() const;
  // The part of those within the output rectangle, which a viewport on magnified paper far
  // exceeds. What is clipped to it is drawn up to the frame and never beyond.
  const Box2D& ClipRect() const { return clipRect_; }
  Rect DeviceClipRect() const { return ToDevice(clipRect_); }
  void FillBackground(CDC& dc) const;
  // The part of the eye's plane that the view asks for.
  const Box2D& Window() const { return window_; }
  // Pixels to a drawing unit.
  double Scale() const { return scale_; }
  // Whether world and screen points map one to one: the window is finite and wide enough to be
  // told apart from its own position and from where the pan moves it, a perspective has a lens,
  // and the transform can be inverted. A view that fails this answers nothing meaningful to a pick
  // or a measurement, and draws nothing.
  bool IsMappingSound() const;
  // The same of a tile of the owner's that is given `view`: whether the view is sound.
  static bool CanShow(const CDrawingState& owner, const View& view);
  // What the extents of what the drawing shows now, or any box of the world, cover of the eye's
  // plane.
  virtual Box2D ProjectExtents() const;
  Box2D ProjectBox(const Box3D& box) const;

  // In perspective z becomes the distance in front of the eye; otherwise it stays.
  Point3D WorldToScreen(const Point3D& point) const {
    if (view.perspective) return ProjectInPerspective(point);
    const Point3D screen = TransformPoint(point, toScreen_);
    return {screen.x, screen.y, point.z};
  }
  // Only approximate in perspective.
  Point3D ScreenToWorld(const Point3D& point) const;
  // The points that show at one place of the screen, by their depth in the view. In perspective
  // the line is taken at its point of depth 0, as ScreenToWorld is only approximate there.
  struct SightLine {
    Point3D origin;  // at depth 0
    Point3D step;    // for each unit of depth
    Point3D AtDepth(double depth) const { return origin + step * depth; }

    // Calls `tries` at points of the line within `box` widened by `slack`, until one answers true.
    // In a box without height, the line is met where it crosses the box's plane; in any other, at
    // points so close together in x and y that one of them comes within `slack` of what the line
    // meets, unless the box is very deep for the view. A box that has not been measured is tried at
    // the point of depth 0. False when the line misses the box or no point answers true.
    template <typename Try>
    bool AnyPointIn(const Box3D& box, double slack, Try tries) const {
      const std::optional<Depths> depths = DepthsIn(box, slack);
      if (!depths) return false;
      for (int index = 0; index < depths->count; ++index) {
        if (tries(AtDepth(depths->first + depths->spacing * index))) return true;
      }
      return false;
    }

   private:
    struct Depths {
      double first;
      double spacing;
      int count;
    };
    std::optional<Depths> DepthsIn(const Box3D& box, double slack) const;
  };
  // Both in the coordinates that the viewport takes at the moment: those of the world, or of the
  // block that is being drawn.
  SightLine SightLineAt(const Point2D& screenPoint) const;
  SightLine SightLineThrough(const Point3D& point) const;
  // Within the world's xy plane.
  double ScreenToWorldDistance(Point from, Point to) const;
  // World to eye coordinates.
  Point3D ViewRotate(const Point3D& point) const;
  // The pixel that shows a screen point.
  Point ScreenToDevice(const Point3D& point) const {
    return {origin_.x + TruncateToPixel(point.x + 0.5),
            origin_.y + TruncateToPixel(heightExtent_ - TruncateToPixel(point.y + 0.5))};
  }
  // The same without rounding to the nearest, as frames and icons are placed.
  Point TruncateToDevice(const Point2D& point) const;

  // Cuts a segment of screen points down to the clip rectangle. True when nothing is left, as
  // with every segment that is not finite.
  bool ClipLine(Point3D& from, Point3D& to) const {
    return !(clipRect_.Contains(from.x, from.y) && clipRect_.Contains(to.x, to.y)) &&
           ClipOutsideLine(from, to);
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
  std::span<const TableIndex> FrozenLayers() const { return frozenLayers_; }
  bool IsLayerFrozenHere(TableIndex layer) const;

  // Remembers the view, or one that it has replaced; only the last few are kept.
  void PushHistory() { PushHistory(view); }
  void PushHistory(const View& replaced);
  // Goes back to the view remembered last; false when there is none.
  bool PopHistory();

 protected:
  const CDrawingState& Owner() const { return owner_; }

  // Fits the view into `screenRect`. `lensFactor` is one over the width of the camera's film.
  void BuildTransforms(const Box2D& screenRect, double lensFactor);

 private:
  bool ClipOutsideLine(Point3D& from, Point3D& to) const;
  Point3D ProjectInPerspective(const Point3D& point) const;
  Rect ToDevice(const Box2D& rect) const;
  void ComputeScale();
  void ConcatInsertMatrix(const Matrix4& insert, const Point3D& basePoint);

  const CDrawingState& owner_;
  Point origin_;
  double widthExtent_ = 640.0;
  double heightExtent_ = 480.0;

  Box2D window_;
  Box2D screenRect_;
  Box2D clipRect_;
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
