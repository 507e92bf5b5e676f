#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "drawing/entity/dash_pattern.h"
#include "drawing/entity/insert_context.h"
#include "drawing/entity/ocs_matrix.h"
#include "drawing/entity/reach.h"
#include "drawing/views/viewport.h"
#include "platform/point3d.h"
#include "reader/entity_record.h"

namespace korvo {

class CDrawingState;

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
  bool ExtentsContain(const Point3D& point) const {
    return extents_.Contains(point, kPickTolerance);
  }

  // The passes. Each leaves out an entity of the other space or on a hidden layer.
  void DrawModelSpace();  // in the current viewport
  void DrawInViewport(CViewport& viewport);
  void DrawPaperSpace();

  // Draws in the current viewport whatever the layer and the space, as a block draws its entities.
  void Render();

  // Whether the entity's layer lets it show in the current viewport, as every pass, block draw and
  // pick asks. Within a block, layer 0 stands for the insert's layer. A part shows only with its
  // whole.
  bool LayerShows() const;

  // The entity that this one is a part of, as an ATTRIB is of the INSERT before it: it is hidden
  // with it, and drawn with the colour and line type that it hands down. Few kinds have one.
  virtual const CEntity* Whole() const { return nullptr; }

  // A block reference whose layer is off still shows what is not on that layer.
  virtual bool ShowsOnALayerThatIsOff() const { return false; }

  virtual bool HitTest(const Point3D& point);
  // Whether a pick picks the entity anywhere along a line of sight in the coordinates of its
  // container, wherever that meets what the entity drew.
  virtual bool IsPickedAlong(const CViewport::SightLine& sight);

  // A ball, in the coordinates of the entity's container, that holds all the entity can ever draw,
  // whatever the view, the line type and the modes. None when there is no telling.
  std::optional<Reach> ReachInContainer() const;

 protected:
  // What the points handed to the primitives are. Object coordinates pass through the coordinate
  // system of the record's extrusion; for world coordinates that only directs the thickness.
  enum class Coordinates { kObject, kWorld };

  // The points center + major cos t + minor sin t: an ellipse or a circle.
  struct Conic {
    Point3D center;
    Point3D major;
    Point3D minor;
  };
  static Point3D PointOf(const Conic& conic, double angle) {
    return conic.center + conic.major * std::cos(angle) + conic.minor * std::sin(angle);
  }

  explicit CEntity(EntityRecordPtr record, Coordinates coordinates = Coordinates::kObject);

  // Selects the pen and draws the geometry.
  virtual void Draw() = 0;

  // Whether an entity on `layer` may show there: on and thawed, or off where the kind allows it.
  bool ShowsOnLayer(TableIndex layer) const;
  // Turns the context in force into the one for the entity's parts: their layer 0, BYBLOCK colour
  // and line type. Only block references have any to hand down.
  virtual void HandDown(InsertContext& /*context*/) const {}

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
  bool Spend(std::int64_t units = 1) const;

  Point3D OcsToWcs(const Point3D& point) const { return ocs_ ? ocs_->ToWorld(point) : point; }
  Point3D WcsToOcs(const Point3D& point) const { return ocs_ ? ocs_->ToObject(point) : point; }

  // Select the pen of the record's colour, or of another that may be BYLAYER or BYBLOCK too.
  void ResolveColor() const { ResolveColor(record_->color); }
  void ResolveColor(ColorIndex color) const { ResolveColor(color, record_->layerIndex); }
  void ResolveColor(ColorIndex color, TableIndex layer) const;

  // The pattern of the record's line type, or of another. LTSCALE comes on top of `scale`.
  CDashPattern ResolveLinetype() const {
    return ResolveLinetype(record_->linetypeIndex, record_->linetypeScale);
  }
  CDashPattern ResolveLinetype(TableIndex linetype, double scale) const;

  // What the view makes of the entity. Solids and widths are filled only in a plan view.
  bool FillsShow() const;
  double PixelsPerUnit() const;
  // The distance on the screen between two points of the entity, in pixels.
  double PixelsBetween(const Point3D& first, const Point3D& second) const;
  double CircleZoom() const;
  double ChordsPerTurn(double radius) const;

