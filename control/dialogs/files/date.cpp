#include "control/dialogs/files/date.h"

#include <algorithm>
#include <cstdio>

#include "platform/text.h"

namespace korvo {
namespace {

constexpr int kEarliestYear = 1980;
constexpr int kFebruary = 2;
constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int MonthLength(int year, int month) {
  return kMonthLengths[month - 1] + (month == kFebruary && year % 4 == 0 ? 1 : 0);
}

std::string_view LeadingDigits(std::string_view text) {
  return text.substr(0, text.find_first_not_of("0123456789"));
}

// Takes a number and the separator behind it off the text.
std::optional<std::int64_t> TakeField(std::string_view& text) {
  const std::string_view digits = LeadingDigits(text);
  if (digits.size() == text.size()) return std::nullopt;
  text.remove_prefix(digits.size() + 1);
  return ParseInteger(digits);
}

std::optional<int> ParseYear(std::string_view text) {
  const std::string_view digits = LeadingDigits(text);
  if (digits.size() == 3 || digits.size() > 4) return std::nullopt;
  const int century = digits.size() == 4 ? 0 : 1900;
  return std::max(century + static_cast<int>(ParseInteger(digits)), kEarliestYear);
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
  const std::optional<std::int64_t> month = TakeField(text);
  const std::optional<std::int64_t> day = TakeField(text);
  const std::optional<int> year = ParseYear(text);
  if (!month || !day || !year || *month < 1 || *month > std::ssize(kMonthLengths)) {
    return std::nullopt;
  }
  if (*day < 1 || *day > MonthLength(*year, static_cast<int>(*month))) return std::nullopt;
  return Date{*year, static_cast<int>(*month), static_cast<int>(*day)};
}

std::string FormatDate(const Date& date) {
  return std::to_string(date.month) + '/' + std::to_string(date.day) + '/' +
         std::to_string(date.year);
}

std::string FormatPaddedDate(const Date& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%d", date.month, date.day, date.year);
  return text;
}

Date YearBefore(const Date& date) {
  const int year = date.year - 1;
  return {year, date.month, std::min(date.day, MonthLength(year, date.month))};
}

}  // namespace korvo
