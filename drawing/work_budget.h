#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/dc.h"

namespace korvo {

// Bounds the work of one paint or one pick. A few bytes of a file can ask for any amount of it:
// arrays of nested inserts, thousands of viewports, glyphs made of glyphs. Whatever repeats spends
// from the budget and stops when that is exhausted.
//
// The unit is the work of taking one segment through the view pipeline, and every other cost has
// been measured against it in the control. The allowance grows with the size of the drawing, at a
// rate that lets the worst drawing of a megabyte be opened and shown within ten seconds.
class CWorkBudget {
 public:
  struct Terms {
    std::int64_t baseUnits = 16'000'000;
    std::int64_t unitsPerByte = 40;
  };

  CWorkBudget() : CWorkBudget(Terms()) {}
  explicit CWorkBudget(const Terms& terms) : terms_(terms) {}

  // Widens the allowance to that of a drawing whose files are `bytes` long in all.
  void AllowFor(std::uint64_t bytes) {
    const std::int64_t allowance =
        terms_.baseUnits + terms_.unitsPerByte * static_cast<std::int64_t>(bytes);
    remaining_ += allowance - allowance_;
    allowance_ = allowance;
  }

  // Starts a paint or a pick. Pixels count as those of a screen however fine the output is, so that
  // a printer gets all that the screen shows.
  void Renew(const Rect& output) {
    remaining_ = allowance_;
    pixelShift_ = 0;
    while (std::max(output.Width(), output.Height()) >> pixelShift_ > kScreenSide)
      ++pixelShift_;
  }

  // False once the budget is exhausted: the work is then left undone.
  bool Spend(std::int64_t units = 1) { return (remaining_ -= units) > 0; }
  bool IsExhausted() const { return remaining_ <= 0; }

  // What the surface takes over an operation, in units. Each row of pixels is a step through
  // memory, so height is dearer than width.
  static constexpr std::int64_t kPenChangeCost = 16;
  std::int64_t StrokeCost(Point from, Point to) const {
    return 1 + Pixels(to.y - from.y) / 8 + Pixels(to.x - from.x) / 64;
  }
  std::int64_t FillCost(const Rect& area) const {
    const std::int64_t height = Pixels(area.Height());
    return 160 + 2 * height + Pixels(area.Width()) * height / 512;
  }

  // Holds a share of the budget back for the length of a scope, so that one greedy entity leaves
  // something for those after it.
  class Reserve {
   public:
    explicit Reserve(CWorkBudget& budget) : budget_(budget), held_(budget.remaining_ / 8) {
      budget_.remaining_ -= held_;
    }
    ~Reserve() { budget_.remaining_ += held_; }
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;

   private:
    CWorkBudget& budget_;
    std::int64_t held_;
  };

 private:
  static constexpr int kScreenSide = 2048;

  std::int64_t Pixels(int length) const { return std::abs(length) >> pixelShift_; }

  Terms terms_;
  std::int64_t allowance_ = terms_.baseUnits;
  std::int64_t remaining_ = allowance_;
  int pixelShift_ = 0;
};

}  // namespace korvo
