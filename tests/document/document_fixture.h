#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "document/drawing_doc.h"
#include "drawing/entity/entity.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/recording_dc.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kGreen = Rgb(0, 255, 0);

MATCHER_P2(Joins, from, to, "") {
  return arg.points == std::vector<Point>{from, to};
}

// A document without decorations or redline files, and a drawing for it to show.
class DocumentFixture : public ::testing::Test, public CBackColorSource {
 protected:
  // A tile in it is 400 by 300 pixels, with its lower-left corner at the pixel (1, 301).
  static constexpr Rect kOutput{0, 0, 403, 303};

  OleColor GetBackColor() const override { return backColor; }
  void SetBackColor(OleColor color) override { backColor = color; }
  ColorRef TranslateColor(OleColor color) const override { return color; }

  // Looks at the world from (0, 0) to (40, 30), at 10 pixels to the unit.
  DxfBuilder& Framed() {
    dxf.Header("$EXTMIN", {{10, Point3D{}}}).Header("$EXTMAX", {{10, Point3D{40, 30}}});
    return dxf.ActiveViewport({20, 15}, 30, 4.0 / 3.0);
  }
  static Point Pixel(int x, int y) { return {1 + 10 * x, 301 - 10 * y}; }

  // Both give the lines of the paint.
  std::vector<Stroke> Open() {
    doc.Open(folder.Write("plan.dxf", dxf.Ascii()));
    return Paint();
  }
  std::vector<Stroke> Paint(const Rect& rect = kOutput) {
    dc.Clear();
    EXPECT_TRUE(doc.Draw(dc, rect));
    return dc.Lines();
  }

  CDrawing& Drawing() { return *doc.Drawing(); }
  CDrawingState& State() { return Drawing().State(); }

  TempFolder folder;
  DxfBuilder dxf;
  CRecordingDC dc;
  OleColor backColor = kWhite;
  ViewerSettings settings{.drawingName = "",
                          .drawUcsIcon = false,
                          .drawVPortRect = false,
                          .saveRedlineOnExit = false,
                          .openWithRedline = false};
  CDrawingDoc doc{settings, *this};
};

}  // namespace korvo::test
