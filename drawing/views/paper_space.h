#pragma once

#include "drawing/views/viewport.h"
#include "reader/entity_bodies.h"

namespace korvo {

// The view of the paper sheet, which fills the output rectangle.
class CPaperSpaceView final : public CViewport {
 public:
  // Starts on a sheet of 12 by 9 units.
  explicit CPaperSpaceView(const CDrawingState& owner);

  // Takes the sheet from a drawing's first VIEWPORT entity.
  void InitFromEntity(const ViewportRecord& record);

  void Update() override;
  // The extents of what is on the paper.
  Box2D ProjectExtents() const override;
};

// A window on the paper through which the model is seen.
class CViewportEntity final : public CViewport {
 public:
  using CViewport::CViewport;

  Box2D paperRect;
  ColorIndex frameColor = 0;
  TableIndex frameLayer = 0;

  void InitFromEntity(const ViewportRecord& record);

  // Follows the paper view, which must be up to date.
  void Update() override;
};

}  // namespace korvo
