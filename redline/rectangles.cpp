/*
 * Hit-tests, reshapes and draws markup spanned by two opposite corners, as an outline or as an
 * inverted area. A drag may carry one corner past the other; finishing the object or ending the
 * drag puts the stored points back in order. Until then Bounds gives the hit tests and the
 * highlight an ordered copy.
 */
#include "redline/rectangles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "redline/figures.h"

namespace korvo {
namespace {

constexpr int kPickMargin = 2;

constexpr ColorRef kHighlighterInk = Rgb(255, 255, 128);

// Both limits are included: a span of 10 to 50 accepts 8 to 52.
bool IsBetween(int value, int low, int high) {
  return low - kPickMargin <= value && value <= high + kPickMargin;
}

// Stricter than IsBetween: an edge at 10 accepts 9 to 11, but not 8.
bool IsOnEither(int value, int low, int high) {
  return std::abs(value - low) < kPickMargin || std::abs(value - high) < kPickMargin;
}

}  // namespace

void CRedlineRectangle::Finish(CDC& dc) {
  OrderCorners();
  CRedlineTwoPoint::Finish(dc);
}

// The corners of a script's or a file's object may lie either way round.
bool CRedlineRectangle::IsHit(Point point) const {
  const Rect bounds = Bounds();
  return IsBetween(point.x, bounds.left, bounds.right) &&
         IsBetween(point.y, bounds.top, bounds.bottom);
}

bool CRedlineRectangle::HitGrip(Point point) {
  if (GrabEnd(point)) return true;
  // The swap makes the grabbed corner the second point and leaves the outline where it is: with
  // corners (10,20) and (50,60), a grab at (10,60) gives (50,20) and (10,60).
  if (IsNearGrip(point, {First().x, Second().y})) {
    std::swap(first_.x, second_.x);
    return true;
  }
  if (IsNearGrip(point, {Second().x, First().y})) {
    std::swap(first_.y, second_.y);
    return true;
  }
  return false;
}

void CRedlineRectangle::EndDrag() {
  OrderCorners();
  CRedlineTwoPoint::EndDrag();
}

void CRedlineRectangle::OrderCorners() {
  if (first_.x > second_.x) std::swap(first_.x, second_.x);
  if (first_.y > second_.y) std::swap(first_.y, second_.y);
}

Rect CRedlineRectangle::Bounds() const {
  const Point first = First();
  const Point second = Second();
  return {std::min(first.x, second.x), std::min(first.y, second.y),  //
          std::max(first.x, second.x), std::max(first.y, second.y)};
}

void CRedlineRectangle::DrawCornerGrips(CDC& dc) const {
  const Point first = First();
  const Point second = Second();
  DrawGrips(dc, {first, second, {first.x, second.y}, {second.x, first.y}});
}

void CRedlineBox::Paint(CDC& dc, ColorRef color) const {
  const ScopedPen pen(dc, {color});
  DrawOutline(dc, First(), Second());
  DrawCornerGrips(dc);
}

bool CRedlineBox::IsHit(Point point) const {
  const auto [left, top, right, bottom] = Bounds();
  return (IsBetween(point.x, left, right) && IsOnEither(point.y, top, bottom)) ||
         (IsBetween(point.y, top, bottom) && IsOnEither(point.x, left, right));
}

// The rubber band already is the final picture.
void CRedlineHighlight::Finish(CDC&) {
  OrderCorners();
  firstClick_ = false;
}

void CRedlineHighlight::Deselect(CDC& dc) {
  // Drawing the grips again removes them and leaves the area inverted. It must precede
  // ClearSelection, because an unselected object draws no grips.
  DrawCornerGrips(dc);
  ClearSelection();
}

void CRedlineHighlight::Paint(CDC& dc, ColorRef) const {
  dc.InvertRect(Bounds());
  DrawCornerGrips(dc);
}

void CRedlineHighlight::PaintOnPaper(CDC& dc) const {
  dc.FillRect(Bounds(), kHighlighterInk);
}

}  // namespace korvo
