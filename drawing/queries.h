#pragma once

#include <cstdint>
#include <string>

#include "drawing/length_text.h"
#include "drawing/result_codes.h"
#include "drawing/views/view.h"
#include "platform/dc.h"
#include "reader/table_records.h"

// What a host asks of a drawing's tables and viewports by index. A failure changes nothing.
// Points on the screen have y upwards.
namespace korvo {

class CDrawingState;

struct LayerInfo {
  std::string name;
  ColorIndex color = 0;  // negative while the layer is off
  TableIndex linetype = 0;
  bool frozen = false;
};

struct StyleInfo {
  std::string name;
  std::string fontFile;
};

struct Measurement {
  double distance = 0.0;
  std::string text;
};

Result<LayerInfo> GetLayerInfo(const CDrawingState& state, int index);
// `flags` replaces all of the layer's flags.
ResultCode SetLayerInfo(CDrawingState& state, int index, ColorIndex color, TableIndex linetype,
                        std::uint8_t flags);
// The line type's name.
Result<std::string> GetLineTypeInfo(const CDrawingState& state, int index);
Result<StyleInfo> GetStyleInfo(const CDrawingState& state, int index);

// The viewport's screen rectangle.
Result<Box2D> GetVPortExtents(CDrawingState& state, int viewportIndex);
// The view direction.
Result<Point3D> GetViewPoint(CDrawingState& state, int viewportIndex);
// 1 in perspective, 0 in a parallel view; kErrorGeneral in paper space.
ResultCode GetPerspectiveMode(CDrawingState& state, int viewportIndex);
// kErrorGeneral, and the view as it was, where the other projection would lose the mapping.
ResultCode TogglePerspectiveMode(CDrawingState& state, int viewportIndex);

// The distance in the world's xy plane between what two screen points show. A view that cannot
// tell gives kErrorGeneral, as does SelectPoint: neither answers with a number that is not finite.
Result<Measurement> MeasureDistance(CDrawingState& state, int viewportIndex, Point from, Point to,
                                    UnitMode units);
// The point of the world that a screen point shows. The code is the index of its viewport.
Result<Point3D> SelectPoint(CDrawingState& state, const Point3D& screenPoint);

}  // namespace korvo
