/*
 * Converts extended data between bytes and EedItem values. EedCursor reads the release-12 layout
 * and CEedBuilder writes it; EedFromRelease13 joins a reader of the release-13 layout to that
 * builder, so that later code meets one layout only. Items carry no overall length, so a reader
 * that cannot interpret one cannot step over it and has to stop there.
 */
#include "reader/extended_data.h"

#include "reader/handle.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxBlobSize = 32767;
constexpr std::size_t kMaxTextSize = 255;
constexpr std::size_t kHandleSize = 8;

// The code that stands for all codes with the same kind of value.
EedCode FamilyOf(EedCode code) {
  // Codes 10 to 13 become kPoint and 40 to 42 kReal; for example 12 is handled as 10. Callers
  // switch on the result but keep the item's own code, so a 12 is still stored as 12.
  const int number = static_cast<int>(code);
  if (number >= 10 && number <= 13) return EedCode::kPoint;
  if (number >= 40 && number <= 42) return EedCode::kReal;
  return code;
}

std::optional<EedItem> ReadValue(EedCode code, ByteCursor& bytes) {
  EedItem item{code};
  switch (FamilyOf(code)) {
    case EedCode::kString:
    case EedCode::kBinary:
      item.text = AsText(bytes.Bytes(bytes.U8()));
      break;
    case EedCode::kApplication:
    case EedCode::kLayer:
    case EedCode::kShort:
      item.integer = bytes.I16();
      break;
    case EedCode::kBrace:
      item.integer = bytes.U8();
      break;
    case EedCode::kHandle:
      item.handle = HandleFromBytes(bytes.Bytes(kHandleSize));
      break;
    case EedCode::kPoint:
      item.point = bytes.Point3();
      break;
    case EedCode::kReal:
      item.real = bytes.Double();
      break;
    case EedCode::kLong:
      item.integer = bytes.I32();
      break;
    default:
      bytes.Fail();
  }
  // One check covers all reads above, the length byte of a string included, so a value that is cut
  // short never leaves as an item.
  return bytes.Ok() ? std::optional(item) : std::nullopt;
}

std::optional<EedItem> ReadRelease13Item(ByteCursor& bytes, const DrawingTables& tables) {
  constexpr std::size_t kApplicationCode = 0x50;  // plus the size of the handle
  const std::size_t code = bytes.U8();
  EedItem item{static_cast<EedCode>(code)};
  // Codes 0x51 to 0x58 carry their handle's size: 0x52 is followed by a handle of two bytes. A
  // bare 0x50 falls through to ReadValue, which rejects it.
  if (code > kApplicationCode && code <= kApplicationCode + kHandleSize) {
    item.code = EedCode::kApplication;
    item.integer =
        tables.appIds.FindByHandle(HandleFromBytes(bytes.Bytes(code - kApplicationCode)));
  } else if (item.code == EedCode::kLayer) {
    item.integer = tables.layers.FindByHandle(HandleFromBytes(bytes.Bytes(kHandleSize)));
  } else if (item.code == EedCode::kString) {
    const std::size_t length = bytes.U16();
    bytes.Skip(1);  // the code page
    item.text = AsText(bytes.Bytes(length));
  } else if (item.code == EedCode::kApplication) {
    // Here an application comes only with its handle. Passed on to ReadValue, this code would have
    // its next two bytes taken for a table index.
    bytes.Fail();
  } else {
    return ReadValue(item.code, bytes);
  }
  return bytes.Ok() ? std::optional(item) : std::nullopt;
}

}  // namespace

std::optional<EedItem> EedCursor::NextItem() {
  const auto code = static_cast<EedCode>(bytes_.U8());
  return ReadValue(code, bytes_);
}

std::optional<TableIndex> EedCursor::FindNextApp() {
  while (const std::optional<EedItem> item = NextItem()) {
    // An application that is not registered still gives a filled optional, with kNoIndex inside.
    // Only an empty one means that the walk is over.
    if (item->code == EedCode::kApplication) return static_cast<TableIndex>(item->integer);
  }
  return std::nullopt;
}

void CEedBuilder::Add(const EedItem& item) {
  constexpr std::size_t kLargestItem = 2 + kMaxTextSize;
  // Checked before the first byte is written, so the blob cannot end in half an item. The largest
  // item takes 2 + 255 = 257 bytes; once the size passes 32510, further items are dropped, even
  // short ones.
  if (bytes_.Size() + kLargestItem > kMaxBlobSize) return;

  const std::string_view text = item.text.substr(0, kMaxTextSize);
  const auto code = static_cast<std::uint8_t>(item.code);
  switch (FamilyOf(item.code)) {
    case EedCode::kString:
    case EedCode::kBinary:
      bytes_.U8(code).U8(static_cast<std::uint8_t>(text.size())).Text(text);
      break;
    case EedCode::kApplication:
    case EedCode::kLayer:
    case EedCode::kShort:
      bytes_.U8(code).I16(static_cast<std::int16_t>(item.integer));
      break;
    case EedCode::kBrace:
      bytes_.U8(code).U8(item.integer != 0);
      break;
    case EedCode::kHandle:
      bytes_.U8(code);
      // Most significant byte first and always eight bytes: handle 0x1A2 becomes six zero bytes,
      // then 01 and A2.
      for (int shift = 56; shift >= 0; shift -= 8) {
        bytes_.U8(static_cast<std::uint8_t>(static_cast<std::uint64_t>(item.handle) >> shift));
      }
      break;
    case EedCode::kPoint:
      bytes_.U8(code).Point3(item.point);
      break;
    case EedCode::kReal:
      bytes_.U8(code).Double(item.real);
      break;
    case EedCode::kLong:
      bytes_.U8(code).I32(item.integer);
      break;
  }
}

std::shared_ptr<const EedBlob> CEedBuilder::Build() {
  // Null agrees with EntityRecord::eed, where it means no data; EedCursor walks it as an empty
  // span.
  return bytes_.Size() == 0 ? nullptr : std::make_shared<const EedBlob>(bytes_.Take());
}

std::shared_ptr<const EedBlob> EedFromRelease13(ByteSpan data, const DrawingTables& tables) {
  CEedBuilder builder;
  ByteCursor bytes(data);
  // An unreadable item ends the conversion, but the items before it are kept.
  while (const std::optional<EedItem> item = ReadRelease13Item(bytes, tables)) {
    builder.Add(*item);
  }
  return builder.Build();
}

}  // namespace korvo
