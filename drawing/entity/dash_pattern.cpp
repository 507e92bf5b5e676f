#include "drawing/entity/dash_pattern.h"

#include <algorithm>
#include <cmath>

namespace korvo {
namespace {

constexpr double kDotLength = 0.01;  // before scaling
// Below this a repeat shows as a solid line anyway, however long the stretch.
constexpr double kFewestPixelsPerRepeat = 2.0;
// Of the part of a stretch that shows, which the screen keeps to a few thousand repeats in a
// parallel view; only a perspective, which is walked whole, comes near it.
constexpr double kMostEntriesOnStretch = 1 << 16;
// A repeat in fractions of its stretch. Near the far end a fraction is exact to about 1e-16, so
// the pieces of a repeat as small as this still land within a ten-thousandth of it.
constexpr double kFinestRepeat = 1e-12;

// Shorter stretches draw nothing.
constexpr double kShortestLine = 1e-5;
constexpr double kShortestEllipse = 0.001;

}  // namespace

void CStretchParts::Add(StretchPart part) {
  part = {std::max(part.from, 0.0), std::min(part.to, 1.0)};
  if (!(part.from <= part.to)) return;
  if (count_ == kMostParts) {
    StretchPart& last = parts_[count_ - 1];
    last = {std::min(last.from, part.from), std::max(last.to, part.to)};
  } else {
    parts_[count_++] = part;
  }
  const auto parts = std::span(parts_).first(count_);
  std::ranges::sort(parts, {}, &StretchPart::from);
  std::size_t joined = 0;
  for (const StretchPart& next : parts) {
    if (joined > 0 && next.from <= parts_[joined - 1].to) {
      parts_[joined - 1].to = std::max(parts_[joined - 1].to, next.to);
    } else {
      parts_[joined++] = next;
    }
  }
  count_ = joined;
}

CDashPattern::CDashPattern(std::span<const double> entries, double scale, CWorkBudget& budget)
    : scale_(scale), budget_(&budget) {
  if (!budget.Spend(std::ssize(entries))) return;
  for (const double entry : entries) {
    period_ += std::abs(entry);
    if (entry == 0.0) ++dots_;
  }
  period_ *= scale;
  if (!(period_ > 0.0 && std::isfinite(period_))) return;
  entries_ = entries;
}

// A pattern shows where a repeat is long enough to see, where the fractions of the stretch still
// tell the ends of its pieces apart, and where the pieces that the view may show are not too many
// to walk. Also true of a length that is not finite.
bool CDashPattern::CannotShow(double length, const StretchView& view) const {
  if (!(view.pixelsPerRepeat >= kFewestPixelsPerRepeat)) return true;
  if (!(period_ / length >= kFinestRepeat)) return true;
  double shown = 0.0;
  for (const StretchPart& part : view.shown) {
    shown += std::max(part.to - part.from, 0.0);
  }
  return !(shown * length / period_ * static_cast<double>(entries_.size()) <=
           kMostEntriesOnStretch);
}

CDashPattern::Cursor CDashPattern::After(std::size_t entry, double position) const {
  const std::size_t next = entry + 1 < entries_.size() ? entry + 1 : 0;
  return {position, next, entries_[next]};
}

// Draws every dash that ends before `limit`. A dot is drawn `dot` long and pushes all later dashes
// on by as much, though never beyond the stretch. The walk steps over whole repeats before each
// part shown and ends a repeat after it, so that a stretch that runs far out of view costs only
// what shows. Past the last part it steps on to `limit`, to end where a whole walk would.
CDashPattern::Cursor CDashPattern::Walk(Cursor cursor, double limit, double length, double dot,
                                        DashSink draw, std::span<const StretchPart> shown) const {
  const double unit = scale_ / length;
  double pushed = 0.0;
  const auto walkThrough = [&](const StretchPart& part) {
    PassOver(part.from, length, dot, cursor, pushed);
    const double stop = std::min(part.to + period_ / length, 1.0);
    while (budget_->Spend()) {
      const double end = cursor.position + std::abs(cursor.rest) * unit;
      const double from = cursor.position + pushed;
      if (!(end <= limit)) return true;
      if (from > stop) return false;
      if (cursor.rest == 0.0) pushed += dot * unit;
      if (cursor.rest >= 0.0) draw(from, std::min(end + pushed, 1.0));
      cursor = After(cursor.entry, end);
    }
    return true;
  };
  for (const StretchPart& part : shown) {
    if (walkThrough(part)) return cursor;
  }
  walkThrough({limit, limit});
  return cursor;
}

// Moves a cursor that starts an entry on by the whole repeats that end a repeat before `to`, as the
// walk would move it, dots and all.
void CDashPattern::PassOver(double to, double length, double dot, Cursor& cursor,
                            double& pushed) const {
  const double repeat = period_ / length;
  const double push = dots_ * dot * scale_ / length;
  const double repeats = std::floor((to - cursor.position - pushed) / (repeat + push)) - 1.0;
  if (!(repeats >= 1.0)) return;
  cursor.position += repeats * repeat;
  pushed += repeats * push;
}

// The fraction of the stretch that the partial dash at either end takes.
double CDashPattern::EndDash(Stretch stretch, double length, double firstDash) const {
  if (firstDash == 0.0) return 0.0;
  double spare = std::fmod(length - period_ + firstDash, period_);
  const double leastSpare = stretch == Stretch::kPolylineArc ? 0.0 : firstDash;
  if (spare < leastSpare) spare += period_;
  const double fraction = spare / (2.0 * length);
  if (stretch == Stretch::kPolylineLine && fraction > firstDash) return 0.0;
  return std::clamp(fraction, 0.0, 1.0);
}

void CDashPattern::LayCentered(Stretch stretch, double length, DashSink draw,
                               StretchView view) const {
  if (IsSolid()) return draw(0.0, 1.0);
  const bool isEllipse = stretch == Stretch::kEllipse;
  if (length < (isEllipse ? kShortestEllipse : kShortestLine)) return;
  if (!budget_->Spend(std::ssize(entries_))) return;

  const auto dash = std::find_if(entries_.begin(), entries_.end(), [](double e) { return e >= 0; });
  const bool hasDash = dash != entries_.end();
  const double firstDash = (hasDash ? *dash : -1.0) * scale_;
  if (length < 2.0 * firstDash || CannotShow(length, view)) return draw(0.0, 1.0);

  const double endDash = EndDash(stretch, length, firstDash);
  const bool isLine = stretch == Stretch::kLine;
  draw(0.0, endDash);
  if (isLine) {
    draw(1.0, 1.0 - endDash);
  } else {
    draw(1.0 - endDash, 1.0);
  }
  const std::size_t first = hasDash ? static_cast<std::size_t>(dash - entries_.begin()) : 0;
  Walk(After(first, endDash), 1.0, length, isLine ? kDotLength : 0.0, draw, view.shown);
}

// Where the walk between the margins begins. A dash in progress there joins the first margin.
CDashPattern::Cursor CDashPattern::StartOfArc(double length, double margin) const {
  const double toMiddle = (length - 2.0 * margin - period_ - entries_[0] * scale_) / 2.0;
  const double phase = period_ - std::fmod(toMiddle, period_);

  std::size_t entry = 0;
  double passed = 0.0;
  while (entry < entries_.size() && passed + std::abs(entries_[entry]) * scale_ < phase) {
    passed += std::abs(entries_[entry++]) * scale_;
  }
  if (entry == entries_.size()) entry = 0;

  const double rest = std::abs(entries_[entry]) - (phase - passed) / scale_;
  if (entries_[entry] < 0.0 || rest < 0.0) return {margin / length, entry, -std::abs(rest)};
  return After(entry, std::min((margin + rest * scale_) / length, 1.0));
}

void CDashPattern::LayAlongArc(double length, DashSink draw, StretchView view) const {
  if (IsSolid() || !(length > 0.0)) return draw(0.0, 1.0);
  const double margin = std::max(*std::max_element(entries_.begin(), entries_.end()), 0.0) * scale_;
  if (length < 2.0 * margin || CannotShow(length, view)) return draw(0.0, 1.0);

  const Cursor start = StartOfArc(length, margin);
  draw(0.0, start.position);
  const double lastMargin = 1.0 - margin / length;
  const Cursor end = Walk(start, lastMargin, length, 0.0, draw, view.shown);
  draw(end.rest < 0.0 ? lastMargin : end.position, 1.0);
}

void CDashPattern::LayAroundCircle(double circumference, DashSink draw, StretchView view) const {
  if (IsSolid() || circumference < 2.0 * period_ || CannotShow(circumference, view)) {
    return draw(0.0, 1.0);
  }
  const double stretchedLength = std::trunc(circumference / period_) * period_;
  // Rounding must not cost the last entry, and must not start another repeat.
  constexpr double kOnceAround = 1.0 + 1e-9;
  Walk({0.0, 0, entries_[0]}, kOnceAround, stretchedLength, kDotLength, draw, view.shown);
}

}  // namespace korvo
