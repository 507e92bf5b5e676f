#pragma once

#include "drawing/result_codes.h"
#include "platform/dc.h"

// What is drawn over a drawing to show where its viewports are and how they look at it.
namespace korvo {

class CDrawingState;

// A frame around every viewport of the current space, on the attached surface.
void DrawViewportBorders(CDrawingState& state);

// A frame one pixel outside a viewport's own, with the pen and mix mode that `dc` has.
// kErrorGeneral for a bad index and in paper space.
ResultCode DrawViewportBorder(CDrawingState& state, int viewportIndex, CDC& dc);

// In the lower-left corner of every viewport, on the attached surface: the world's x and y axes,
// or a box where the view is in perspective. None in paper space.
void DrawUcsIcons(CDrawingState& state);

}  // namespace korvo
