/*
 * Rebuilds the drawing by reading the objects in the order in which they are stored, up to the
 * object map. ScanObjectArea first checks that the layout suits this, then runs three phases over
 * one shared position: block headers with their contents, tables, and whatever was appended later.
 * The first two leave the object that ends them unread for the next, so their order is fixed.
 * Entities end up in one of two spaces or in a block, and later copies replace earlier ones. Take
 * trims the spaces and hands everything over, which ends the scan.
 */
#include "reader13/dwg/object_scan.h"

#include <map>

#include "reader13/converters/entity_converter.h"
#include "reader13/dwg/handle_ordered_list.h"

namespace korvo {
namespace {

struct Space {
  CHandleOrderedList list;
  Handle firstEntity = Handle::kNone;
  Handle lastEntity = Handle{~std::uint64_t{0}};  // until a header says otherwise

  // The cut waits until the end because each later header of the space can move its bounds.
  CR13BlockContents Take() {
    list.RemoveFrom(firstEntity);
    list.RemoveBack(lastEntity);
    return list.Take();
  }
};

class CObjectScan {
 public:
  CObjectScan(const CR13DwgFile& file, std::size_t start) : file_(file), position_(start) {}

  bool StartsWithWholeBlock();
  void ReadBlockHeaders();
  void ReadTable(ObjectType type);
  void ScanObjects();
  DwgContents Take();

 private:
  std::optional<DwgObject> Next();
  std::optional<DwgObject> NextIf(ObjectType type);
  void ReadBlockContents(CR13BlockEntry& entry);
  void AddFirstCopy(BlockHeader header);
  std::size_t PutBlock(CR13BlockEntry entry);
  Space* SpaceNamedBy(const CR13BlockEntry& entry);

  void ScanObject(const DwgObject& object);
  void ScanBlockHeader(BlockHeader header);
  void OpenBlock(const EntityRecord& block);
  void Place(DwgEntity entity);
  Space* SpaceOf(const DwgEntity& entity);

  const CR13DwgFile& file_;
  std::size_t position_;
  DwgContents contents_;
  Space modelSpace_;
  Space paperSpace_;
  // Positions in contents_.blocks, which hold while blocks are only added or overwritten. Take
  // erases some, so it must come last.
  std::map<Handle, std::size_t> blockByHeader_;

