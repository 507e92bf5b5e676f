#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/byte_cursor.h"
#include "reader13/dwg/bit_reader.h"
#include "reader13/dwg/object_type.h"

namespace korvo {

// One object, cut out of the file.
struct DwgObject {
  ObjectType type = ObjectType::kUnknown;
  Handle handle = Handle::kNone;
  CBitReader bits;      // over the object's data, behind the type and the handle
  std::size_t end = 0;  // the address at which the next object may start
};

struct ObjectMapEntry {
  Handle handle = Handle::kNone;
  std::size_t address = 0;
};

// Where the current copy of every object that has not been erased lies.
struct ObjectMap {
  std::vector<ObjectMapEntry> entries;
  bool complete = false;
};

// The framing of a release-13 DWG file: where its sections and its objects lie. The file's head
// lists the sections; each is a sentinel, a length, the data, a CRC and another sentinel.
class CR13DwgFile {
 public:
  // The bytes must outlive this and everything it hands out.
  explicit CR13DwgFile(ByteSpan bytes);

  // Over the header variables; failed when the file has none.
  CBitReader GetHeaderBits() const { return GetSectionBits(kHeaderSection); }

  // Where the objects start if release 13 itself wrote the file. They end at the object map.
  std::optional<std::size_t> LocateObjectArea() const;
  std::size_t GetObjectMapAddress() const { return addresses_[kObjectMapSection]; }
  // Of a file that has lost its map, which stands last, this lists the objects that are left.
  ObjectMap ReadObjectMap() const;

  // None when the file ends before the object does.
  std::optional<DwgObject> ReadR13Object(std::size_t address) const;

 private:
  enum Section { kHeaderSection, kClassesSection, kObjectMapSection, kFreeSpaceSection, kSections };

  CBitReader GetSectionBits(Section section) const;
  bool ReadMapPages(std::vector<ObjectMapEntry>& entries) const;
  std::vector<ObjectMapEntry> WalkObjects() const;
  void ReadClasses();
  ObjectType ToObjectType(std::int16_t number) const;

  ByteSpan bytes_;
  std::size_t addresses_[kSections] = {};
  std::size_t leadingSectionsEnd_ = 0;  // of those that stand before the objects
  std::optional<std::int16_t> oleFrameClass_ = static_cast<std::int16_t>(ObjectType::kOleFrame);
};

}  // namespace korvo
