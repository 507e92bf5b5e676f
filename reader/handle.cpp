/*
 * Converts handles between hexadecimal text, big-endian bytes and the 64-bit value that Handle
 * wraps.
 */
#include "reader/handle.h"

#include <array>
#include <charconv>

#include "platform/text.h"

namespace korvo {

Handle ParseHandle(std::string_view text) {
  text = Trim(text);
  std::uint64_t value = 0;
  // Text that starts with no digit, or is too large for 64 bits, leaves value at 0, which is
  // Handle::kNone.
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return Handle{value};
}

Handle HandleFromBytes(ByteSpan bytes) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : bytes) {
    value = value << 8 | byte;
  }
  return Handle{value};
}

std::string FormatHandle(Handle handle) {
  std::array<char, 16> digits;
  const auto value = static_cast<std::uint64_t>(handle);
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  return ToUpper(std::string_view(digits.data(), end));
}

}  // namespace korvo