  // An appended block is its header, some of its entities, its BLOCK, the others, and its ENDBLK.
  std::map<Handle, std::size_t> blockByBlockEntity_;
  // Entities that came between a header and its BLOCK, held until OpenBlock knows where they
  // belong.
  CR13BlockContents beforeBlockEntity_;
  std::optional<std::size_t> openBlock_;
  bool headerWaiting_ = false;
  // Once an appended BLOCK has come, an entity whose owner is in neither space is taken to be a
  // block's.
  bool blockSeen_ = false;
};

// Yields nothing both at the object map and at an object that cannot be read. In the second case
// the position stays short of the map, by which ScanObjects tells damage from a regular end.
std::optional<DwgObject> CObjectScan::Next() {
  if (position_ >= file_.GetObjectMapAddress()) return std::nullopt;
  std::optional<DwgObject> object = file_.ReadR13Object(position_);
  if (object) position_ = object->end;
  return object;
}

std::optional<DwgObject> CObjectScan::NextIf(ObjectType type) {
  const std::size_t start = position_;
  std::optional<DwgObject> object = Next();
  if (object && object->type == type) return object;
  position_ = start;
  return std::nullopt;
}

// Other programs write all control objects or all block headers first.
bool CObjectScan::StartsWithWholeBlock() {
  const std::size_t start = position_;
  NextIf(ObjectType::kBlockControl);
  std::optional<DwgObject> object = NextIf(ObjectType::kBlockHeader);
  if (!object) return false;
  // Passes over entities that stand between a header and its BLOCK. A table record or the end
  // coming first means another layout.
  do {
    object = Next();
  } while (object && object->type != ObjectType::kBlock && !IsTableRecordType(object->type));
  position_ = start;
  return object && object->type == ObjectType::kBlock;
}

void CObjectScan::ReadBlockHeaders() {
  while (true) {
    if (NextIf(ObjectType::kBlockControl)) continue;
    const std::optional<DwgObject> object = NextIf(ObjectType::kBlockHeader);
    if (!object) return;

    BlockHeader header = ReadBlockHeader(*object);
    ReadBlockContents(header.entry);
    AddFirstCopy(std::move(header));
  }
}

void CObjectScan::ReadBlockContents(CR13BlockEntry& entry) {
  while (const std::optional<DwgObject> object = Next()) {
    if (std::optional<DwgEntity> entity = ConvertEntity(*object)) {
      if (object->type == ObjectType::kBlock) {
        ApplyBlockEntity(*entity->record, entry);
      } else {
        entry.contents.push_back(std::move(*entity));
      }
    }
    // Tested outside the conversion, so that an ENDBLK that yields no entity still closes the
    // block.
    if (object->type == ObjectType::kEndBlock) return;
  }
  contents_.damaged = true;
}

void CObjectScan::AddFirstCopy(BlockHeader header) {
  Space* const space = SpaceNamedBy(header.entry);
  if (space == nullptr) {
    PutBlock(std::move(header.entry));
    return;
  }
  for (PendingEntity& entity : header.entry.contents) {
    if (entity.record->kind != EntityKind::kEndBlock) space->list.Append(std::move(entity));
  }
  space->firstEntity = header.firstEntity;
  // The bound is the last handle read here, and the header's own value serves only an empty space.
  // Unless a later header moves it, Take cuts groups appended with higher handles.
  space->lastEntity = space->list.IsEmpty() ? header.lastEntity : space->list.GetLastHandle();
}

std::size_t CObjectScan::PutBlock(CR13BlockEntry entry) {
  // A header that comes again keeps its block's place but replaces the whole entry, contents
  // included. If 0x1A and 0x2B took places 0 and 1, a second 0x1A overwrites place 0 and adds
  // nothing.
  const auto [place, isNew] =
      blockByHeader_.try_emplace(entry.record.handle, contents_.blocks.size());
  if (isNew) contents_.blocks.emplace_back();
  contents_.blocks[place->second] = std::move(entry);
  return place->second;
}

Space* CObjectScan::SpaceNamedBy(const CR13BlockEntry& entry) {
  if (IsModelSpace(entry)) return &modelSpace_;
  return IsPaperSpace(entry) ? &paperSpace_ : nullptr;
}

// The records stand together, behind their control object and perhaps those of empty tables.
void CObjectScan::ReadTable(ObjectType type) {
  constexpr int kMostPassedOver = 10;
  const std::size_t start = position_;
  std::optional<DwgObject> object = NextIf(type);
  for (int passed = 0; !object && passed < kMostPassedOver; ++passed) {
    const std::optional<DwgObject> other = Next();
    if (!other || IsTableRecordType(other->type) || IsEntityType(other->type)) break;
    object = NextIf(type);
  }
  // A table that is not found costs nothing: the search for the next one starts from the same
  // object.
  if (!object) position_ = start;

  for (; object; object = NextIf(type)) {
    contents_.tables.CreateTableRecord(*object);
  }
}

void CObjectScan::ScanObjects() {
  while (const std::optional<DwgObject> object = Next()) {
    if (object->handle != Handle::kNone) ScanObject(*object);
  }
  if (position_ < file_.GetObjectMapAddress()) contents_.damaged = true;
}

void CObjectScan::ScanObject(const DwgObject& object) {
  if (object.type == ObjectType::kOleFrame) return;
  if (object.type == ObjectType::kVportControl) return contents_.tables.RemoveActiveVports();

  if (object.type == ObjectType::kBlockHeader) {
    ScanBlockHeader(ReadBlockHeader(object));
  } else if (std::optional<DwgEntity> entity = ConvertEntity(object)) {
    if (object.type == ObjectType::kBlock) return OpenBlock(*entity->record);
    if (object.type != ObjectType::kEndBlock) return Place(std::move(*entity));
    if (openBlock_) contents_.blocks[*openBlock_].contents.push_back(std::move(*entity));
    // Entities behind the ENDBLK no longer belong to the block. An ENDBLK without an open block is
    // dropped.
    openBlock_.reset();
  } else {
    contents_.tables.CreateTableRecord(object);
  }
}

void CObjectScan::ScanBlockHeader(BlockHeader header) {
  if (Space* const space = SpaceNamedBy(header.entry)) {
    space->firstEntity = header.firstEntity;
    space->lastEntity = header.lastEntity;
    // The tail is cut at once, while the new start is only noted for Take.
    space->list.RemoveBack(header.lastEntity);
  } else {
    headerWaiting_ = true;
    blockByBlockEntity_[header.blockEntity] = PutBlock(std::move(header.entry));
  }
}

void CObjectScan::OpenBlock(const EntityRecord& block) {
  headerWaiting_ = false;
  blockSeen_ = true;
  // Cleared before the lookup, so that entities behind a BLOCK that no header announced do not
  // land in the block before it.
  openBlock_.reset();
  const auto found = blockByBlockEntity_.find(block.handle);
  if (found == blockByBlockEntity_.end()) return;

  openBlock_ = found->second;
  CR13BlockEntry& entry = contents_.blocks[*openBlock_];
  ApplyBlockEntity(block, entry);
  // The entry is fresh from its header, so the entities held back come first, in the order in
  // which they were stored.
  std::move(beforeBlockEntity_.begin(), beforeBlockEntity_.end(),
            std::back_inserter(entry.contents));
  beforeBlockEntity_.clear();
}

void CObjectScan::Place(DwgEntity entity) {
  if (headerWaiting_) {
    // While a header waits for its BLOCK, only an entity with an owner is held back, and only if
    // no block is open; others are dropped.
    const bool owned = entity.links.owner != Handle::kNone;
    if (owned && !openBlock_) beforeBlockEntity_.push_back(std::move(entity));
  } else if (Space* const space = SpaceOf(entity)) {
    space->list.AddOrReplace(std::move(entity));
  } else if (openBlock_) {
    contents_.blocks[*openBlock_].contents.push_back(std::move(entity));
  }
}

// Null for an entity of a block. Sub-entities have an owner too, and lie where it does.
Space* CObjectScan::SpaceOf(const DwgEntity& entity) {
  const Handle owner = entity.links.owner;
  if (owner != Handle::kNone) {
    if (modelSpace_.list.Holds(owner)) return &modelSpace_;
    if (paperSpace_.list.Holds(owner)) return &paperSpace_;
    // Before the first appended BLOCK, an unknown owner does not matter and the entity's own
    // paper-space flag decides.
    if (blockSeen_) return nullptr;
  }
  return entity.record->paperSpace ? &paperSpace_ : &modelSpace_;
}

DwgContents CObjectScan::Take() {
  std::erase_if(contents_.blocks, IsOtherPaperSpace);
  contents_.modelSpace = modelSpace_.Take();
  contents_.paperSpace = paperSpace_.Take();
  return std::move(contents_);
}

}  // namespace

std::optional<DwgContents> ScanObjectArea(const CR13DwgFile& file) {
  const std::optional<std::size_t> start = file.LocateObjectArea();
  if (!start) return std::nullopt;
  CObjectScan scan(file, *start);
  if (!scan.StartsWithWholeBlock()) return std::nullopt;

  scan.ReadBlockHeaders();
  // Each table is sought from where the last one found ended, so kTableOrder has to follow the
  // order of storage.
  for (const ObjectType type : kTableOrder) {
    scan.ReadTable(type);
  }
  scan.ScanObjects();
  return scan.Take();
}

}  // namespace korvo
