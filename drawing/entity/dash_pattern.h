#pragma once

#include <cstddef>
#include <span>

#include "drawing/work_budget.h"

namespace korvo {

// A part of a stretch, in fractions of it; `from` above `to` is none.
struct StretchPart {
  double from = 0.0;
  double to = 1.0;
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
  // pattern. A pattern without a finite, positive length is solid. `pixelsPerUnit` is what a
  // drawing unit measures on the screen where the pattern is laid.
  CDashPattern(std::span<const double> entries, double scale, double pixelsPerUnit,
               CWorkBudget& budget);

  bool IsSolid() const { return entries_.empty(); }

  // On a line, the dash at the far end comes second and runs backwards, from 1. Both ends are
  // drawn wherever they lie; of the rest, only what may fall within `shown`.
  void LayCentered(Stretch stretch, double length, DashSink draw, StretchPart shown = {}) const;
  // Both ends carry a solid margin as long as the longest dash.
  void LayAlongArc(double length, DashSink draw) const;
  // The pattern is stretched until a whole number of repeats fills the circle.
  void LayAroundCircle(double circumference, DashSink draw) const;

 private:
  // A place in the walk along a stretch.
  struct Cursor {
    double position;    // a fraction of the stretch
    std::size_t entry;  // the entry in progress
    double rest;        // what is left of it, signed like an entry
  };

  bool IsTooFine(double length) const;
  double EndDash(Stretch stretch, double length, double firstDash) const;
  Cursor StartOfArc(double length, double margin) const;
  Cursor After(std::size_t entry, double position) const;
  Cursor Walk(Cursor cursor, double limit, double length, double dot, DashSink draw,
              StretchPart shown = {}) const;
  void PassOver(double to, double length, double dot, Cursor& cursor, double& pushed) const;

  std::span<const double> entries_;
  double scale_ = 1.0;
  double period_ = 0.0;         // the length of one repeat, scaled
  double dots_ = 0.0;           // in one repeat
  bool tooSmallToSee_ = false;  // on the screen: every stretch is then solid
  CWorkBudget* budget_ = nullptr;
};

}  // namespace korvo
