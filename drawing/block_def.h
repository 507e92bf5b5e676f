#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/entity/reach.h"
#include "drawing/entity_container.h"
#include "drawing/matrix.h"

namespace korvo {

// A block definition. Its entities are read when something first refers to it.
class CBlockDef final : public CEntityContainer {
 public:
  using CEntityContainer::CEntityContainer;

  std::string name;
  std::uint8_t flags = 0;  // of its BlockRecord
  Point3D basePoint;
  bool contentsLoaded = false;
  bool visible = true;

  // A ball around all that the entities can draw, on whatever layer; none when there is no telling.
  // It is known once MeasureReach has been called on the complete contents.
  const std::optional<Reach>& ContentsReach() const { return reach_; }
  void MeasureReach();

  // `insert` takes block coordinates, measured from the base point, to those around the insert.
  void DrawWithMatrix(const Matrix4& insert, CViewport& viewport);
  // Whether a point of the world picks one of the entities.
  bool HitTestInsert(const Matrix4& insert, CViewport& viewport, const Point3D& point);

 private:
  std::optional<Reach> reach_;
};

}  // namespace korvo
