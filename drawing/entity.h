#pragma once

#include <array>
#include <memory>
#include <optional>

#include "drawing/dash_pattern.h"
#include "platform/dc.h"
#include "platform/point3d.h"
#include "reader/entity_record.h"

namespace korvo {

class CDrawingState;
class CViewport;

// A ball that holds something.
struct Reach {
  Point3D center;
  double radius = 0.0;
};

// The base of every display entity. It owns the entity's record, decides whether the entity shows,
// resolves colour and line type, and offers the primitives that all kinds draw with. Output goes to
// the drawing state's surface through its current viewport.
class CEntity {
 public:
  // How near a point must come to pick an entity, in drawing units.
  static constexpr double kPickTolerance = 0.1;

  virtual ~CEntity();

  // Done by the container that takes the entity, before anything is drawn.
  void Attach(CDrawingState& state) { state_ = &state; }

  EntityRecord& Record() { return *record_; }
  const EntityRecord& Record() const { return *record_; }

  // The box of what the first draw drew, in the coordinates of the entity's container.
  const Box3D& Extents() const { return extents_; }
  bool ExtentsContain(const Point3D& point) const;

  // The passes. Each leaves out an entity of the other space or on a hidden layer.
  void DrawModelSpace();  // in the current viewport
  void DrawInViewport(CViewport& viewport);
  void DrawPaperSpace();

  // Draws in the current viewport whatever the layer and the space, as a block draws its entities.
  void Render();

  virtual bool HitTest(const Point3D& point);

  // A ball, in the coordinates of the entity's container, that holds all the entity can ever draw,
  // whatever the view, the line type and the modes. None when there is no telling.
  std::optional<Reach> ReachInContainer() const;

 protected:
  // What the points handed to the primitives are. Object coordinates pass through the coordinate
  // system of the record's extrusion; for world coordinates that only directs the thickness.
  enum class Coordinates { kObject, kWorld };

  explicit CEntity(EntityRecordPtr record, Coordinates coordinates = Coordinates::kObject);

  // Selects the pen and draws the geometry.
  virtual void Draw() = 0;

  // As ReachInContainer, in the entity's own coordinates and without its thickness. An entity out
  // of view is passed over on the strength of it at every paint, so it must be quick and sure.
  virtual std::optional<Reach> OwnReach() const;

  // The record as the struct that the kind was made with.
  template <typename KindRecord>
  const KindRecord& Body() const {
    return static_cast<const KindRecord&>(*record_);
  }

  CDrawingState& State() const { return *state_; }
  CViewport& Viewport() const;

  // Draws on the work budget. The primitives pay for themselves; a loop that a file can make long
  // pays for its turns, and ends when this answers false.
  bool Spend(int units = 1) const;

  Point3D OcsToWcs(const Point3D& point) const;

  // Select the pen of the record's colour, or of another that may be BYLAYER or BYBLOCK too.
  void ResolveColor() const { ResolveColor(record_->color); }
  void ResolveColor(ColorIndex color) const { ResolveColor(color, record_->layerIndex); }
  void ResolveColor(ColorIndex color, TableIndex layer) const;

  CDashPattern ResolveLinetype() const;

  // With the pixel at `to`.
  void DrawSegment(const Point3D& from, const Point3D& to);
  // Without it, for the links of a chain.
  void Draw3DSegment(const Point3D& from, const Point3D& to);
  // With the record's thickness.
  void DrawThickSegment(const Point3D& from, const Point3D& to);
  // Counterclockwise, in radians, with the record's thickness.
  void DrawArc(const Point3D& center, double radius, double startAngle, double endAngle);
  // Fills the outline first, second, fourth, third.
  void DrawFilledQuad(const Point3D& first, const Point3D& second, const Point3D& third,
                      const Point3D& fourth);

 private:
  EntityRecordPtr record_;
  CDrawingState* state_ = nullptr;
  std::unique_ptr<const std::array<Point3D, 3>> ocsMatrix_;  // null: the world's axes
  Box3D extents_;
  bool extentsDone_ = false;
};

}  // namespace korvo
