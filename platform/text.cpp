/*
 * Converts between text and numbers through std::from_chars and std::to_chars, which ignore the
 * locale. The parsers share ParseNumber and the formatters share Format, passing on little more
 * than a type or a notation.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvo {
namespace {

constexpr std::string_view kBlanks = " \t";

template <typename Number>
Number ParseNumber(std::string_view text) {
  const char* first = text.data();
  const char* const last = first + text.size();
  while (first != last && (*first == ' ' || *first == '\t')) {
    ++first;
  }
  // from_chars accepts a minus sign but no plus sign.
  if (first != last && *first == '+') ++first;
  // from_chars leaves this zero alone when it fails: "12ab" gives 12, "ab" gives 0.
  Number number{};
  std::from_chars(first, last, number);
  return number;
}

std::string Format(double value, std::chars_format format, int precision) {
  std::array<char, 400> buffer;  // the largest double has 309 digits
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    letter = ToUpper(letter);
  }
  return upper;
}

std::string_view Trim(std::string_view text) {
  // In a text of blanks the search gives npos, which min cuts to the size, as remove_prefix may
  // not go past the end.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For an empty rest npos + 1 wraps to 0.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::int64_t ParseInteger(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

double ParseReal(std::string_view text) {
  return ParseNumber<double>(text);
}

std::string FormatGeneral(double value, int digits) {
  return Format(value, std::chars_format::general, digits);
}

std::string FormatScientific(double value) {
  return ToUpper(Format(value, std::chars_format::scientific, 6));
}

std::string FormatFixed(double value, int decimals) {
  return Format(value, std::chars_format::fixed, decimals);
}

}  // namespace korvo
