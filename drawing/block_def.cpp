#include "drawing/block_def.h"

#include <limits>

#include "drawing/drawing_state.h"
#include "drawing/entity/entity.h"

namespace korvo {
namespace {

bool ShowsInBlock(const CEntity& entity) {
  return !entity.Record().paperSpace && entity.LayerShows();
}

}  // namespace

void CBlockDef::MeasureReach() {
  // One entity of unknown reach makes the block's unknown.
  constexpr Reach kUnbounded{{}, std::numeric_limits<double>::infinity()};
  reach_ = ReachAround(Entities(), [&](const auto& entity) {
    return entity->ReachInContainer().value_or(kUnbounded);
  });
}

void CBlockDef::DrawWithMatrix(const Matrix4& insert, CViewport& viewport) {
  if (!visible) return;
  CDrawingState& state = State();
  state.currentViewport = &viewport;
  const CViewport::ScopedInsert inserted(viewport, insert, basePoint);
  for (const auto& entity : Entities()) {
    if (!state.budget.Spend()) return;
    if (ShowsInBlock(*entity)) entity->Render();
  }
}

bool CBlockDef::HitTestInsert(const Matrix4& insert, CViewport& viewport, const Point3D& point) {
  if (!visible) return false;
  CDrawingState& state = State();
  state.currentViewport = &viewport;
  const CViewport::ScopedInsert inserted(viewport, insert, basePoint);
  const Point3D blockPoint = TransformPoint(point, Matrix4Invert(viewport.ModelMatrix()));
  // Each entity is tried where the line of sight meets it, as at the top.
  const CViewport::SightLine sight = viewport.SightLineThrough(blockPoint);
  for (const auto& entity : Entities()) {
    if (!state.budget.Spend()) break;
    if (!ShowsInBlock(*entity)) continue;
    // A nested insert adds its own matrix to the model matrix, and so starts from the world.
    if (entity->Record().kind == EntityKind::kInsert) {
      if (entity->HitTest(point)) return true;
      continue;
    }
    if (entity->IsPickedAlong(sight)) return true;
  }
  return false;
}

}  // namespace korvo
