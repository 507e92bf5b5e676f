#pragma once

#include "drawing/views/view.h"

namespace korvo {

class CDrawingState;
class CViewport;

// Gives the viewport `view`, unless that would leave it without a sound mapping between world and
// screen (CViewport::IsMappingSound); then it keeps the view it had. Nothing is remembered.
bool TakeSoundView(CDrawingState& state, CViewport& viewport, const View& view);

}  // namespace korvo
