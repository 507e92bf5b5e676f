/*
 * Decides whether an entity is drawn and resolves what its drawing needs. A pass selects its
 * viewport where it has one, asks IsShownIn, then calls Render, which skips what is out of view
 * and otherwise runs the kind's Draw. Nearly all of it reads the drawing state, so Attach must
 * come first.
 */
#include "drawing/entity/entity.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "drawing/colors.h"
#include "drawing/drawing_state.h"

namespace korvo {

CEntity::CEntity(EntityRecordPtr record, Coordinates coordinates)
    : record_(std::move(record)), coordinates_(coordinates) {
  if (coordinates == Coordinates::kObject && record_->extrusion != kZAxis) {
    ocs_ = std::make_unique<OcsMatrix>(BuildOcsMatrix(record_->extrusion));
  }
}

CEntity::~CEntity() = default;

CViewport& CEntity::Viewport() const {
  return *state_->currentViewport;
}

bool CEntity::Spend(std::int64_t units) const {
  return state_->budget.Spend(units);
}

bool CEntity::HitTest(const Point3D&) {
  return false;
}

bool CEntity::IsPickedAlong(const CViewport::SightLine& sight) {
  // The box test goes first and spares most points the kind's own HitTest, which answers false
  // unless overridden.
  return sight.AnyPointIn(extents_, kPickTolerance, [this](const Point3D& point) {
    return ExtentsContain(point) && HitTest(point);
  });
}

bool CEntity::ShowsOnLayer(TableIndex layer) const {
  const LayerRecord& entry = state_->layers.GetAt(layer);
  // Freezing wins over ShowsOnALayerThatIsOff, which can only excuse a layer that is off.
  if (entry.IsFrozen() || state_->currentViewport->IsLayerFrozenHere(layer)) return false;
  return entry.IsVisible() || ShowsOnALayerThatIsOff();
}

bool CEntity::LayerShows() const {
  const CEntity* whole = Whole();
  if (whole != nullptr && !whole->LayerShows()) return false;
  return ShowsOnLayer(state_->EffectiveLayer(record_->layerIndex));
}

// In the current viewport.
bool CEntity::IsShownIn(bool paperSpace) const {
  // The charge comes first, so even hidden entities use up the budget.
  return Spend() && record_->paperSpace == paperSpace && LayerShows();
}

void CEntity::DrawModelSpace() {
  if (IsShownIn(false)) Render();
}

void CEntity::DrawInViewport(CViewport& viewport) {
  // Must precede IsShownIn, which looks up layers frozen in the current viewport.
  state_->SetCurrentViewport(viewport);
  if (IsShownIn(false)) Render();
}

void CEntity::DrawPaperSpace() {
  state_->SetCurrentViewport(state_->paperView);
  if (!IsShownIn(true)) return;
  Render();
  if (!extents_.IsValid()) return;
  state_->GrowPaperExtents({extents_.min.x, extents_.min.y});
  state_->GrowPaperExtents({extents_.max.x, extents_.max.y});
}

// Whatever is being measured is drawn even when it is out of view.
void CEntity::Render() {
  const InsertContext& insert = state_->insert;
  // Within a block the insert's box decides; elsewhere the entity measures until a draw leaves a
  // valid box, and until then it is never skipped as out of view.
  const bool measuring = insert.depth > 0 ? insert.measuredBox != nullptr : !extentsDone_;
  if (!Spend() || (!measuring && IsOutOfView())) return;
  std::optional<ScopedInsertContext> handedDown;
  if (const CEntity* whole = Whole()) {
    InsertContext context = insert;
    whole->HandDown(context);
    // Held in the optional to the end of the method, so that Draw runs under the whole's context.
    handedDown.emplace(state_->insert, context);
  }
  Draw();
  extentsDone_ = extentsDone_ || extents_.IsValid();
}

bool CEntity::IsOutOfView() const {
  const std::optional<Reach> reach = ReachInContainer();
  if (!reach) return false;
  // Centre (5, 5, 0) and radius 2 give the box (3, 3, -2) to (7, 7, 2).
  const Point3D corner{reach->radius, reach->radius, reach->radius};
  return Viewport().IsSurelyOutside({reach->center - corner, reach->center + corner});
}

std::optional<Reach> CEntity::OwnReach() const {
  return std::nullopt;
}

std::optional<Reach> CEntity::ReachInContainer() const {
  std::optional<Reach> reach = OwnReach();
  if (!reach) return reach;
  if (record_->thickness != 0.0) reach->radius += ThicknessVector().Length();
  if (ocs_) {
    reach->center = ocs_->ToWorld(reach->center);
    // A z axis of length 2 turns radius 5 into 10; a shorter one never shrinks the ball.
    reach->radius *= std::max(1.0, ocs_->zAxis.Length());
  }
  return reach;
}

Point3D CEntity::ThicknessVector() const {
  return (coordinates_ == Coordinates::kWorld ? record_->extrusion : kZAxis) * record_->thickness;
}

void CEntity::ResolveColor(ColorIndex color, TableIndex layer) const {
  if (color == kColorByLayer) {
    // A layer that is off holds its colour negated.
    const ColorIndex ofLayer = state_->layers.GetAt(state_->EffectiveLayer(layer)).color;
    color = static_cast<ColorIndex>(std::abs(ofLayer));
  } else if (color <= kColorByBlock) {
    color = state_->insert.color;
  }
  const ColorRef before = state_->PenColor();
  state_->SelectPenColor(ColorIndexToRgb(color));
  // Reselecting the same colour is free. The answer is ignored, so the pen is set even on a spent
  // budget.
  if (state_->PenColor() != before) Spend(CWorkBudget::kPenChangeCost);
}

CDashPattern CEntity::ResolveLinetype(TableIndex linetype, double scale) const {
  if (linetype == kLinetypeByLayer) {
    linetype = state_->layers.GetAt(state_->EffectiveLayer(record_->layerIndex)).linetype;
  } else if (linetype < 0) {
    linetype = state_->insert.linetype;
  }
  // A layer's or insert's own line type may be negative too; it is not resolved again but drawn
  // solid.
  if (linetype < 0) return {};
  const std::vector<double>& dashes = state_->linetypes.GetAt(linetype).dashes;
  if (dashes.empty()) return {};
  // The pattern keeps a view of the table's dashes, so it must not outlive them.
  return {dashes, scale * state_->ltscale, state_->budget};
}

bool CEntity::FillsShow() const {
  return state_->fillMode != 0 && Viewport().view.direction.IsEqual(kZAxis);
}

double CEntity::PixelsPerUnit() const {
  return Viewport().Scale() * Viewport().ModelMatrix().GetRow(0).Length();
}

}  // namespace korvo
