/*
 * Turns single values into the text used in the dump: numbers with up to 12 significant digits,
 * points in brackets and strings in quotes.
 */
#include "tools/dump/field_line.h"

#include "platform/text.h"
#include "reader/handle.h"

namespace korvo::dump {

std::string Format(double value) {
  constexpr int kDigits = 12;
  return FormatGeneral(value == 0.0 ? 0.0 : value, kDigits);  // without the sign of -0
}

std::string Format(const Point2D& point) {
  return '(' + Format(point.x) + ',' + Format(point.y) + ')';
}

std::string Format(const Point3D& point) {
  return '(' + Format(point.x) + ',' + Format(point.y) + ',' + Format(point.z) + ')';
}

std::string Format(const std::string& text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string quoted = "\"";
  // Unsigned, so that bytes from 0x80 up do not compare as negative and pass through unchanged.
  for (const unsigned char letter : text) {
    if (letter < ' ' || letter == 0x7F) {
      // A newline, value 10, becomes \x0A.
      quoted += {'\\', 'x', kHexDigits[letter / 16], kHexDigits[letter % 16]};
      continue;
    }
    // Escaping the backslash too keeps a literal \x0A in the text distinct from an escaped
    // newline.
    if (letter == '"' || letter == '\\') quoted += '\\';
    quoted += static_cast<char>(letter);
  }
  return quoted + '"';
}

std::string Format(Handle handle) {
  return FormatHandle(handle);
}

}  // namespace korvo::dump
