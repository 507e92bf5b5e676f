#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dc.h"

namespace korvo {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace korvo

namespace korvo::test {

// One thing that was drawn.
struct Stroke {
  enum class Kind { kLine, kPixel, kArc, kPolygon, kFill, kInvert, kText };

  Kind kind = Kind::kLine;
  // A line's two ends, a pixel, an arc's start and end, a polygon's corners.
  std::vector<Point> points{};
  // An arc's bounds, the area of a fill, an inversion or a text, a polygon's clip.
  std::optional<Rect> rect{};
  // Of the pen; for a pixel, a polygon, a fill and a text, their own.
  ColorRef color = kBlack;
  MixMode mode = MixMode::kCopyPen;
  std::string text{};
  TextAppearance look{};
};

void PrintTo(const Stroke& stroke, std::ostream* out);

// A surface that remembers what was drawn on it.
class CRecordingDC final : public CDC {
 public:
  const std::vector<Stroke>& Strokes() const { return strokes_; }
  std::vector<Stroke> Strokes(Stroke::Kind kind) const;
  std::vector<Stroke> Lines() const { return Strokes(Stroke::Kind::kLine); }
  void Clear() { strokes_.clear(); }
  // As a page on which a pixel of the screen takes `dots`.
  void SetDotsPerPixel(double dots) { dotsPerPixel_ = dots; }

  double DotsPerPixel() const override { return dotsPerPixel_; }
  Pen SelectPen(Pen pen) override;
  MixMode SetROP2(MixMode mode) override;
  void MoveTo(Point point) override;
  void LineTo(Point point) override;
  void SetPixel(Point point, ColorRef color) override;
  void Arc(const Rect& bounds, Point start, Point end) override;
  void Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) override;
  void FillRect(const Rect& rect, ColorRef color) override;
  void InvertRect(const Rect& rect) override;
  void DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) override;

 private:
  Stroke& Add(Stroke::Kind kind, ColorRef color);

  std::vector<Stroke> strokes_;
  double dotsPerPixel_ = 1.0;
  Pen pen_;
  MixMode mode_ = MixMode::kCopyPen;
  Point position_;
};

}  // namespace korvo::test
