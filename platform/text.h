#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text and number conversion that does not depend on the host's locale. Case is that of ASCII.
namespace korvo {

constexpr char ToUpper(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpper(a[i]) != ToUpper(b[i])) return false;
  }
  return true;
}

std::string ToUpper(std::string_view text);

// Without blanks and tabs at either end.
std::string_view Trim(std::string_view text);

// Like atol and atof: leading blanks and whatever follows the number are ignored, and a text that
// starts with no number, or with one out of range, gives 0.
std::int64_t ParseInteger(std::string_view text);
double ParseReal(std::string_view text);

// As printf writes "%.*g" and "%E".
std::string FormatGeneral(double value, int digits = 6);
std::string FormatScientific(double value);
// As printf writes "%.*f".
std::string FormatFixed(double value, int decimals);

}  // namespace korvo
