#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <span>

#include "drawing/work_budget.h"

namespace korvo {

// A part of a stretch, in fractions of it; `from` above `to` is none.
struct StretchPart {
  double from = 0.0;
  double to = 1.0;
};

inline constexpr StretchPart kWholeStretch[] = {{0.0, 1.0}};

// The parts of a stretch that may show, gathered from a few pieces of geometry.
class CStretchParts {
 public:
  // Joins a part to those that it meets; the parts stay in order.
  void Add(StretchPart part);
  std::span<const StretchPart> Parts() const { return {parts_.data(), count_}; }

 private:
  // As many as a curve that enters the view over each border twice has; more are joined to the
  // last.
  static constexpr std::size_t kMostParts = 12;

  std::array<StretchPart, kMostParts> parts_;
  std::size_t count_ = 0;
};

// What the view makes of a stretch.
struct StretchView {
  // The parts that may show, in order and apart; none when nothing does.
  std::span<const StretchPart> shown = kWholeStretch;
  // The length on the screen of one repeat laid where the stretch shows, in pixels.
  double pixelsPerRepeat = std::numeric_limits<double>::infinity();
};

// A line type's pattern at the scale in force. It lays dashes along a stretch of a given length
// and knows nothing of the stretch's shape.
class CDashPattern {
 public:
  // Refers to a callable `(double from, double to)` that draws one dash, given as fractions of the
  // stretch. A stretch on which the pattern cannot show is the one dash from 0 to 1.
  class DashSink {
   public:
    template <typename Callable>
    DashSink(const Callable& callable)
        : callable_(&callable), call_([](const void* target, double from, double to) {
            (*static_cast<const Callable*>(target))(from, to);
          }) {}

    void operator()(double from, double to) const { call_(callable_, from, to); }

   private:
    const void* callable_;
    void (*call_)(const void*, double, double);
  };

  // The stretches on which the pattern is centred, so that both ends carry the same partial dash.
  enum class Stretch { kLine, kEllipse, kPolylineLine, kPolylineArc };

  // Solid.
  CDashPattern() = default;
  // Entries are positive for a dash, negative for a gap and 0 for a dot; they must outlive the
  // pattern. A pattern without a finite, positive length is solid.
  CDashPattern(std::span<const double> entries, double scale, CWorkBudget& budget);

  bool IsSolid() const { return entries_.empty(); }
  // The length of one repeat, scaled; 0 when solid.
  double Period() const { return IsSolid() ? 0.0 : period_; }
  // The length on the screen of a repeat in the middle of a part of a stretch `length` long, which
  // `pixelsBetween(from, to)` measures between two fractions of the stretch: the longest over the
  // parts, and 0 without any, where the stretch does not show.
  template <typename PixelsBetween>
  double RepeatOnScreen(double length, std::span<const StretchPart> parts,
                        PixelsBetween pixelsBetween) const {
    const double half = Period() / length / 2.0;
    double longest = 0.0;
    for (const StretchPart& part : parts) {
      const double middle = (part.from + part.to) / 2.0;
      longest = std::max(longest, pixelsBetween(middle - half, middle + half));
    }
    return longest;
  }

  // What the view makes of a stretch `length` long of which `shown` may show, `pixelsBetween`
  // measuring as above. Where nothing shows, the stretch is drawn solid, as the least work.
  template <typename PixelsBetween>
  StretchView ViewOf(const CStretchParts& shown, double length, PixelsBetween pixelsBetween) const {
    return {shown.Parts(), RepeatOnScreen(length, shown.Parts(), pixelsBetween)};
  }

  // Each walk draws a stretch solid where a repeat is too short on the screen to show. Both ends
  // are drawn wherever they lie; of the rest, only what may fall within the parts shown.

  // On a line, the dash at the far end comes second and runs backwards, from 1.
  void LayCentered(Stretch stretch, double length, DashSink draw, StretchView view) const;
  // Both ends carry a solid margin as long as the longest dash.
  void LayAlongArc(double length, DashSink draw, StretchView view) const;
  // The pattern is stretched until a whole number of repeats fills the circle.
  void LayAroundCircle(double circumference, DashSink draw, StretchView view) const;

 private:
  // A place in the walk along a stretch.
  struct Cursor {
    double position;    // a fraction of the stretch
    std::size_t entry;  // the entry in progress
    double rest;        // what is left of it, signed like an entry
  };

  bool CannotShow(double length, const StretchView& view) const;
  double EndDash(Stretch stretch, double length, double firstDash) const;
  Cursor StartOfArc(double length, double margin) const;
  Cursor After(std::size_t entry, double position) const;
  Cursor Walk(Cursor cursor, double limit, double length, double dot, DashSink draw,
              std::span<const StretchPart> shown) const;
  void PassOver(double to, double length, double dot, Cursor& cursor, double& pushed) const;

  std::span<const double> entries_;
  double scale_ = 1.0;
  double period_ = 0.0;  // the length of one repeat, scaled
  double dots_ = 0.0;    // in one repeat
  CWorkBudget* budget_ = nullptr;
};

}  // namespace korvo
