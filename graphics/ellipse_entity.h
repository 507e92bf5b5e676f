#pragma once

#include <memory>
#include <utility>

#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A whole ellipse or an arc of one.
class CEllipseEntity final : public CEntity {
 public:
  explicit CEllipseEntity(std::unique_ptr<EllipseRecord> record)
      : CEntity(std::move(record), Coordinates::kWorld) {}

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;

  Conic Shape() const;
  void DrawSolid(const Conic& shape, double start, double sweep);
};

}  // namespace korvo
