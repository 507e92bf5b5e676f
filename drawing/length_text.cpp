/*
 * Writes a length as text in the notation of a unit mode. The modes with fractions or feet first
 * split the length into whole units and a rest, turn each part into text that is empty for zero,
 * and join what remains. FormatLength picks the notation and keeps lengths that are not finite
 * away from the splitting.
 */
#include "drawing/length_text.h"

#include <cmath>
#include <numeric>

#include "platform/text.h"

namespace korvo {
namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr int kPartsPerInch = 16;

// A length rounded to sixteenths of an inch.
struct Inches {
  double whole = 0.0;
  int sixteenths = 0;
};

Inches RoundToSixteenths(double length) {
  const double whole = std::trunc(length);
  const int sixteenths = static_cast<int>((length - whole) * kPartsPerInch + 0.5);
  // Rounding can fill the inch: 3.97 gives 15.52 + 0.5, cut to 16 parts, which becomes 4 whole
  // inches and no fraction. 3.5 gives 8 parts and stays at 3.
  return sixteenths == kPartsPerInch ? Inches{whole + 1.0, 0} : Inches{whole, sixteenths};
}

// Empty for none.
std::string WholeText(double count, const char* mark = "") {
  return count == 0.0 ? "" : FormatFixed(count, 0) + mark;
}

std::string FractionText(int sixteenths) {
  if (sixteenths == 0) return "";
  // Reduces the fraction: 6 sixteenths share the divisor 2 and become 3/8.
  const int divisor = std::gcd(sixteenths, kPartsPerInch);
  return std::to_string(sixteenths / divisor) + "/" + std::to_string(kPartsPerInch / divisor);
}

// The separator stands only between two texts.
std::string Join(const std::string& first, const char* separator, const std::string& second) {
  return first + (first.empty() || second.empty() ? "" : separator) + second;
}

std::string FractionalText(double length) {
  const Inches inches = RoundToSixteenths(length);
  return Join(WholeText(inches.whole), " ", FractionText(inches.sixteenths)) + '"';
}

std::string EngineeringText(double length) {
  const double feet = std::trunc(length / kInchesPerFoot);
  const double inches = length - kInchesPerFoot * feet;
  return Join(WholeText(feet, "'"), " ", inches == 0.0 ? "" : FormatGeneral(inches) + '"');
}

std::string ArchitecturalText(double length) {
  double feet = std::trunc(length / kInchesPerFoot);
  Inches inches = RoundToSixteenths(length - kInchesPerFoot * feet);
  // Rounding can also fill the foot: 23.99 splits into 1 foot and 11.99 inches, which round to 12
  // and carry to 2 feet and 0 inches.
  if (inches.whole == kInchesPerFoot) {
    feet += 1.0;
    inches.whole = 0.0;
  }
  const std::string rest = Join(WholeText(inches.whole), "-", FractionText(inches.sixteenths));
  return Join(WholeText(feet, "'"), " ", rest) + (rest.empty() ? "0\"" : "\"");
}

}  // namespace

std::string FormatLength(double length, UnitMode mode) {
  if (mode == UnitMode::kScientific) return FormatScientific(length);
  // Splitting an infinite length would give a rest that is not a number, and casting that to int
  // is undefined.
  if (std::isfinite(length)) {
    if (mode == UnitMode::kFractional) return FractionalText(length);
    if (mode == UnitMode::kEngineering) return EngineeringText(length);
    if (mode == UnitMode::kArchitectural) return ArchitecturalText(length);
  }
  return FormatGeneral(length);
}

}  // namespace korvo
