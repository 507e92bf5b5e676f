#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/byte_cursor.h"
#include "platform/byte_writer.h"
#include "reader/drawing_tables.h"
#include "reader/entity_record.h"

// The data that applications attach to entities. A record's blob always has the layout of a
// release-12 DWG file: item after item, each a code byte and a value, with applications and layers
// named by their table index.
namespace korvo {

// An item's DXF group less 1000. Points also have the codes 11 to 13, reals 41 and 42.
enum class EedCode : std::uint8_t {
  kString = 0,
  kApplication = 1,
  kBrace = 2,
  kLayer = 3,
  kBinary = 4,
  kHandle = 5,
  kPoint = 10,
  kReal = 40,
  kShort = 70,
  kLong = 71,
};

// The code says which field holds the value.
struct EedItem {
  EedCode code = EedCode::kString;
  std::string_view text{};   // a string or a binary chunk; it views the blob
  std::int32_t integer = 0;  // also an APPID or LAYER index, and a brace: 0 opens, 1 closes
  double real = 0.0;
  Point3D point{};
  Handle handle = Handle::kNone;
};

// Walks a blob. The walk ends at an unknown code and at an item that is cut short.
class EedCursor {
 public:
  explicit EedCursor(ByteSpan blob) : bytes_(blob) {}
  explicit EedCursor(const EntityRecord& record) : bytes_(record.eed ? *record.eed : ByteSpan()) {}

  std::optional<EedItem> NextItem();

  // Moves behind the next application marker and gives its APPID index, which is kNoIndex for an
  // application that the drawing does not register.
  std::optional<TableIndex> FindNextApp();

 private:
  ByteCursor bytes_;
};

// Makes a blob of at most 32767 bytes. Strings and chunks are cut to 255 bytes; an item of an
// unknown code is dropped.
class CEedBuilder {
 public:
  void Add(const EedItem& item);

  // Null when there is no item. The builder is empty afterwards.
  std::shared_ptr<const EedBlob> Build();

 private:
  ByteWriter bytes_;
};

// The blob for the extended data of a release-13 DWG object: for each application its handle (a
// byte 0x50 + n and n bytes) and its items, whose strings have a code page and whose layers are
// handles. The APPID and LAYER tables must be complete.
std::shared_ptr<const EedBlob> EedFromRelease13(ByteSpan data, const DrawingTables& tables);

}  // namespace korvo
