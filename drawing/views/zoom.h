#pragma once

#include "drawing/asker.h"
#include "drawing/result_codes.h"
#include "drawing/views/view.h"
#include "platform/dc.h"

// Changes of view. Each takes the index of a viewport of the current space, answers
// kErrorBadViewport when there is no such one, and remembers the view that it replaces. Zooming
// and panning leave a view in perspective as it is. A change that would leave the viewport
// without a sound mapping between world and screen (CViewport::IsMappingSound) is refused with
// kErrorGeneral, and the view stays. Points are screen points, with y upwards.
namespace korvo {

class CDrawingState;
class CViewport;

// Also brings back a viewport that has lost its mapping, in perspective too: to its extents, or
// else to a plan of them, or else to a unit about the world's origin.
ResultCode ZoomExtents(CDrawingState& state, int viewportIndex);
// To the limits, when the view is a plan and they hold the drawing; else to the extents.
ResultCode ZoomAll(CDrawingState& state, int viewportIndex);
// A window without an area is refused with kErrorGeneral. So is one in perspective when a script
// asks; a user is told instead, and the view stays.
ResultCode ZoomWindow(CDrawingState& state, int viewportIndex, Point corner, Point opposite,
                      Asker asker = Asker::kUser);
// A factor above 1 magnifies; one that is not positive is refused with kErrorGeneral.
ResultCode ZoomScale(CDrawingState& state, int viewportIndex, double factor);
ResultCode ZoomPrevious(CDrawingState& state, int viewportIndex);
ResultCode Pan(CDrawingState& state, int viewportIndex, double dx, double dy);
// Back to the view that the file gave.
ResultCode RestoreVPort(CDrawingState& state, int viewportIndex);
// Looks at the whole drawing from `direction`. Not in paper space.
ResultCode SetViewPoint(CDrawingState& state, int viewportIndex, const Point3D& direction);

// The view of a parallel viewport that shows the drawing's extents, or a part of its screen.
View ViewOfExtents(const CViewport& viewport);
View ViewOfScreenWindow(const CViewport& viewport, Point corner, Point opposite);

}  // namespace korvo
