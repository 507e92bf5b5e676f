#pragma once

#include <memory>
#include <optional>

#include "drawing/entity/entity.h"
#include "graphics/nurbs_curve.h"
#include "reader/entity_bodies.h"

namespace korvo {

// Drawn as a fixed number of chords for each span, whatever the zoom.
class CSplineEntity final : public CEntity {
 public:
  explicit CSplineEntity(std::unique_ptr<SplineRecord> record);

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override { return reach_; }

  std::optional<CNurbsCurve> curve_;
  std::optional<Reach> reach_;
};

}  // namespace korvo
