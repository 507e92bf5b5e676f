#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace korvo {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the generated comparison
  auto operator<=>(const Date&) const = default;
};

// Reads month/day/year, with any one character between the numbers. A year of up to two digits
// counts from 1900, and none is earlier than 1980, where the dates of files begin.
std::optional<Date> ParseDate(std::string_view text);

// As "3/7/1998".
std::string FormatDate(const Date& date);
// As "03/07/1998".
std::string FormatPaddedDate(const Date& date);

// The same day of the year before, or the last of February for a leap day.
Date YearBefore(const Date& date);

}  // namespace korvo
