/*
 * Answers a host's questions about layers, line types, text styles and viewports, and makes the
 * few changes it may ask for. Each function looks its subject up in the drawing state by index or
 * screen point, turns a failed look-up into an error code, and only then reads or writes. What the
 * host gets back are copies, so changing them leaves the drawing as it is.
 */
#include "drawing/queries.h"

#include <cmath>

#include "drawing/drawing_state.h"
#include "drawing/views/sound_view.h"

namespace korvo {

Result<LayerInfo> GetLayerInfo(const CDrawingState& state, int index) {
  const LayerRecord* layer = state.layers.Find(index);
  if (layer == nullptr) return {kErrorBadLayer};
  return {kSuccess, {layer->name, layer->color, layer->linetype, layer->IsFrozen()}};
}

ResultCode SetLayerInfo(CDrawingState& state, int index, ColorIndex color, TableIndex linetype,
                        std::uint8_t flags) {
  // A negative line type is reported first only when the layer index is not negative; with both
  // negative the answer is kErrorBadLayer. Both tests come before the first write, so a refused
  // call leaves the layer whole.
  if (index >= 0 && linetype < 0) return kErrorBadLinetype;
  LayerRecord* layer = state.layers.Find(index);
  if (layer == nullptr) return kErrorBadLayer;
  layer->color = color;
  layer->linetype = linetype;
  layer->flags = flags;
  return kSuccess;
}

Result<std::string> GetLineTypeInfo(const CDrawingState& state, int index) {
  const LinetypeRecord* linetype = state.linetypes.Find(index);
  if (linetype == nullptr) return {kErrorBadLinetype};
  return {kSuccess, linetype->name};
}

Result<StyleInfo> GetStyleInfo(const CDrawingState& state, int index) {
  const CTextStyleRecord* style = state.textStyles.Find(index);
  if (style == nullptr) return {kErrorBadStyle};
  return {kSuccess, {style->name, style->fontFile}};
}

Result<Box2D> GetVPortExtents(CDrawingState& state, int viewportIndex) {
  const CViewport* viewport = state.PointedViewport(viewportIndex);
  if (viewport == nullptr) return {kErrorBadViewport};
  return {kSuccess, viewport->ScreenRect()};
}

Result<Point3D> GetViewPoint(CDrawingState& state, int viewportIndex) {
  const CViewport* viewport = state.ModelViewport(viewportIndex);
  if (viewport == nullptr || state.spaceMode == SpaceMode::kPaper) return {kErrorBadViewport};
  return {kSuccess, viewport->view.direction};
}

ResultCode GetPerspectiveMode(CDrawingState& state, int viewportIndex) {
  // Tested before the look-up, so in paper space even a bad index gives kErrorGeneral.
  // GetViewPoint answers kErrorBadViewport there.
  if (state.spaceMode == SpaceMode::kPaper) return kErrorGeneral;
  const CViewport* viewport = state.ModelViewport(viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  return viewport->view.perspective ? 1 : 0;
}

ResultCode TogglePerspectiveMode(CDrawingState& state, int viewportIndex) {
  CViewport* viewport = state.ModelViewport(viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  // The change is made on a copy, so the viewport's own view is untouched until TakeSoundView has
  // judged the new one.
  View toggled = viewport->view;
  toggled.perspective = !toggled.perspective;
  return TakeSoundView(state, *viewport, toggled) ? kSuccess : kErrorGeneral;
}

Result<Measurement> MeasureDistance(CDrawingState& state, int viewportIndex, Point from, Point to,
                                    UnitMode units) {
  const CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport == nullptr) return {kErrorBadViewport};
  const double distance = viewport->ScreenToWorldDistance(from, to);
  // Stops infinities and NaN before they reach the host as a number or as text.
  if (!std::isfinite(distance)) return {kErrorGeneral};
  return {kSuccess, {distance, FormatLength(distance, units)}};
}

Result<Point3D> SelectPoint(CDrawingState& state, const Point3D& screenPoint) {
  if (state.spaceMode == SpaceMode::kPaper) return {kErrorBadViewport};
  const int index =
      state.ViewportAt(TruncateToPixel(screenPoint.x), TruncateToPixel(screenPoint.y));
  // The index travels as the result code, where one above 32767 would wrap to a negative number
  // and look like a failure.
  if (index < 0 || index > kLargestResult) return {kErrorBadViewport};
  const Point3D world = state.PointedViewport(index)->ScreenToWorld(screenPoint);
  if (!world.IsFinite()) return {kErrorGeneral};
  // Success here can be any code from 0 up, so callers have to test Ok() and not compare with
  // kSuccess.
  return {static_cast<ResultCode>(index), world};
}

}  // namespace korvo