  // The primitives. Each leaves out what is not finite.

  // With the pixel at `to`.
  void DrawSegment(const Point3D& from, const Point3D& to);
  // Without it, for the links of a chain.
  void Draw3DSegment(const Point3D& from, const Point3D& to);
  // Fills the outline first, second, fourth, third.
  void DrawFilledQuad(const Point3D& first, const Point3D& second, const Point3D& third,
                      const Point3D& fourth);

  // These take the record's thickness. Arcs run counterclockwise, between angles in radians.
  void DrawThickSegment(const Point3D& from, const Point3D& to);
  void DrawArc(const Point3D& center, double radius, double startAngle, double endAngle);
  // All chords but the last span `step`; that one ends exactly at `end`.
  void DrawChords(const Conic& conic, double start, double end, int chords, double step);
  void DrawDashedSegment(const Point3D& from, const Point3D& to, const CDashPattern& pattern);
  void DrawDashedArc(const Point3D& center, double radius, double startAngle, double endAngle,
                     const CDashPattern& pattern);
  void DrawDashedCircle(const Point3D& center, double radius, const CDashPattern& pattern);
  // Draws the arc of a conic between two angles, in as many chords as a circle of `chordsRadius`.
  void DrawArc(const Conic& conic, double chordsRadius, double startAngle, double endAngle);
  // A dashed segment whose far end depends on the view, so that only `from` is measured.
  void DrawOpenEnded(const Point3D& from, const Point3D& to, const CDashPattern& pattern);

  // The counterclockwise turn from one angle to another: under two full turns.
  static double SweepBetween(double startAngle, double endAngle);

  // Measures a point as the primitives do, without drawing it.
  void AddToExtents(const Point3D& point);
  // For a figure that the view sizes or ends: `anchor` is measured, and nothing that is drawn
  // while the answer lives, so that no box depends on the view it was drawn in.
  [[nodiscard]] ScopedInsertContext MeasureOnly(const Point3D& anchor);
  // The box, while it is still growing; else null.
  Box3D* GrowingExtents() { return extentsDone_ ? nullptr : &extents_; }

  // The parts of a segment, of a band of rungs between two segments, or of the arc of a conic
  // from `start` over `sweep`, that may show in the current viewport, each with its thickness.
  CStretchParts ShownParts(const Point3D& from, const Point3D& to) const;
  CStretchParts ShownParts(const Point3D& leftFrom, const Point3D& leftTo, const Point3D& rightFrom,
                           const Point3D& rightTo) const;
  CStretchParts ShownParts(const Conic& conic, double start, double sweep) const;
  // What the view makes of a stretch `length` long whose point at a fraction is
  // `pointAt(fraction)`.
  template <typename PointAt>
  StretchView ViewOfStretch(const CStretchParts& shown, double length, const CDashPattern& pattern,
                            PointAt pointAt) const {
    return pattern.ViewOf(shown, length, [&](double from, double to) {
      return PixelsBetween(pointAt(from), pointAt(to));
    });
  }

 private:
  bool IsShownIn(bool paperSpace) const;
  bool IsOutOfView() const;
  Point3D ThicknessVector() const;
  bool IsMeasuring() const;
  void Measure(const Point3D& point);
  Point3D ProjectPoint(const Point3D& point);
  // The fractions of a segment that lie within the view: a part that is none when nothing does,
  // and nothing at all when the segment's picture cannot tell.
  std::optional<StretchPart> ClippedPart(const Point3D& from, const Point3D& to) const;
  CStretchParts ShownPartsInPerspective(const Conic& conic, double start, double sweep) const;
  StretchPart ShownPartOfBand(const Point3D& leftFrom, const Point3D& leftTo,
                              const Point3D& rightFrom, const Point3D& rightTo) const;
  void Stroke(Point3D from, Point3D to, bool withEndPixel) const;

  EntityRecordPtr record_;
  CDrawingState* state_ = nullptr;
  std::unique_ptr<const OcsMatrix> ocs_;  // null: the world's axes
  Box3D extents_;
  bool extentsDone_ = false;
  Coordinates coordinates_;
};

}  // namespace korvo
