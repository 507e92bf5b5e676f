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
  for (const auto& entity : Entities()) {
    if (!state.budget.Spend()) break;
    if (!ShowsInBlock(*entity)) continue;
    // A nested insert adds its own matrix to the model matrix, and so starts from the world.
    const bool hit = entity->Record().kind == EntityKind::kInsert
                         ? entity->HitTest(point)
                         : entity->ExtentsContain(blockPoint) && entity->HitTest(blockPoint);
    if (hit) return true;
  }
  return false;
}

}  // namespace korvo
