/*
 * Owns the entities of a drawing or a block, draws them, finds the one shown at a screen point and
 * edits their common attributes. Drawing and picking walk the same list from the front, and an
 * entity's place in it is the index a host uses. Both lean on the shared drawing state: DrawAll
 * and Pick make a viewport current there before they draw or test an entity. DrawAll and
 * DrawPaperSpace stop when the state's budget is exhausted and do not renew it, so that has to
 * happen beforehand.
 */
#include "drawing/entity_container.h"

#include <optional>
#include <utility>

#include "drawing/drawing_state.h"
#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

namespace korvo {
namespace {

// In paper space, the floating viewport through which the model shows at a screen point.
CViewport* FloatingViewportAt(CDrawingState& state, const Point2D& screenPoint) {
  // The search runs from the front, so where two viewports overlap the earlier one wins. One that
  // is off is passed over.
  for (CViewport& viewport : state.paperViewports) {
    if (viewport.on && viewport.ClipRect().Contains(screenPoint.x, screenPoint.y)) return &viewport;
  }
  return nullptr;
}

// What shows an entity of that space at the point, if anything does.
struct PickViews {
  CViewport* model = nullptr;
  CViewport* paper = nullptr;

  CViewport* For(const EntityRecord& record) const { return record.paperSpace ? paper : model; }
};

// In paper space that is the sheet with the model through the viewport under the point; otherwise
// the model through the viewport of that index, which may be any tile.
std::optional<PickViews> ViewsAt(CDrawingState& state, int viewportIndex,
                                 const Point2D& screenPoint) {
  if (state.spaceMode == SpaceMode::kPaper) {
    // The sheet can be picked even where no floating viewport lies under the point; then only
    // `model` is null.
    return PickViews{FloatingViewportAt(state, screenPoint), &state.paperView};
  }
  CViewport* viewport = state.PointedViewport(viewportIndex);
  if (viewport == nullptr) return std::nullopt;
  return PickViews{viewport, nullptr};
}

// The first entity that `accepts` and that is shown at a screen point. Every point along the line
// of sight shows there; each entity is tried where the line meets it.
template <typename Filter>
std::optional<std::size_t> Pick(const CEntityContainer& container, int viewportIndex,
                                const Point2D& screenPoint, Filter accepts) {
  CDrawingState& state = container.State();
  const std::optional<PickViews> views = ViewsAt(state, viewportIndex, screenPoint);
  if (!views) return std::nullopt;
  state.budget.Renew(state.OutputRect());

  std::optional<CViewport::SightLine> modelSight;
  std::optional<CViewport::SightLine> paperSight;
  if (views->model != nullptr) modelSight = views->model->SightLineAt(screenPoint);
  if (views->paper != nullptr) paperSight = views->paper->SightLineAt(screenPoint);

  const CEntityList& entities = container.Entities();
  for (std::size_t index = 0; index < entities.size(); ++index) {
    CEntity& entity = *entities[index];
    const EntityRecord& record = entity.Record();
    CViewport* viewport = views->For(record);
    if (viewport == nullptr || !accepts(record)) continue;
    // The optional holds a value here: each line of sight was set exactly when its viewport was
    // not null, and a null viewport has been passed over above.
    const CViewport::SightLine& sight = record.paperSpace ? *paperSight : *modelSight;
    // LayerShows is not told the viewport, so it must be current first. It can change from one
    // entity to the next, as sheet and model share one list.
    state.SetCurrentViewport(*viewport);
    if (entity.LayerShows() && entity.IsPickedAlong(sight)) return index;
  }
  return std::nullopt;
}

}  // namespace

CEntityContainer::CEntityContainer(CDrawingState& state) : state_(state) {}

// Defined here because the header only declares CEntity, and unique_ptr needs the complete type to
// delete one.
CEntityContainer::~CEntityContainer() = default;

// The entity must not be null. The reference stays good while the list grows, since growing moves
// the pointers and not the entities.
CEntity& CEntityContainer::AddEntity(std::unique_ptr<CEntity> entity) {
  entity->Attach(state_);
  return *entities_.emplace_back(std::move(entity));
}

void CEntityContainer::DrawAll(CViewport& viewport) {
  state_.SetCurrentViewport(viewport);
  for (const auto& entity : entities_) {
    if (state_.budget.IsExhausted()) return;
    if (state_.spaceMode == SpaceMode::kTiled) {
      entity->DrawModelSpace();
    } else {
      entity->DrawInViewport(viewport);
    }
  }
}

void CEntityContainer::DrawPaperSpace() {
  for (const auto& entity : entities_) {
    if (state_.budget.IsExhausted()) return;
    entity->DrawPaperSpace();
  }
}

ResultCode CEntityContainer::RenderViewportToDC(CDC& dc, int viewportIndex, const Rect& rect) {
  CViewport* source = state_.ModelViewport(viewportIndex);
  if (source == nullptr) return kErrorBadViewport;

  // Drawing goes through a temporary viewport, so the source keeps its own output rectangle and
  // transforms.
  CViewport page(state_);
  page.view = source->view;
  page.view.pan = {};  // in pixels of the screen, which mean nothing here
  page.circleZoom = source->circleZoom;
  page.SetFrozenLayers(source->FrozenLayers());
  // Comes after the view and the circle zoom are set, because it rebuilds the transforms from
  // them.
  page.SetOutput({rect.left, rect.top}, rect.Width(), rect.Height());

  const ScopedDC attached(state_, dc);
  // A budget already used up would make DrawAll return before the first entity.
  state_.budget.Renew(rect);
  DrawAll(page);
  // DrawAll made `page` current, and `page` ends with this call, so a viewport that lives on has
  // to take its place.
  state_.SetCurrentViewport(*source);
  return kSuccess;
}

ResultCode CEntityContainer::PickEntity(int viewportIndex, const Point2D& screenPoint) {
  const auto index =
      Pick(*this, viewportIndex, screenPoint, [](const EntityRecord&) { return true; });
  // Index 32767 still fits; 32768 would turn negative in 16 bits and read as a failure.
  if (!index || *index > std::size_t{kLargestResult}) return kErrorGeneral;
  return static_cast<ResultCode>(*index);
}

ResultCode CEntityContainer::PickInsert(int viewportIndex, const Point2D& screenPoint) {
  const auto index = Pick(*this, viewportIndex, screenPoint, [](const EntityRecord& record) {
    return record.kind == EntityKind::kInsert;
  });
  if (!index) return kErrorGeneral;
  return static_cast<const InsertRecord&>(entities_[*index]->Record()).blockIndex;
}

Result<EntityAttributes> CEntityContainer::GetEntityAttributes(int index) const {
  // The comparison goes by true value, so -1 does not count as beyond the size and needs its own
  // test.
  if (index < 0 || std::cmp_greater_equal(index, entities_.size())) return {kErrorGeneral};
  const EntityRecord& record = entities_[index]->Record();
  return {
      kSuccess,
      {record.layerIndex, record.linetypeIndex, record.color, record.thickness, record.elevation}};
}

ResultCode CEntityContainer::SetEntityAttributes(int index, const EntityAttributes& attributes) {
  if (index < 0 || std::cmp_greater_equal(index, entities_.size())) return kErrorGeneral;
  EntityRecord& record = entities_[index]->Record();
  // Compared before the layer is overwritten; afterwards the two would always be equal.
  const bool moves = record.layerIndex != attributes.layer;
  record.layerIndex = attributes.layer;
  record.linetypeIndex = attributes.linetype;
  record.color = attributes.color;
  record.thickness = attributes.thickness;
  record.elevation = attributes.elevation;
  if (moves) MeasureLayers();
  return kSuccess;
}

void CEntityContainer::MeasureLayers() {
  state_.ClearLayerExtents();
  for (const auto& entity : entities_) {
    const EntityRecord& record = entity->Record();
    if (record.paperSpace) continue;
    state_.GrowLayerExtents(record.layerIndex, entity->Extents(), entity->ShowsOnALayerThatIsOff());
  }
}

}  // namespace korvo
