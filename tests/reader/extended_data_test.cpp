/*
 * Builds extended data with CEedBuilder, walks it with EedCursor and converts the stored form of
 * release 13 to that of release 12. The blobs are written out byte by byte, since the layout
 * itself is what the tests hold fast.
 */
#include "reader/extended_data.h"

#include <gmock/gmock.h>

namespace korvo {
namespace {

using testing::ElementsAre;

int CountItems(ByteSpan blob) {
  int count = 0;
  for (EedCursor cursor(blob); cursor.NextItem();) {
    ++count;
  }
  return count;
}

TEST(ExtendedData, IsBuiltInTheLayoutOfRelease12) {
  CEedBuilder builder;
  EXPECT_EQ(builder.Build(), nullptr);
  // Integers are stored low byte first, but the handle takes eight bytes, high byte first. The
  // item of code 6 leaves no trace in the blob.
  builder.Add({.code = EedCode::kApplication, .integer = 2});
  builder.Add({.code = EedCode::kString, .text = "ABC"});
  builder.Add({.code = EedCode{6}});
  builder.Add({.code = EedCode::kShort, .integer = 5});
  builder.Add({.code = EedCode::kHandle, .handle = Handle{0x1A2B}});
  const EedBlob expected = {1, 2, 0, 0, 3, 'A', 'B', 'C', 70,   5,
                            0, 5, 0, 0, 0, 0,   0,   0,   0x1A, 0x2B};
  EXPECT_EQ(*builder.Build(), expected);
}

TEST(ExtendedData, StaysWalkableHoweverMuchIsAdded) {
  CEedBuilder builder;
  const std::string text(300, 'x');
  for (int i = 0; i < 1000; ++i) {
    builder.Add({.code = EedCode::kString, .text = text});
  }
  const auto blob = builder.Build();
  // Text is cut to 255 characters, so an item takes 2 + 255 = 257 bytes. 127 of them make 32639
  // bytes, and one more would pass 32767.
  EXPECT_EQ(CountItems(*blob), 32767 / 257);
  EXPECT_EQ(blob->size() % 257, 0u);
}

TEST(ExtendedData, TheWalkEndsAtAnUnknownCodeAndAtAnItemCutShort) {
  EXPECT_EQ(CountItems(EedBlob{2, 0}), 1);
  EXPECT_EQ(CountItems(EedBlob{2, 0, 99, 2, 1}), 1);
  EXPECT_EQ(CountItems(EedBlob{2, 0, 0, 5, 'A'}), 1);
  EXPECT_EQ(CountItems(EedBlob{40, 0, 0}), 0);
}

TEST(ExtendedData, HandlesOfRelease13BecomeIndices) {
  DrawingTables tables;
  tables.appIds.Add({{"OTHER", Handle{0x11}}});
  tables.appIds.Add({{"ACAD", Handle{0x112}}});
  tables.layers.Add({{"0", Handle{0x10}}});
  tables.layers.Add({{"WALLS", Handle{0x2F}}});
  // 0x52 announces a handle of two bytes, 0x112, which is ACAD at index 1. The two bytes behind
  // the string's length are dropped. Layer handle 0x2F becomes index 1, and the unknown 0x77
  // becomes -1, stored as FF FF.
  const EedBlob stored = {0x52, 1, 0x12, 0, 1, 0, 30,   'A',  3,   0,
                          0,    0, 0,    0, 0, 0, 0x2F, 0x51, 0x77};
  EXPECT_THAT(*EedFromRelease13(stored, tables),
              ElementsAre(1, 1, 0, 0, 1, 'A', 3, 1, 0, 1, 0xFF, 0xFF));
}

}  // namespace
}  // namespace korvo
