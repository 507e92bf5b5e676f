#include "reader13/dwg/dwg_file.h"

#include <algorithm>
#include <map>

#include "platform/text.h"

namespace korvo {
namespace {

constexpr std::size_t kPreviewAddressOffset = 13;
constexpr std::size_t kSectionCountOffset = 21;
constexpr std::uint32_t kMostSections = 256;
constexpr std::size_t kSentinelSize = 16;
constexpr std::size_t kCrcSize = 2;

// A preview that starts below this address stands between the header and the objects.
constexpr std::size_t kLatePreviewAddress = 1280;
constexpr std::size_t kObjectAreaOffsetInFreeSpace = 16;

// Fifteen bits a word, low first; the top bit of the first announces the second.
std::uint32_t ReadModularShort(ByteCursor& cursor) {
  constexpr std::uint32_t kMore = 0x8000;
  const std::uint32_t low = cursor.U16();
  if ((low & kMore) == 0) return low;
  return (low & ~kMore) | std::uint32_t{cursor.U16()} << 15;
}

// Seven bits a byte, low first, while the top bit announces more. The last byte of a signed
// number has the sign in bit 6; a negative one is returned in two's complement.
std::uint64_t ReadModularChar(ByteCursor& cursor, bool isSigned) {
  constexpr std::uint64_t kMore = 0x80;
  constexpr std::uint64_t kSign = 0x40;
  std::uint64_t value = 0;
  for (unsigned shift = 0; shift < 64; shift += 7) {
    const std::uint64_t byte = cursor.U8();
    if ((byte & kMore) != 0) {
      value |= (byte & ~kMore) << shift;
    } else if (isSigned && (byte & kSign) != 0) {
      return 0 - (value | (byte & ~kSign) << shift);
    } else {
      return value | byte << shift;
    }
  }
  cursor.Fail();
  return 0;
}

// Pairs of differences, of handle and of address, that start from zero on every page.
bool ReadMapPage(ByteCursor page, std::vector<ObjectMapEntry>& entries) {
  std::uint64_t handle = 0;
  std::uint64_t address = 0;
  while (!page.AtEnd()) {
    handle += ReadModularChar(page, false);
    address += ReadModularChar(page, true);
    if (page.Ok()) entries.push_back({Handle{handle}, static_cast<std::size_t>(address)});
  }
  return page.Ok();
}

}  // namespace

CR13DwgFile::CR13DwgFile(ByteSpan bytes) : bytes_(bytes) {
  ByteCursor head = CursorAt(bytes_, kSectionCountOffset);
  const std::uint32_t count = head.U32();
  std::map<std::size_t, std::size_t> sizeByAddress;
  for (std::uint32_t i = 0; i < std::min(count, kMostSections); ++i) {
    const std::uint8_t number = head.U8();
    const std::size_t address = head.U32();
    sizeByAddress[address] = head.U32();
    if (number < kSections && addresses_[number] == 0) addresses_[number] = address;
  }
  const auto behindObjects = sizeByAddress.lower_bound(GetObjectMapAddress());
  if (behindObjects != sizeByAddress.begin()) {
    const auto [address, size] = *std::prev(behindObjects);
    leadingSectionsEnd_ = address + size;
  }
  ReadClasses();
}

std::optional<std::size_t> CR13DwgFile::LocateObjectArea() const {
  const std::size_t previewAddress = CursorAt(bytes_, kPreviewAddressOffset).U32();
  ByteCursor cursor;
  if (previewAddress >= kLatePreviewAddress) {
    cursor = CursorAt(bytes_, addresses_[kFreeSpaceSection]);
    cursor.Skip(kObjectAreaOffsetInFreeSpace);
    cursor.Seek(cursor.U32());
  } else {
    cursor = CursorAt(bytes_, previewAddress + kSentinelSize);
    cursor.Skip(cursor.U32());
    cursor.Skip(kSentinelSize);
  }
  if (!cursor.Ok()) return std::nullopt;
  return cursor.Position();
}

ObjectMap CR13DwgFile::ReadObjectMap() const {
  ObjectMap map;
  map.complete = GetObjectMapAddress() != 0 && ReadMapPages(map.entries);
  if (!map.complete) {
    std::vector<ObjectMapEntry> walked = WalkObjects();
    if (walked.size() > map.entries.size()) map.entries = std::move(walked);
  }
  return map;
}

// Each page is a big-endian size that counts itself, the entries, and a CRC; an empty one ends it.
bool CR13DwgFile::ReadMapPages(std::vector<ObjectMapEntry>& entries) const {
  constexpr std::size_t kEmptyPageSize = 2;
  ByteCursor cursor = CursorAt(bytes_, GetObjectMapAddress());
  while (true) {
    const std::size_t highByte = cursor.U8();
    const std::size_t size = highByte << 8 | cursor.U8();
    if (size <= kEmptyPageSize) return size == kEmptyPageSize;
    if (!ReadMapPage(ByteCursor(cursor.Bytes(size - kEmptyPageSize)), entries)) return false;
    cursor.Skip(kCrcSize);
  }
}

// The objects stand one behind the other. Padding reads as objects without a handle.
std::vector<ObjectMapEntry> CR13DwgFile::WalkObjects() const {
  std::map<Handle, std::size_t> latest;
  for (std::size_t address = leadingSectionsEnd_; address < GetObjectMapAddress();) {
    const std::optional<DwgObject> object = ReadR13Object(address);
    if (!object) break;
    if (object->handle != Handle::kNone) latest[object->handle] = address;
    address = object->end;
  }

  std::vector<ObjectMapEntry> entries;
  entries.reserve(latest.size());
  for (const auto& [handle, address] : latest) {
    entries.push_back({handle, address});
  }
  return entries;
}

std::optional<DwgObject> CR13DwgFile::ReadR13Object(std::size_t address) const {
  ByteCursor cursor = CursorAt(bytes_, address);
  DwgObject object;
  object.bits = CBitReader(cursor.Bytes(ReadModularShort(cursor)));
  cursor.Skip(kCrcSize);
  if (!cursor.Ok()) return std::nullopt;

  object.end = cursor.Position();
  object.type = ToObjectType(object.bits.ReadBitShort());
  object.handle = object.bits.ReadHandle();
  return object;
}

CBitReader CR13DwgFile::GetSectionBits(Section section) const {
  ByteCursor cursor = CursorAt(bytes_, addresses_[section]);
  cursor.Skip(kSentinelSize);
  CBitReader bits(cursor.Bytes(cursor.U32()));
  if (addresses_[section] == 0 || !cursor.Ok()) bits.Fail();
  return bits;
}

// The OLE frame is the first class unless the file lists its classes and says otherwise.
void CR13DwgFile::ReadClasses() {
  CBitReader bits = GetSectionBits(kClassesSection);
  while (true) {
    const std::int16_t number = bits.ReadBitShort();
    bits.ReadBitShort();  // version
    bits.ReadText();      // application
    bits.ReadText();      // class name
    const std::string dxfName = bits.ReadText();
    bits.ReadBit();       // was a proxy
    bits.ReadBitShort();  // entity or object
    if (!bits.Ok()) return;

    if (EqualsNoCase(dxfName, "OLE2FRAME")) {
      oleFrameClass_ = number;
      return;
    }
    oleFrameClass_.reset();
  }
}

ObjectType CR13DwgFile::ToObjectType(std::int16_t number) const {
  if (ObjectType{number} < ObjectType::kOleFrame) return ObjectType{number};
  return number == oleFrameClass_ ? ObjectType::kOleFrame : ObjectType::kUnknown;
}

}  // namespace korvo
