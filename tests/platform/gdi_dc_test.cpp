/*
 * Draws the same shapes through CGdiDC and through plain GDI calls, or through CGdiDC in two mix
 * modes, and compares the results pixel by pixel. Picture supplies a fresh 32-bit bitmap for each
 * drawing and returns a copy of its pixels, so two pictures can be compared as vectors. The line
 * test depends on Scribble giving the same segments on each call.
 */
#include "platform/win32/gdi_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <vector>

namespace korvo {
namespace {

constexpr int kSide = 200;

// The selection is declared last and so is destroyed first, before the bitmap and the DC it refers
// to. The pixels are copied into the result before any of them goes.
template <typename Paint>
std::vector<DWORD> Picture(Paint paint) {
  const WindowDC screen(nullptr);
  const OwnedDC dc(CreateCompatibleDC(screen.Get()));
  BITMAPINFO format{};
  // At 32 bits a row needs no padding, so kSide * kSide DWORDs cover the bitmap exactly.
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const GdiObject<HBITMAP> bitmap(CreateDIBSection(dc.get(), &format, 0, &bits, nullptr, 0));
  const ScopedSelection selection(dc.get(), bitmap.get());
  paint(dc.get());
  // GDI may still hold drawing calls in its batch; the memory may be read only after a flush.
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  return {pixels, pixels + kSide * kSide};
}

struct Segment {
  Point from, to;
  ColorRef color;
};

// The generator keeps its default seed, so each call returns the same 6000 segments. Chains of
// three are joined end to end; steps of -3 to 3 may lead slightly outside the bitmap.
std::vector<Segment> Scribble() {
  std::minstd_rand random;
  const auto next = [&](int limit) { return static_cast<int>(random() % limit); };
  std::vector<Segment> segments;
  Point from;
  for (int i = 0; i < 6000; ++i) {
    if (i % 3 == 0) from = {next(kSide), next(kSide)};
    const Point to{from.x + next(7) - 3, from.y + next(7) - 3};
    // The colour changes after 50 segments. As 50 is no multiple of 3, it also changes in the
    // middle of a chain.
    segments.push_back({from, to, i / 50 % 2 == 0 ? Rgb(255, 0, 0) : Rgb(0, 90, 255)});
    from = to;
  }
  return segments;
}

TEST(GdiDC, GatheredLinesPaintThePixelsOfSingleCalls) {
  // Inversion shows what copying hides: a pixel drawn twice returns to its old colour.
  for (const MixMode mode : {MixMode::kCopyPen, MixMode::kNot}) {
    const auto gathered = Picture([&](HDC handle) {
      CGdiDC dc(handle);
      dc.SetROP2(mode);
      for (const Segment& segment : Scribble()) {
        dc.SelectPen({segment.color});
        dc.MoveTo(segment.from);
        dc.LineTo(segment.to);
        // Pixels set between the lines make their order matter, since a later inverting line
        // changes a pixel set before it.
        if (segment.to.x % 2 == 0) dc.SetPixel(segment.to, segment.color);
      }
    });
    const auto single = Picture([&](HDC dc) {
      SetROP2(dc, static_cast<int>(mode));
      for (const Segment& segment : Scribble()) {
        const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, segment.color));
        const ScopedSelection selection(dc, pen.get());
        MoveToEx(dc, segment.from.x, segment.from.y, nullptr);
        LineTo(dc, segment.to.x, segment.to.y);
        if (segment.to.x % 2 == 0) SetPixel(dc, segment.to.x, segment.to.y, segment.color);
      }
    });
    EXPECT_TRUE(gathered == single) << "mix mode " << static_cast<int>(mode);
  }
}

// A leader's arrowhead, 24 pixels long and 8 wide.
TEST(GdiDC, AnInvertedPolygonCoversThePixelsThatItPaints) {
  // Two corners coincide and the last repeats the first, so some edges have no length.
  const Point corners[] = {{104, 124}, {100, 100}, {96, 124}, {96, 124}, {104, 124}};
  const auto paint = [&](std::initializer_list<MixMode> modes) {
    // What a 32-bit bitmap keeps beyond the colour shows nowhere.
    std::vector<DWORD> picture = Picture([&](HDC dc) {
      // On white, inverting gives the same black that the copying pen paints.
      PatBlt(dc, 0, 0, kSide, kSide, WHITENESS);
      CGdiDC surface(dc);
      for (const MixMode mode : modes) {
        surface.SetROP2(mode);
        surface.Polygon(corners, kBlack, nullptr);
      }
    });
    for (DWORD& pixel : picture) {
      pixel &= kWhite;
    }
    return picture;
  };
  const std::vector<DWORD> painted = paint({MixMode::kCopyPen});
  // Keeps the comparison below from passing on two blank pictures. The triangle's area alone is 24
  // * 8 / 2 = 96.
  EXPECT_GT(std::ranges::count(painted, 0u), 100);
  EXPECT_TRUE(paint({MixMode::kNot}) == painted);
  EXPECT_EQ(std::ranges::count(paint({MixMode::kNot, MixMode::kNot}), 0u), 0) << "and it is gone";
}

}  // namespace
}  // namespace korvo
