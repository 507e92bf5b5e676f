/*
 * Checks that the cursor reads little-endian values and texts in order, and that a read it cannot
 * satisfy yields zero and spoils the reads after it.
 */
#include "platform/byte_cursor.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

using namespace std::string_view_literals;

TEST(ByteCursor, ReadsLittleEndianValuesAndTexts) {
  // The pieces are split because \x12 would otherwise take a and b as further hex digits, and the
  // sv suffix keeps the zeros inside.
  ByteCursor cursor(
      AsBytes("\x34\x12"
              "ab\0x"
              "name\0"sv));
  EXPECT_EQ(cursor.U16(), 0x1234);
  EXPECT_EQ(cursor.FixedText(4), "ab");
  EXPECT_EQ(cursor.TerminatedText(), "name");
  EXPECT_TRUE(cursor.Ok() && cursor.AtEnd());
}

TEST(ByteCursor, AReadPastTheEndFailsForGood) {
  ByteCursor cursor(AsBytes("abc"));
  EXPECT_EQ(cursor.U32(), 0U);
  // Going back to bytes that exist does not clear the failure, so U8 gives 0 and not 'a'.
  cursor.Seek(0);
  EXPECT_EQ(cursor.U8(), 0);
  EXPECT_FALSE(cursor.Ok());
}

TEST(ByteCursor, RefusesCountsThatTheBytesCannotHold) {
  EXPECT_TRUE(ByteCursor(AsBytes("abcdefgh")).Require(2, 4));
  // Three items of 4 bytes need 12 of the 8; 2^62 of them would wrap to 0 in 64 bits.
  for (const std::int64_t count : {std::int64_t{3}, std::int64_t{-1}, std::int64_t{1} << 62}) {
    EXPECT_FALSE(ByteCursor(AsBytes("abcdefgh")).Require(count, 4)) << count;
  }
}

}  // namespace
}  // namespace korvo
