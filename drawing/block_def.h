#pragma once

#include <cstdint>
#include <string>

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

  // Of the insert that is being drawn, for the entities that are BYBLOCK or on layer 0.
  ColorIndex insertColor = 0;
  TableIndex insertLayer = 0;
  TableIndex insertLinetype = 0;
  // What its entities draw grows the extents.
  bool measuring = false;

  // `insert` takes block coordinates, measured from the base point, to those around the insert.
  void DrawWithMatrix(const Matrix4& insert, CViewport& viewport);
  // Whether a point of the world picks one of the entities.
  bool HitTestInsert(const Matrix4& insert, CViewport& viewport, const Point3D& point);
};

}  // namespace korvo
