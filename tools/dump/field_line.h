/*
 * Turns values into text and strings them together as one line of a listing. Format has an
 * overload for each kind of value, and its list template formats the items with those same
 * overloads. FieldLine copies a title and appends the results to it, returning itself so that
 * calls can be chained.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/point3d.h"
#include "reader/table_records.h"

namespace korvo::dump {

// Numbers have twelve significant digits; texts are quoted, with control characters escaped.
std::string Format(double value);
std::string Format(const Point2D& point);
std::string Format(const Point3D& point);
std::string Format(const std::string& text);
std::string Format(Handle handle);

// Takes integers of any width without a detour through double. A bool counts as one too and comes
// out as 0 or 1.
std::string Format(std::integral auto value) {
  return std::to_string(value);
}

template <typename List>
requires requires(List list) {
  list.begin();
}
std::string Format(const List& list) {
  std::string text;
  for (const auto& item : list) {
    // The blank goes before each item but the first: 1, 2, 3 gives [1 2 3], and an empty list
    // gives [].
    text += (text.empty() ? "" : " ") + Format(item);
  }
  return '[' + text + ']';
}

// One line of a listing: a title, then `name=value` for each field.
class FieldLine {
 public:
  explicit FieldLine(std::string_view title) : text_(title) {}

  template <typename Value>
  FieldLine& Add(std::string_view name, const Value& value) {
    return AddVerbatim(name, Format(value));
  }

  template <typename Value>
  FieldLine& AddUnless(std::string_view name, const Value& value, const Value& usual) {
    return value == usual ? *this : Add(name, value);
  }

  FieldLine& AddVerbatim(std::string_view name, std::string_view value) {
    text_.append(" ").append(name).append("=").append(value);
    return *this;
  }

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace korvo::dump
