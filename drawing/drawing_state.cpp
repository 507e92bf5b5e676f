#include "drawing/drawing_state.h"

#include <algorithm>
#include <utility>

#include "drawing/colors.h"

namespace korvo {

void CDrawingState::SetScreenRect(const Rect& rect) {
  outputRect_ = rect;
  const Point origin{rect.left, rect.top};
  for (CViewport& tile : tiles) {
    tile.SetOutput(origin, rect.Width() - 1.0, rect.Height() - 1.0);
  }
  paperView.SetOutput(origin, rect.Width(), rect.Height());
  for (CViewport& viewport : paperViewports) {
    viewport.SetOutput(origin, rect.Width(), rect.Height());
  }
}

void CDrawingState::UpdateViewport(CViewport& viewport) {
  viewport.Update();
  if (&viewport != &paperView) return;
  for (CViewport& floating : paperViewports) {
    floating.Update();
  }
}

CViewport* CDrawingState::AddressedViewport(int index) {
  return spaceMode == SpaceMode::kPaper ? &paperView : ModelViewport(index);
}

CViewport* CDrawingState::ModelViewport(int index) {
  return spaceMode == SpaceMode::kTiled ? tiles.Find(index) : paperViewports.Find(index);
}

CViewport* CDrawingState::PointedViewport(int index) {
  return spaceMode == SpaceMode::kPaper ? tiles.Find(index) : ModelViewport(index);
}

int CDrawingState::ViewportAt(int x, int y) {
  for (int index = 0; const CViewport* viewport = PointedViewport(index); ++index) {
    if (viewport->on && viewport->ScreenRect().Contains(x, y)) return index;
  }
  return -1;
}

void CDrawingState::GrowPaperExtents(const Point2D& point) {
  Box2D& box = paperExtents;
  box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
  box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
}

void CDrawingState::GrowLayerExtents(TableIndex layer, const Box3D& box, bool showsWhileOff) {
  if (!box.IsValid() || layers.Count() == 0) return;
  // Where an entity's layer index is outside the table, it shows as the last layer does.
  const auto index = static_cast<std::size_t>(layers.Find(layer) ? layer : layers.Count() - 1);
  if (layerExtents_.size() <= index) layerExtents_.resize(index + 1);
  GrowBox3D(layerExtents_[index].all, box);
  if (showsWhileOff) GrowBox3D(layerExtents_[index].whileOff, box);
}

Box3D CDrawingState::ShownExtents() const {
  Box3D shown;
  for (std::size_t index = 0; index < layerExtents_.size(); ++index) {
    const LayerRecord& layer = layers.GetAt(static_cast<int>(index));
    if (layer.IsFrozen()) continue;
    GrowBox3D(shown, layer.IsVisible() ? layerExtents_[index].all : layerExtents_[index].whileOff);
  }
  return shown.IsValid() ? shown : extents;
}

int CDrawingState::SetFillMode(int mode) {
  return std::exchange(fillMode, mode);
}

void CDrawingState::AttachDC(CDC& dc) {
  dc_ = &dc;
  previousPen_.reset();
  budget.Renew(outputRect_);
}

void CDrawingState::DetachDC() {
  if (previousPen_) dc_->SelectPen(*previousPen_);
  previousPen_.reset();
  dc_ = nullptr;
}

void CDrawingState::SelectPenColor(ColorRef color) {
  color = ContrastingColor(color, background);
  if (previousPen_ && color == penColor_) return;
  const Pen replaced = dc_->SelectPen({color, kPenWidth});
  if (!previousPen_) previousPen_ = replaced;
  penColor_ = color;
}

}  // namespace korvo
