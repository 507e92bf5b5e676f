#pragma once

#include <memory>
#include <utility>

#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A line from a point to the border of the view. Only the point counts towards the extents.
class CRayEntity : public CEntity {
 public:
  explicit CRayEntity(std::unique_ptr<RayRecord> record)
      : CEntity(std::move(record), Coordinates::kWorld) {}

 protected:
  void Draw() override;
  void DrawTowards(Point3D direction);

 private:
  double ClipToView(const Point3D& base, const Point3D& direction) const;
};

// A ray both ways.
class CXLineEntity final : public CRayEntity {
 public:
  using CRayEntity::CRayEntity;

 private:
  void Draw() override;
};

}  // namespace korvo
