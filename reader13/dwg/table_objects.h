#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "reader13/dwg/block_entry.h"
#include "reader13/dwg/dwg_file.h"

namespace korvo {

// The order in which release 13 writes the tables behind the blocks.
inline constexpr ObjectType kTableOrder[] = {
    ObjectType::kLayer, ObjectType::kStyle,    ObjectType::kLinetype,
    ObjectType::kView,  ObjectType::kUcs,      ObjectType::kVport,
    ObjectType::kAppId, ObjectType::kDimStyle, ObjectType::kMlineStyle,
};

// Block headers and viewport entries included.
bool IsTableRecordType(ObjectType type);

// What the paper space keeps of one of its viewports: its number, and whether it is on.
struct ViewportEntry {
  Handle handle = Handle::kNone;
  Handle viewport = Handle::kNone;  // the entity
  std::int16_t id = 0;
  bool on = false;
};

// Records in the order in which their handles first came; a later copy takes the earlier's place.
template <typename Record>
class CObjectTable {
 public:
  void Put(Record record) {
    const auto [place, isNew] = indexByHandle_.try_emplace(record.handle, records_.size());
    if (isNew) records_.emplace_back();
    records_[place->second] = std::move(record);
  }

  std::vector<Record> Take() {
    indexByHandle_.clear();
    return std::exchange(records_, {});
  }

 private:
  std::vector<Record> records_;
  std::map<Handle, std::size_t> indexByHandle_;
};

// The table records of a DWG file, as its objects give them. A multiline style's elements still
// hold the file's own numbers for their line types.
struct DwgTables {
  // Objects of other kinds are passed over. Fields that run past the end of the object read as
  // zeros, which the record keeps.
  void CreateTableRecord(const DwgObject& object);
  // For when the file goes on with a new arrangement of its viewports.
  void RemoveActiveVports() { activeVports.clear(); }

  CObjectTable<LayerRecord> layers;
  CObjectTable<StyleRecord> styles;
  CObjectTable<LinetypeRecord> linetypes;
  CObjectTable<ViewRecord> views;
  CObjectTable<UcsRecord> ucss;
  CObjectTable<AppIdRecord> appIds;
  CObjectTable<DimStyleRecord> dimStyles;
  CObjectTable<MlineStyleRecord> mlineStyles;
  CObjectTable<ViewportEntry> viewportEntries;
  std::vector<VportRecord> activeVports;
  std::vector<VportRecord> namedVports;
};

// What a block header says: an entry without contents, and the objects that make up the block.
struct BlockHeader {
  CR13BlockEntry entry;
  Handle blockEntity = Handle::kNone;
  Handle firstEntity = Handle::kNone;
  Handle lastEntity = Handle::kNone;
};

BlockHeader ReadBlockHeader(const DwgObject& object);

// Completes an entry with its BLOCK entity, which alone has the whole name of an anonymous block.
void ApplyBlockEntity(const EntityRecord& block, CR13BlockEntry& entry);

}  // namespace korvo
