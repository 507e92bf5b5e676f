/*
 * Decodes bit-packed numbers, points, text and handles. Each value is built from ReadBits, so its
 * one bounds check covers them all, while lists and strings also ask Require before they allocate.
 * After a failure the position stays at the end, and later reads give zeros.
 */
#include "reader13/dwg/bit_reader.h"

#include <bit>

namespace korvo {
namespace {

enum HandleCode : std::uint8_t {
  kNextHandle = 0x6,
  kPreviousHandle = 0x8,
  kOffsetUp = 0xA,
  kOffsetDown = 0xC,
};

}  // namespace

void CBitReader::Fail() {
  ok_ = false;
  position_ = end_;
}

void CBitReader::SetPosition(std::uint64_t position) {
  if (!ok_ || position > end_) return Fail();
  position_ = position;
}

std::size_t CBitReader::Require(std::int64_t count, std::size_t itemBits) {
  // Dividing avoids an overflow of count * itemBits. With 9 bits left and items of 2 bits, four
  // fit and five fail.
  if (count < 0 || static_cast<std::uint64_t>(count) > GetRemaining() / itemBits) {
    Fail();
    return 0;
  }
  return static_cast<std::size_t>(count);
}

std::uint8_t CBitReader::ReadBits(unsigned count) {
  if (count > GetRemaining()) Fail();
  if (!ok_ || count == 0) return 0;

  const auto index = static_cast<std::size_t>(position_ / 8);
  const auto passed = static_cast<unsigned>(position_ % 8);
  // A 16-bit window over this byte and the next. Four bits from bit 6 are shifted down by 16 - 6 -
  // 4 = 6, which leaves the last two bits of one byte and the first two of the other. The second
  // byte is fetched only when the field reaches it, since the buffer may end here.
  unsigned window = bytes_[index] << 8;
  if (passed + count > 8) window |= bytes_[index + 1];
  position_ += count;
  return static_cast<std::uint8_t>((window >> (16 - passed - count)) & ((1u << count) - 1));
}

std::uint64_t CBitReader::ReadRawNumber(unsigned byteCount) {
  std::uint64_t value = 0;
  for (unsigned i = 0; i < byteCount; ++i) {
    value |= std::uint64_t{ReadRawChar()} << (8 * i);
  }
  // A number that is cut off gives 0, not the low bytes that were still there.
  return ok_ ? value : 0;
}

double CBitReader::ReadRawDouble() {
  return std::bit_cast<double>(ReadRawNumber(sizeof(double)));
}

std::int16_t CBitReader::ReadBitShort() {
  switch (ReadBits(2)) {
    case 0b00:
      return static_cast<std::int16_t>(ReadRawNumber(2));
    case 0b01:
      // The short form has no sign and covers 0 to 255; negative numbers need the full one.
      return ReadRawChar();
    case 0b10:
      return 0;
    default:
      return 256;
  }
}

std::uint32_t CBitReader::ReadSizedLong() {
  switch (ReadBits(2)) {
    case 0b00:
      return ReadRawLong();
    case 0b01:
      return ReadRawChar();
    case 0b10:
      return 0;
    default:
      return static_cast<std::uint32_t>(ReadRawNumber(3));
  }
}

double CBitReader::ReadBitDouble() {
  switch (ReadBits(2)) {
    case 0b00:
      return ReadRawDouble();
    case 0b01:
      return 1.0;
    default:
      return 0.0;
  }
}

std::vector<double> CBitReader::ReadDoubles(std::int64_t count) {
  std::vector<double> values(Require(count, kMinNumberBits));
  for (double& value : values) {
    value = ReadBitDouble();
  }
  return values;
}

std::vector<Point3D> CBitReader::ReadPoints(std::int64_t count) {
  std::vector<Point3D> points(Require(count, kMinPointBits));
  for (Point3D& point : points) {
    point = Read3BitDouble();
  }
  return points;
}

std::string CBitReader::ReadChars(std::int64_t count) {
  std::string characters(Require(count, 8), '\0');
  for (char& character : characters) {
    character = static_cast<char>(ReadRawChar());
  }
  return characters;
}

std::string CBitReader::ReadText() {
  // The length is unsigned: 40000 arrives as -25536, which Require would refuse.
  std::string text = ReadChars(static_cast<std::uint16_t>(ReadBitShort()));
  // Without a NUL, find gives npos and the text keeps its size.
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

Handle CBitReader::ReadHandle(Handle origin) {
  const std::uint8_t code = ReadBits(4);
  const std::uint8_t length = ReadBits(4);
  if (length > sizeof(Handle)) Fail();

  std::uint64_t value = 0;
  for (unsigned i = 0; i < length; ++i) {
    value = value << 8 | ReadRawChar();
  }
  if (!ok_) return Handle::kNone;

  const auto base = static_cast<std::uint64_t>(origin);
  // From origin 0x50, kOffsetUp with the byte 0x05 gives 0x55. The next and previous codes ignore
  // the value, and the default ignores the origin.
  switch (code) {
    case kNextHandle:
      return Handle{base + 1};
    case kPreviousHandle:
      return Handle{base - 1};
    case kOffsetUp:
      return Handle{base + value};
    case kOffsetDown:
      return Handle{base - value};
    default:
      return Handle{value};
  }
}

}  // namespace korvo
