/*
 * Measures how much drawing a caller asks for: LineTo, Arc and Polygon each add one to a shared
 * count, and the other drawing calls leave it alone.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "platform/dc.h"

namespace korvo {

// A surface without pixels that counts the segments and fills that reach it.
class CCountingDC final : public CDC {
 public:
  std::uint64_t Strokes() const { return strokes_; }

  // The pen is kept only to be handed back, which ScopedPen relies on to restore it.
  Pen SelectPen(Pen pen) override { return std::exchange(pen_, pen); }
  MixMode SetROP2(MixMode mode) override { return std::exchange(mode_, mode); }
  void MoveTo(Point) override {}
  void LineTo(Point) override { ++strokes_; }
  void SetPixel(Point, ColorRef) override {}
  void Arc(const Rect&, Point, Point) override { ++strokes_; }
  void Polygon(std::span<const Point>, ColorRef, const Rect*) override { ++strokes_; }
  void FillRect(const Rect&, ColorRef) override {}
  void InvertRect(const Rect&) override {}
  void DrawText(std::string_view, const Rect&, const TextAppearance&) override {}

 private:
  Pen pen_;
  MixMode mode_ = MixMode::kCopyPen;
  std::uint64_t strokes_ = 0;
};

}  // namespace korvo
