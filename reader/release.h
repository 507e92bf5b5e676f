#pragma once

#include <string_view>

namespace korvo {

// Whose rules apply where the two readers share code. Release 12 also stands for the older ones.
enum class Release { k12, k13 };

// The first six bytes of a DWG file, and the value of $ACADVER in a DXF file.
inline constexpr std::string_view kRelease12Version = "AC1009";
inline constexpr std::string_view kRelease13Version = "AC1012";

// DWG files store radians.
constexpr double DegreesOf(double radians) {
  return radians * 180.0 * 0.3183098861837907;
}

}  // namespace korvo
