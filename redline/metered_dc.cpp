/*
 * Prices lines, arcs, polygons, rectangles and texts before passing them on, and drops those the
 * budget refuses. Lines and fills are priced by what falls within the output, arcs and texts by
 * the work they cause even outside it. One budget, renewed at construction, serves all calls.
 */
#include "redline/metered_dc.h"

#include <algorithm>
#include <cstdlib>

namespace korvo {
namespace {

// Each glyph is rendered whole and kept, and each line is found by measuring all that follows it.
std::int64_t TextCost(std::string_view text, const Rect& rect, const TextAppearance& look) {
  constexpr std::int64_t kFontCost = 1000;
  constexpr std::int64_t kGlyphPixelsPerUnit = 32;
  constexpr std::int64_t kMeasuredCharactersPerUnit = 8;
  constexpr int kUsualHeight = 16;

  const LogFont font = look.font.value_or(LogFont{});
  const std::int64_t height = font.height != 0 ? std::abs(font.height) : kUsualHeight;
  const std::int64_t side = std::max<std::int64_t>(height, std::abs(font.width));
  const std::int64_t length = std::ssize(text);
  const std::int64_t lines = std::min(length, std::abs(rect.Height()) / height);
  // 100 characters of height 16, no wider than high, in a rectangle 160 high make 10 lines: 1000 +
  // 100 * (1 + 8 + 1) = 2000.
  return kFontCost +
         length * (1 + side * side / kGlyphPixelsPerUnit + lines / kMeasuredCharactersPerUnit);
}

}  // namespace

CMeteredDC::CMeteredDC(CDC& dc, const Rect& output) : dc_(dc), output_(output) {
  budget_.Renew(output);
}

void CMeteredDC::MoveTo(Point point) {
  position_ = point;
  dc_.MoveTo(point);
}

void CMeteredDC::LineTo(Point point) {
  // Only the price uses the clamped ends; the line itself keeps its true ends, and so its slope.
  if (budget_.Spend(budget_.StrokeCost(Within(position_), Within(point)))) dc_.LineTo(point);
  position_ = point;
}

// The whole ellipse is worked out, seen or not.
void CMeteredDC::Arc(const Rect& bounds, Point start, Point end) {
  constexpr std::int64_t kArcCost = 32;
  constexpr std::int64_t kDiagonalsPerArc = 8;
  const Point low{bounds.left, bounds.top};
  const Point high{bounds.right, bounds.bottom};
  // The start and end points do not count: a short arc costs as much as the full circle in the
  // same bounds.
  if (budget_.Spend(kArcCost + kDiagonalsPerArc * budget_.StrokeCost(low, high)))
    dc_.Arc(bounds, start, end);
}

// Markup fills nothing but arrowheads.
void CMeteredDC::Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) {
  if (budget_.Spend(CostOfArea({}))) dc_.Polygon(corners, fill, clip);
}

void CMeteredDC::FillRect(const Rect& rect, ColorRef color) {
  if (budget_.Spend(CostOfArea(rect))) dc_.FillRect(rect, color);
}

// Every pixel is read as well as written.
void CMeteredDC::InvertRect(const Rect& rect) {
  if (budget_.Spend(2 * CostOfArea(rect))) dc_.InvertRect(rect);
}

void CMeteredDC::DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) {
  if (budget_.Spend(TextCost(text, rect, look))) dc_.DrawText(text, rect, look);
}

Point CMeteredDC::Within(Point point) const {
  // Unlike std::clamp, this stays defined when the output's edges are reversed.
  return {std::min(std::max(point.x, output_.left), output_.right),
          std::min(std::max(point.y, output_.top), output_.bottom)};
}

std::int64_t CMeteredDC::CostOfArea(const Rect& area) const {
  // An area wholly to one side collapses onto the edge: with the output ending at 800, one from
  // 900 to 1000 becomes zero wide.
  const Point low = Within({area.left, area.top});
  const Point high = Within({area.right, area.bottom});
  return budget_.FillCost({low.x, low.y, high.x, high.y});
}

}  // namespace korvo
