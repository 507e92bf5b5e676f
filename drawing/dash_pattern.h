#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace korvo {

// A line type's pattern at the scale in force. It lays dashes along a stretch of a given length
// and knows nothing of the stretch's shape: positions are fractions of the length.
class CDashPattern {
 public:
  // Solid.
  CDashPattern() = default;
  // Entries are positive for a dash, negative for a gap and 0 for a dot; they must outlive the
  // pattern. A pattern without a finite, positive length is solid.
  CDashPattern(std::span<const double> entries, double scale);

  bool IsSolid() const { return entries_.empty(); }

 private:
  std::span<const double> entries_;
  double scale_ = 1.0;
};

}  // namespace korvo
