#pragma once

#include <memory>
#include <utility>

#include "drawing/entity/entity.h"
#include "drawing/entity/insert_context.h"
#include "reader/entity_bodies.h"

namespace korvo {

// An entity that shows copies of a block. A reference to a block that does not exist, to one that
// is being drawn already, or from deeper inside other blocks than any drawing nests, shows nothing.
class CBlockReference : public CEntity {
 protected:
  // Where the copies go, in object coordinates.
  struct Placement {
    TableIndex blockIndex = kNoIndex;
    Point3D origin{};
    Point3D xAxis = kXAxis;  // the block's axes, turned and scaled
    Point3D yAxis = kYAxis;
    Point3D zAxis = kZAxis;
    int columnCount = 1;
    int rowCount = 1;
    Point3D columnStep{};
    Point3D rowStep{};
  };

  using CEntity::CEntity;

  virtual Placement Place() const = 0;

  bool PicksACopy(const Point3D& point);

 private:
  // The test follows the line of sight through the point into the block, so one point serves.
  bool IsPickedAlong(const CViewport::SightLine& sight) final;
  void Draw() final;
  std::optional<Reach> OwnReach() const final;

  // Calls `visit(block, matrix)` for each copy, in the block's context, until it answers true.
  template <typename Visitor>
  bool AnyCopy(Box3D* measuredBox, Visitor visit);
};

// INSERT and MINSERT.
class CInsertEntity final : public CBlockReference {
 public:
  explicit CInsertEntity(std::unique_ptr<InsertRecord> record)
      : CBlockReference(std::move(record)) {}

  // The point is in world coordinates, even for an insert inside a block.
  bool HitTest(const Point3D& point) override { return PicksACopy(point); }

 private:
  // Its layer hides what takes the insert's layer; a frozen one hides it whole.
  bool ShowsOnALayerThatIsOff() const override { return true; }
  Placement Place() const override;
  void HandDown(InsertContext& context) const override;
};

class CDimensionEntity final : public CBlockReference {
 public:
  explicit CDimensionEntity(std::unique_ptr<DimensionRecord> record)
      : CBlockReference(std::move(record)) {}

 private:
  Placement Place() const override;
  void HandDown(InsertContext& context) const override;
};

}  // namespace korvo
