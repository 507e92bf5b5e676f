#pragma once

#include <cstdint>
#include <string>

namespace korvo {

// The values of the Units property. Any other counts as decimal.
enum class UnitMode : std::int16_t {
  kFractional = 0,     // 3 1/2"
  kScientific = 1,     // 3.500000E+00
  kDecimal = 2,        // 3.5
  kEngineering = 3,    // 1' 3.5"
  kArchitectural = 4,  // 1' 3-1/2"
};

// A length that is not negative, read as inches where the mode shows feet or inches.
std::string FormatLength(double length, UnitMode mode);

}  // namespace korvo
