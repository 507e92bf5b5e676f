/*
 * Keeps the band's picture in step with its two points, by drawing the old band again before each
 * move to wipe it.
 */
#include "control/input/rubber_band.h"

#include "redline/figures.h"

namespace korvo {

void CRubberBand::Arm(Kind kind) {
  kind_ = kind;
  running_ = false;
}

void CRubberBand::Start(Point point) {
  from_ = to_ = point;
  running_ = true;
}

void CRubberBand::Track(Point point, CDC& dc) {
  Draw(dc);
  to_ = point;
  Draw(dc);
}

void CRubberBand::End(Point point, CDC& dc) {
  Draw(dc);
  to_ = point;
  // Must follow the Draw above, which does nothing once running_ is false.
  Arm(Kind::kNone);
}

void CRubberBand::Draw(CDC& dc) const {
  if (!running_) return;
  const ScopedMixMode inverting(dc, MixMode::kNot);
  if (kind_ == Kind::kLine) return DrawSegment(dc, from_, to_);
  DrawOutline(dc, from_, to_);
}

}  // namespace korvo
