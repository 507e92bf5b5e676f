#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "drawing/drawing_state.h"
#include "tests/support/recording_dc.h"

namespace korvo::test {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

// One tile with a plan of the world from (0, 0) to (40, 30), at 10 pixels to the unit: its screen
// rectangle runs from (1, 1) to (401, 301). The drawing lies between (10, 10) and (30, 20).
class ViewFixture : public ::testing::Test {
 protected:
  static constexpr Rect kOutput{0, 0, 403, 303};

  ViewFixture() {
    state.extents = {{10, 10}, {30, 20}};
    tile.InitFromVPort(Plan());
    state.SetScreenRect(kOutput);
  }

  static VportRecord Plan() {
    VportRecord record;
    record.name = "*ACTIVE";
    record.upperRight = {1, 1};
    record.viewCenter = {20, 15};
    record.viewHeight = 30;
    record.aspectRatio = 4.0 / 3.0;
    record.viewDirection = kZAxis;
    record.lensLength = 50;
    return record;
  }

  // Shows the default sheet of 12 by 9 at 100 pixels to the unit, its corner at (1, 1). On it, from
  // (2, 2) to (6, 5), a viewport shows what the tile does, at the same scale.
  CViewportEntity& ShowSheet(SpaceMode mode) {
    ViewportRecord record;
    record.view = Plan();
    record.view.aspectRatio = 0;
    record.center = {4, 3.5};
    record.width = 4;
    record.height = 3;
    CViewportEntity& viewport = state.paperViewports.Add(state);
    viewport.InitFromEntity(record);
    state.spaceMode = mode;
    state.SetScreenRect({0, 0, 1202, 902});
    return viewport;
  }

  CRecordingDC dc;
  CDrawingState state;
  CViewport& tile = state.tiles.Add(state);
};

}  // namespace korvo::test
