#pragma once

#include <memory>

#include "graphics/text/text_entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// One shape of a shape font. A shape that is missing draws nothing.
class CShapeEntity final : public CTextEntity {
 public:
  explicit CShapeEntity(std::unique_ptr<ShapeRecord> record) : CTextEntity(std::move(record)) {}

 private:
  void Trace(CTextOutput& output) const override;
  Point3D Origin() const override { return Body<ShapeRecord>().insertionPoint; }
};

}  // namespace korvo
