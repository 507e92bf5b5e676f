#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/dc.h"

namespace korvo {

// Bounds the work of one paint or one pick. A few bytes of a file can ask for any amount of it:
// arrays of nested inserts, thousands of viewports, glyphs made of glyphs. Whatever repeats spends
// from the budget and stops when that is exhausted. The allowance grows with the size of the
// drawing and lies far above what an honest drawing of that size needs.
//
// The unit is the work of taking one segment through the view pipeline.
class CWorkBudget {
 public:
  CWorkBudget() = default;
  // With another allowance for a small drawing than the usual one.
  explicit CWorkBudget(std::int64_t units) : baseUnits_(units) {}

  // Widens the allowance for `bytes` more of drawing file.
  void AllowFor(std::uint64_t bytes) {
    const std::int64_t before = Allowance();
    inputBytes_ += static_cast<std::int64_t>(bytes);
    remaining_ += Allowance() - before;
  }

  // Starts a paint or a pick.
  void Renew() { remaining_ = Allowance(); }

  // False once the budget is exhausted: the work is then left undone.
  bool Spend(std::int64_t units = 1) { return (remaining_ -= units) > 0; }
  bool IsExhausted() const { return remaining_ <= 0; }

  // What the surface takes over an operation, in units.
  static constexpr std::int64_t kPenChangeCost = 24;
  static constexpr std::int64_t StrokeCost(int pixels) { return 1 + pixels / 32; }
  static constexpr std::int64_t FillCost(const Rect& area) {
    const std::int64_t width = std::max(area.right - area.left, 0);
    const std::int64_t height = std::max(area.bottom - area.top, 0);
    return 64 + height + width * height / 256;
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
  static constexpr std::int64_t kUnitsPerByte = 16;
  static constexpr std::int64_t kSmallDrawingBytes = 1 << 20;

  std::int64_t Allowance() const {
    return baseUnits_ + kUnitsPerByte * std::max<std::int64_t>(inputBytes_ - kSmallDrawingBytes, 0);
  }

  std::int64_t baseUnits_ = kUnitsPerByte * kSmallDrawingBytes;
  std::int64_t inputBytes_ = 0;
  std::int64_t remaining_ = Allowance();
};

}  // namespace korvo
