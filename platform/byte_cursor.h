#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/point3d.h"

namespace korvo {

static_assert(std::endian::native == std::endian::little, "numbers are copied as files hold them");

using ByteSpan = std::span<const std::uint8_t>;

inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads little-endian values from a buffer that it cannot leave. A read past the end gives zeros
// and fails the cursor for good, so a decoder reads straight through and asks Ok() once.
class ByteCursor {
 public:
  ByteCursor() = default;
  explicit ByteCursor(ByteSpan bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return Remaining() == 0; }

  void Fail() {
    ok_ = false;
    position_ = bytes_.size();
  }

  void Seek(std::size_t position) {
    if (!ok_ || position > bytes_.size()) return Fail();
    position_ = position;
  }

  // Whether `count` items of `itemSize` bytes remain; fails the cursor when they do not. Ask
  // before allocating for a count that came from outside.
  bool Require(std::int64_t count, std::size_t itemSize) {
    if (count < 0 || static_cast<std::uint64_t>(count) > Remaining() / itemSize) Fail();
    return ok_;
  }

  ByteSpan Bytes(std::size_t count) {
    if (count > Remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  void Skip(std::size_t count) { Bytes(count); }

  template <typename Value>
  Value Read() {
    Value value{};
    const ByteSpan bytes = Bytes(sizeof value);
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }

  std::uint8_t U8() { return Read<std::uint8_t>(); }
  std::int8_t I8() { return Read<std::int8_t>(); }
  std::uint16_t U16() { return Read<std::uint16_t>(); }
  std::int16_t I16() { return Read<std::int16_t>(); }
  std::uint32_t U32() { return Read<std::uint32_t>(); }
  std::int32_t I32() { return Read<std::int32_t>(); }
  double Double() { return Read<double>(); }
  Point3D Point2() { return {Double(), Double(), 0.0}; }
  Point3D Point3() { return {Double(), Double(), Double()}; }

  // A field of `size` bytes whose text ends at its first NUL, if it has one.
  std::string_view FixedText(std::size_t size) {
    const std::string_view field = AsText(Bytes(size));
    return field.substr(0, field.find('\0'));
  }

  // A text and the NUL that ends it.
  std::string_view TerminatedText() {
    const std::size_t length = AsText(bytes_.subspan(position_)).find('\0');
    if (length == std::string_view::npos) {
      Fail();
      return {};
    }
    return FixedText(length + 1);
  }

 private:
  ByteSpan bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

inline ByteCursor CursorAt(ByteSpan bytes, std::size_t position) {
  ByteCursor cursor(bytes);
  cursor.Seek(position);
  return cursor;
}

}  // namespace korvo
