/*
 * Tries a view on the viewport and, if the mapping proves unsound, puts the old one back and
 * updates again.
 */
#include "drawing/views/sound_view.h"

#include "drawing/drawing_state.h"

namespace korvo {

bool TakeSoundView(CDrawingState& state, CViewport& viewport, const View& view) {
  const View before = viewport.view;
  viewport.view = view;
  state.UpdateViewport(viewport);
  if (viewport.IsMappingSound()) return true;
  viewport.view = before;
  state.UpdateViewport(viewport);
  return false;
}

}  // namespace korvo
