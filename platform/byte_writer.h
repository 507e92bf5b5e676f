/*
 * Builds a byte sequence in one growing vector. Numbers and points pass through Write and texts
 * through Text, both ending in Bytes, and the appending methods return the writer, so a record can
 * be chained field by field in its stored order.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/byte_cursor.h"

namespace korvo {

// Collects little-endian values in memory; what ByteCursor reads, this writes.
class ByteWriter {
 public:
  // Points into the vector, so a later append can leave the view dangling.
  ByteSpan View() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::exchange(bytes_, {}); }

  // The bytes must not come from this writer's own View, as push_back may move the buffer during
  // the loop.
  ByteWriter& Bytes(ByteSpan bytes) {
    for (const std::uint8_t byte : bytes) {
      bytes_.push_back(byte);
    }
    return *this;
  }

  template <typename Value>
  requires std::is_trivially_copyable_v<Value> ByteWriter& Write(const Value& value) {
    return Bytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
  }

  ByteWriter& U8(std::uint8_t value) { return Write(value); }
  ByteWriter& U16(std::uint16_t value) { return Write(value); }
  ByteWriter& I16(std::int16_t value) { return Write(value); }
  ByteWriter& U32(std::uint32_t value) { return Write(value); }
  ByteWriter& I32(std::int32_t value) { return Write(value); }
  ByteWriter& Double(double value) { return Write(value); }
  ByteWriter& Point2(const Point3D& point) { return Double(point.x).Double(point.y); }
  ByteWriter& Point3(const Point3D& point) { return Point2(point).Double(point.z); }
  ByteWriter& Text(std::string_view text) { return Bytes(AsBytes(text)); }

  ByteWriter& Zeros(std::size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
  }

  // A field of `size` bytes: the text, cut to fit, and NULs behind it.
  ByteWriter& FixedText(std::string_view text, std::size_t size) {
    // With size 4, "ab" becomes a, b and two NULs, while "abcdef" becomes abcd with no NUL. The
    // cut also keeps the subtraction below from wrapping.
    text = text.substr(0, size);
    return Text(text).Zeros(size - text.size());
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace korvo
