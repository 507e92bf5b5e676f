#include "document/drawing.h"

#include <cmath>
#include <utility>

#include "document/entity_factory.h"
#include "document/table_loading.h"
#include "drawing/views/zoom.h"
#include "platform/counting_dc.h"

namespace korvo {
namespace {

bool HasSize(const View& view) {
  return view.height > 0.0 && view.Width() > 0.0 && std::isfinite(view.Width());
}

// Where the file gives a tile nothing to look at, it looks at the whole drawing.
void GiveSize(CViewport& tile) {
  if (!HasSize(tile.view)) {
    tile.view.perspective = false;
    tile.Update();
    tile.view = ViewOfExtents(tile);
  }
  if (!HasSize(tile.home)) tile.home = ViewOfExtents(tile);
}

}  // namespace

CDrawing::CDrawing() : CEntityContainer(state_), redlines_(state_) {}

CDrawing::~CDrawing() = default;

ResultCode CDrawing::ReadHeaderAndTables(const std::string& path, const Rect& outputRect) {
  if (!Open(path)) return kErrorGeneral;
  if (!LoadTables()) {
    Close();
    return kErrorGeneral;
  }
  state_.budget.AllowFor(GetReader().GetInputSize());

  DrawingTables& tables = GetTables();
  if (tables.layers.IsEmpty()) {
    // In the reader's table, so that layers which it declares later have the same index in both.
    LayerRecord layerZero;
    layerZero.name = kLayerZeroName;
    tables.layers.Add(layerZero);
  }
  LoadHeader(GetHeader(), state_);
  LoadIndexedTables(tables, state_);
  LoadViewports(tables, state_);
  LoadNamedViews(tables, state_);
  state_.shapeFonts = &GetShapeFontTable();
  state_.SetScreenRect(outputRect);
  return kSuccess;
}

ResultCode CDrawing::ReadEntities(CDC& dc) {
  // Drawing an entity takes a view, and the drawing's width for the fineness of its arcs. When the
  // file withholds either, the entities are only measured as they arrive.
  const bool drawWhileReading =
      AreExtentsUsable(state_.extents) && HasSize(state_.tiles.GetAt(0).view);
  CCountingDC nowhere;
  const bool complete = BuildEntities(drawWhileReading ? dc : nowhere);
  Close();

  for (CViewport& tile : state_.tiles) {
    GiveSize(tile);
  }
  state_.SetScreenRect(state_.OutputRect());
  MeasurePaperSpace();

  const ScopedDC attached(state_, dc);
  for (int index = drawWhileReading ? 1 : 0; index < state_.tiles.Count(); ++index) {
    DrawAll(state_.tiles.GetAt(index));
  }
  return complete ? kSuccess : kErrorGeneral;
}

bool CDrawing::BuildEntities(CDC& dc) {
  state_.SetCurrentViewport(state_.tiles.GetAt(0));
  CDrawingLoader& loader = *this;
  factory_ = std::make_unique<CEntityFactory>(*this, loader);
  bool complete = false;
  {
    const ScopedDC attached(state_, dc);
    complete = LoadEntities();
    factory_->Finish();
  }
  {
    CCountingDC nowhere;
    const ScopedDC attached(state_, nowhere);
    factory_->MeasureHidden();
  }
  if (factory_->Extents().IsValid()) state_.extents = factory_->Extents();
  factory_.reset();
  return complete;
}

// A script may zoom to the extents of the paper before that has ever been painted.
void CDrawing::MeasurePaperSpace() {
  CCountingDC nowhere;
  const ScopedDC attached(state_, nowhere);
  DrawPaperSpace();
}

void CDrawing::OnEntity(EntityRecordPtr record) {
  factory_->AddEntityRecord(std::move(record));
}

void CDrawing::OnBlockEntity(EntityRecordPtr record) {
  OnEntity(std::move(record));
}

void CDrawing::OnTablesMerged() {
  state_.budget.AllowFor(GetReader().GetInputSize());
  LoadIndexedTables(GetTables(), state_);
}

void CDrawing::OnMlineStylesRead() {
  OnTablesMerged();
}

}  // namespace korvo
