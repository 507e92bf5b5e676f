/*
 * Feeds CBitReader with hand-written bits and checks the values and whether the reader is still
 * good. The reads must follow the order in which the bits were laid down, because each one starts
 * where the last ended.
 */
#include "reader13/dwg/bit_reader.h"

#include <gtest/gtest.h>

#include "tests/support/bit_writer.h"

namespace korvo::test {
namespace {

// Blanks only group the digits.
std::vector<std::uint8_t> FromDigits(std::string_view digits) {
  BitWriter bits;
  for (const char digit : digits) {
    if (digit != ' ') bits.Bit(digit == '1');
  }
  return bits.Bytes();
}

TEST(BitReader, NumbersTakeTheFormThatTheirFirstTwoBitsName) {
  // Whole numbers have their low byte first: 00 80 is 0x8000, or -32768. The one-byte form has no
  // sign, so 11111111 is 255. The last double has the high bytes C0 04, which makes -2.5.
  const auto bytes = FromDigits(
      "00 00000000 10000000  01 11111111  10  11 "
      "00 00000001 00000000 00000000 10000000  10  01 00001111 "
      "01  10  11  00 00000000 00000000 00000000 00000000 00000000 00000000 00000100 11000000");
  CBitReader bits(bytes);
  for (const int expected : {-32768, 255, 0, 256}) {
    EXPECT_EQ(bits.ReadBitShort(), expected);
  }
  for (const unsigned expected : {0x80000001u, 0u, 15u}) {
    EXPECT_EQ(bits.ReadSizedLong(), expected);
  }
  for (const double expected : {1.0, 0.0, 0.0, -2.5}) {
    EXPECT_EQ(bits.ReadBitDouble(), expected);
  }
  EXPECT_TRUE(bits.Ok());
}

TEST(BitReader, HandlesAreWholeOrCountFromTheirObject) {
  // The first four bits are the kind, the next four the number of bytes, high byte first. Kinds 6
  // and 8 are the base plus and minus 1; 10 and 12 add and subtract what follows: 0x20 - 5 = 0x1B.
  const auto bytes = FromDigits(
      "0101 0010 00001010 00111111  0100 0000  0110 0000  1000 0000 "
      "1010 0001 00000101  1100 0001 00000101");
  CBitReader bits(bytes);
  for (const std::uint64_t expected : {0xA3F, 0, 0x21, 0x1F, 0x25, 0x1B}) {
    EXPECT_EQ(bits.ReadHandle(Handle{0x20}), Handle{expected});
  }
  EXPECT_TRUE(bits.Ok());
}

TEST(BitReader, ATextEndsAtItsLengthOrItsNul) {
  const std::string longText(256, 'x');
  // The leading bit moves the texts off the byte boundaries. The NUL belongs to the three stored
  // bytes and must be consumed, or the next text would start too early.
  const auto bytes = BitWriter().Bit(true).Text({"AB\0", 3}).Text(longText).Bytes();
  CBitReader bits(bytes);
  bits.Advance(1);
  EXPECT_EQ(bits.ReadText(), "AB");
  EXPECT_EQ(bits.ReadText(), longText);
}

TEST(BitReader, ReadsToTheLastBitAndFailsForGoodBeyondIt) {
  const std::vector<std::uint8_t> bytes = {0xFF, 0xFF};
  CBitReader bits(bytes);
  bits.Advance(8);
  EXPECT_EQ(bits.ReadRawChar(), 0xFF);
  EXPECT_TRUE(bits.Ok());
  EXPECT_FALSE(bits.ReadBit());
  // Going back does not revive a failed reader: the first byte is 0xFF but reads as 0.
  bits.SetPosition(0);
  EXPECT_EQ(bits.ReadRawChar(), 0);
  EXPECT_FALSE(bits.Ok());

  CBitReader greedy(bytes);
  // A count that the remaining bits cannot satisfy gives an empty list, not a partial one.
  EXPECT_TRUE(greedy.ReadPoints(0xFFFFFFFF).empty());
  EXPECT_FALSE(greedy.Ok());
}

}  // namespace
}  // namespace korvo::test
