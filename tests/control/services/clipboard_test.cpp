/*
 * Copies regions of the control to the clipboard, by the automation call and by dragging a band,
 * and compares the bitmap with the same part of a repaint. Take empties the clipboard whenever it
 * looks, so each copy is judged by itself and one that fails leaves nothing to find.
 */
#include <climits>
#include <optional>

#include "drawing/result_codes.h"
#include "tests/control/input/user_fixture.h"

namespace korvo::test {
namespace {

CPicture Cut(HDC source, const Rect& region) {
  CPicture part({region.Width(), region.Height()});
  BitBlt(part.DC(), 0, 0, region.Width(), region.Height(), source, region.left, region.top,
         SRCCOPY);
  return part;
}

class ClipboardTest : public UserTest {
 protected:
  ClipboardTest() { Take(); }

  // Leaves the clipboard empty.
  std::optional<CPicture> Take() {
    EXPECT_TRUE(OpenClipboard(host_.Container().Window()));
    std::optional<CPicture> picture;
    // The bitmap belongs to the clipboard, so its pixels are copied out before closing and the
    // handle is not deleted.
    if (const HANDLE bitmap = GetClipboardData(CF_BITMAP)) {
      BITMAP shape{};
      GetObjectA(bitmap, sizeof shape, &shape);
      const OwnedDC dc(CreateCompatibleDC(nullptr));
      const ScopedSelection selection(dc.get(), bitmap);
      picture = Cut(dc.get(), {0, 0, shape.bmWidth, shape.bmHeight});
    }
    EmptyClipboard();
    CloseClipboard();
    return picture;
  }

  // A missing picture compares unequal. The check uses up the contents, so it works once for each
  // copy.
  bool Holds(const Rect& region) { return Take() == Cut(host_.Repaint().DC(), region); }

  long Copy(long x1, long y1, long x2, long y2) {
    return host_.Call(L"CopyToClipboard", {x1, y1, x2, y2});
  }
};

TEST_F(ClipboardTest, HoldsThePixelsOfAsMuchOfTheRegionAsIsInTheWindow) {
  // All zeros ask for the whole window, swapped corners are sorted, and the rest is cut to 400 by
  // 300. The width asked for in the last row does not fit an int.
  const std::pair<Rect, Rect> askedAndCopied[] = {
      {{0, 0, 0, 0}, {0, 0, 400, 300}},
      {{310, 210, 40, 90}, {40, 90, 310, 210}},
      {{300, -50, 5000, 200}, {300, 0, 400, 200}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 400, 300}},
  };
  for (const auto& [asked, copied] : askedAndCopied) {
    EXPECT_EQ(Copy(asked.left, asked.top, asked.right, asked.bottom), 0);
    EXPECT_TRUE(Holds(copied)) << asked.left;
  }
}

TEST_F(ClipboardTest, HoldsAViewThatTheWindowHadYetToPaint) {
  host_.Call(L"ZoomScale", {0, 0.5});
  host_.Call(L"ReDraw");
  EXPECT_EQ(Copy(0, 0, 0, 0), 0);
  // The line takes 300 * 0.5 = 150 pixels, and a circle of radius 15 about 4 * 1.414 * 15 = 85.
  EXPECT_NEAR(Take().value().Count(kBlue), 150 + 85, 15);  // the line and the circle at half size
}

TEST_F(ClipboardTest, ACopyThatFailsSaysSo) {
  EXPECT_EQ(Copy(10, 10, 10, 90), kErrorGeneral);
  EXPECT_EQ(Copy(500, 10, 600, 90), kErrorGeneral);

  // While another window has the clipboard open, the control cannot open it.
  ASSERT_TRUE(OpenClipboard(host_.Container().Window()));
  EXPECT_EQ(Copy(0, 0, 0, 0), kErrorGeneral);
  CloseClipboard();

  EXPECT_EQ(ControlHost().Call(L"CopyToClipboard", {0, 0, 0, 0}), kErrorGeneral);
  host_.As<IOleInPlaceObject>()->InPlaceDeactivate();
  EXPECT_EQ(Copy(0, 0, 0, 0), kErrorGeneral);
  EXPECT_FALSE(Take());
}

TEST_F(ClipboardTest, TheBandCopiesWhatItEnclosesButNotItselfUnlessItIsTooThin) {
  Choose(ID_EDIT_COPY);
  Drag({320, 220}, {60, 80});
  EXPECT_TRUE(Holds({60, 80, 320, 220}));

  // Two pixels wide, then two pixels high: both bands are too thin to copy.
  for (const Point to : {Point{62, 200}, Point{300, 78}}) {
    Choose(ID_EDIT_COPY);
    Drag({60, 80}, to);
    EXPECT_FALSE(Take());
  }
}

}  // namespace
}  // namespace korvo::test
