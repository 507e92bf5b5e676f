#pragma once

#include <memory>
#include <optional>

#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A path from an arrowhead to an annotation, which is an entity of its own.
class CLeaderEntity final : public CEntity {
 public:
  // With `textAbove` the path runs on under the annotation.
  CLeaderEntity(std::unique_ptr<LeaderRecord> record, bool textAbove,
                std::optional<double> arrowSize);

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override { return reach_; }
  void DrawArrowhead(const Point3D& tip, const Point3D& next);

  bool textAbove_;
  double arrowSize_;
  std::optional<Reach> reach_;
};

}  // namespace korvo
