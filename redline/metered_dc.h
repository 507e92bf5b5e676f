#pragma once

#include "drawing/work_budget.h"
#include "platform/dc.h"

namespace korvo {

// Passes drawing on to a surface until a work budget is exhausted. A redline file can hold tens of
// thousands of figures, each far larger than the window.
class CMeteredDC final : public CDC {
 public:
  // Nothing outside `output` shows on `dc`.
  CMeteredDC(CDC& dc, const Rect& output);

  double DotsPerPixel() const override { return dc_.DotsPerPixel(); }
  Pen SelectPen(Pen pen) override { return dc_.SelectPen(pen); }
  MixMode SetROP2(MixMode mode) override { return dc_.SetROP2(mode); }
  void MoveTo(Point point) override;
  void LineTo(Point point) override;
  void SetPixel(Point point, ColorRef color) override { dc_.SetPixel(point, color); }
  void Arc(const Rect& bounds, Point start, Point end) override;
  void Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) override;
  void FillRect(const Rect& rect, ColorRef color) override;
  void InvertRect(const Rect& rect) override;
  void DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) override;
  Rect TextExtent(std::string_view text, const TextAppearance& look) override {
    return dc_.TextExtent(text, look);
  }

 private:
  Point Within(Point point) const;
  std::int64_t CostOfArea(const Rect& area) const;

  CDC& dc_;
  Rect output_;
  CWorkBudget budget_;
  Point position_;
};

}  // namespace korvo
