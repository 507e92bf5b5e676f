#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_cursor.h"
#include "reader/table_records.h"

namespace korvo {

// Reads the bit-coded fields of a release-13 DWG file from a buffer that it cannot leave. Bits run
// from the top of each byte down; the bytes of a number come low first, aligned or not. A read past
// the end gives zeros and fails the reader for good, so a decoder asks Ok() once.
class CBitReader {
 public:
  // The fewest bits that a compressed number and a point of three take.
  static constexpr std::size_t kMinNumberBits = 2;
  static constexpr std::size_t kMinPointBits = 3 * kMinNumberBits;

  CBitReader() = default;
  explicit CBitReader(ByteSpan bytes) : bytes_(bytes), end_(std::uint64_t{bytes.size()} * 8) {}

  bool Ok() const { return ok_; }
  void Fail();

  // All three count bits.
  std::uint64_t GetPosition() const { return position_; }
  void SetPosition(std::uint64_t position);
  void Advance(std::uint64_t count) { SetPosition(position_ + count); }

  std::uint64_t GetRemaining() const { return end_ - position_; }

  // `count` itself when that many items of `itemBits` bits remain; otherwise 0, and the reader
  // fails. Ask before allocating for a count that came from the file.
  std::size_t Require(std::int64_t count, std::size_t itemBits);

  bool ReadBit() { return ReadBits(1) != 0; }
  // At most eight; the first is the most significant.
  std::uint8_t ReadBits(unsigned count);

  std::uint8_t ReadRawChar() { return ReadBits(8); }
  std::uint32_t ReadRawLong() { return static_cast<std::uint32_t>(ReadRawNumber(4)); }
  double ReadRawDouble();
  Point2D Read2RawDouble() { return {ReadRawDouble(), ReadRawDouble()}; }
  Point3D ReadPointAt(double z) { return {ReadRawDouble(), ReadRawDouble(), z}; }

  // Two bits say whether the number follows in full, follows as one byte, or is a common value.
  std::int16_t ReadBitShort();
  std::uint32_t ReadSizedLong();
  double ReadBitDouble();
  Point3D Read3BitDouble() { return {ReadBitDouble(), ReadBitDouble(), ReadBitDouble()}; }
  // Stored in radians, returned in degrees.
  double ReadAngle() { return ReadBitDouble() * kRadiansToDegrees; }

  // Lists of a length that came from the file.
  std::vector<double> ReadDoubles(std::int64_t count);
  std::vector<Point3D> ReadPoints(std::int64_t count);

  std::string ReadChars(std::int64_t count);
  // A length and that many characters, of which a closing NUL may be one.
  std::string ReadText();

  // A code, a length and that many bytes, high first. Some codes count from `origin`, the handle
  // of the object that is being read.
  Handle ReadHandle(Handle origin = Handle::kNone);

 private:
  std::uint64_t ReadRawNumber(unsigned byteCount);

  ByteSpan bytes_;
  std::uint64_t end_ = 0;
  std::uint64_t position_ = 0;
  bool ok_ = true;
};

}  // namespace korvo
