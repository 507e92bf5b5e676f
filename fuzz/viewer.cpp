#include "fuzz/viewer.h"

#include "drawing/entity/entity.h"
#include "drawing/queries.h"
#include "drawing/views/zoom.h"

namespace korvo::fuzz {
namespace {

// Far less than a paint is usually allowed, so that a greedy input does not hold up the search.
// Work that the budget does not bound still shows as a slow input.
constexpr CWorkBudget::Terms kTightBudget{.baseUnits = 30'000, .unitsPerByte = 0};

constexpr int kPickedEntities = 6;
constexpr double kMagnification = 40.0;
constexpr Point3D kObliqueDirection{1.0, -2.0, 1.5};
constexpr Rect kPage{100, 100, 4900, 6700};

}  // namespace

Viewer::Viewer(const std::string& path) {
  doc_.Open(path);
  Drawing().State().budget = CWorkBudget(kTightBudget);
  Paint();
}

RedlineContents Viewer::Contents() {
  return {settings_, *this, Drawing().State(), Drawing().Redlines()};
}

void Viewer::Paint() {
  doc_.Draw(dc_, kOutput);
}

void Viewer::LookAround() {
  LookAtModel();
  if (Drawing().State().paperSpacePresent) LookAtPaper();
}

void Viewer::LookAtModel() {
  CDrawingState& state = Drawing().State();
  doc_.SetDrawingMode(SpaceMode::kTiled);
  ZoomAll(state, 0);
  Pick();
  ZoomScale(state, 0, kMagnification);
  Paint();

  SetViewPoint(state, 0, kObliqueDirection);
  doc_.DrawActiveViewport(dc_, kPage);
  TogglePerspectiveMode(state, 0);
  Paint();
  SelectPoint(state, {100.0, 100.0});
  MeasureDistance(state, 0, {10, 10}, {200, 100}, UnitMode{});

  if (!state.namedViews.empty()) {
    DisplayNamedView(state, 0, state.namedViews.back().name);
    Paint();
  }
}

void Viewer::LookAtPaper() {
  CDrawingState& state = Drawing().State();
  doc_.SetDrawingMode(SpaceMode::kFloating);
  Paint();
  Pick();
  doc_.HighlightViewport(0, dc_);

  doc_.SetDrawingMode(SpaceMode::kPaper);
  ZoomExtents(state, 0);
  ZoomScale(state, 0, kMagnification);
  Paint();
}

// At the middles and corners of entities, since a point taken blindly is near none.
void Viewer::Pick() {
  const CViewport* viewport = Drawing().State().PointedViewport(0);
  if (viewport == nullptr) return;
  const CEntityList& entities = Drawing().Entities();
  const std::size_t step = entities.size() / kPickedEntities + 1;
  for (std::size_t index = 0; index < entities.size(); index += step) {
    const Box3D box = entities[index]->Extents();
    const Point3D middle = viewport->WorldToScreen((box.min + box.max) * 0.5);
    const Point3D corner = viewport->WorldToScreen(box.min);
    Drawing().PickEntity(0, {middle.x, middle.y});
    Drawing().PickInsert(0, {corner.x, corner.y});
  }
}

}  // namespace korvo::fuzz
