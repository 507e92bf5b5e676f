/*
 * Collects single bits and packs them into bytes, for tests that build DWG data. Fields follow one
 * another with no alignment between them, and the writing calls return the writer, so that a
 * record reads as a chain.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/point3d.h"

namespace korvo::test {

// Writes the bit-coded fields of a release-13 DWG file, each number in its shortest form.
class BitWriter {
 public:
  std::size_t BitCount() const { return bits_.size(); }

  // The highest of the `count` bits goes first: 5 in 4 bits is 0, 1, 0, 1. Bits of the value above
  // `count` are dropped.
  BitWriter& Bits(std::uint64_t value, int count) {
    while (count-- > 0) {
      bits_.push_back((value >> count & 1) != 0);
    }
    return *this;
  }

  BitWriter& Append(const BitWriter& other) {
    bits_.insert(bits_.end(), other.bits_.begin(), other.bits_.end());
    return *this;
  }

  // Lowest byte first: 0x1234 in two bytes is 0x34, 0x12.
  BitWriter& Raw(std::uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
      Bits(value >> (8 * i), 8);
    }
    return *this;
  }

  BitWriter& Bit(bool value) { return Bits(value, 1); }
  BitWriter& Char(int value) { return Raw(value, 1); }
  BitWriter& RawDouble(double value) { return Raw(std::bit_cast<std::uint64_t>(value), 8); }
  BitWriter& RawPoint(double x, double y) { return RawDouble(x).RawDouble(y); }
  BitWriter& Short(int value) { return value == 256 ? Bits(0b11, 2) : Integer(value, 2); }
  BitWriter& Long(std::int64_t value) { return Integer(value, 4); }
  BitWriter& Point(const Point3D& point) { return Double(point.x).Double(point.y).Double(point.z); }
  BitWriter& Text(std::string_view text) {
    return Short(static_cast<int>(text.size())).Chars(text);
  }

  BitWriter& Double(double value) {
    if (value == 0.0) return Bits(0b10, 2);
    return value == 1.0 ? Bits(0b01, 2) : Bits(0b00, 2).RawDouble(value);
  }

  BitWriter& Chars(std::string_view text) {
    for (const char character : text) {
      Char(character);
    }
    return *this;
  }

  // The length counts the bytes that the value needs, and they go highest first, unlike in Raw:
  // 0x1234 has length 2 and bytes 0x12, 0x34. Zero has length 0 and no bytes.
  BitWriter& Reference(std::uint64_t value, int code = 5) {
    const int length = static_cast<int>(std::bit_width(value) + 7) / 8;
    return Bits(code, 4).Bits(length, 4).Bits(value, 8 * length);
  }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes((bits_.size() + 7) / 8);
    for (std::size_t i = 0; i < bits_.size(); ++i) {
      if (bits_[i]) bytes[i / 8] |= 0x80 >> i % 8;
    }
    return bytes;
  }

 private:
  BitWriter& Integer(std::int64_t value, int byteCount) {
    if (value == 0) return Bits(0b10, 2);
    // The single byte has no sign, so 1 to 255 fit and a negative number takes the full width.
    if (value > 0 && value < 256) return Bits(0b01, 2).Raw(value, 1);
    return Bits(0b00, 2).Raw(value, byteCount);
  }

  std::vector<bool> bits_;
};

}  // namespace korvo::test
