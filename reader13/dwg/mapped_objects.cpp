#include "reader13/dwg/mapped_objects.h"

#include <algorithm>
#include <map>

#include "reader13/converters/entity_converter.h"

namespace korvo {
namespace {

// Entities that have one owner, by handle.
using Siblings = std::vector<DwgEntity>;

// Keeps the entries that lead to an object of their handle which overlaps no other, so that no byte
// is decoded twice, and sorts them by handle. False when any had to go.
bool KeepSoundEntries(const CR13DwgFile& file, std::vector<ObjectMapEntry>& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.address < b.address; });
  std::vector<ObjectMapEntry> sound;
  std::size_t previousEnd = 0;
  for (const ObjectMapEntry& entry : entries) {
    const std::optional<DwgObject> object = file.ReadR13Object(entry.address);
    if (!object || object->handle != entry.handle) continue;
    // Of two that overlap, the first has the wrong size.
    if (entry.address < previousEnd) sound.pop_back();
    sound.push_back(entry);
    previousEnd = object->end;
  }
  std::stable_sort(sound.begin(), sound.end(),
                   [](const auto& a, const auto& b) { return a.handle < b.handle; });
  const bool allSound = sound.size() == entries.size();
  entries = std::move(sound);
  return allSound;
}

// The positions of the siblings in the order of their links. Where the chain is broken, as by an
// entity of a kind that is not read, the pieces follow each other by handle.
std::vector<std::size_t> OrderByLinks(const Siblings& siblings) {
  const std::size_t count = siblings.size();
  std::vector<std::size_t> successors(count, count);
  std::vector<bool> hasPredecessor(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Handle next = siblings[i].links.nextHandle;
    const auto found = std::partition_point(
        siblings.begin(), siblings.end(),
        [next](const DwgEntity& sibling) { return sibling.record->handle < next; });
    if (found == siblings.end() || found->record->handle != next) continue;
    successors[i] = found - siblings.begin();
    hasPredecessor[successors[i]] = true;
  }

  std::vector<std::size_t> order;
  std::vector<bool> taken(count);
  for (const bool withinLoop : {false, true}) {
    for (std::size_t head = 0; head < count; ++head) {
      if (hasPredecessor[head] != withinLoop) continue;
      for (std::size_t i = head; i < count && !taken[i]; i = successors[i]) {
        taken[i] = true;
        order.push_back(i);
      }
    }
  }
  std::stable_partition(order.begin(), order.end(), [&siblings](std::size_t i) {
    const EntityKind kind = siblings[i].record->kind;
    return kind != EntityKind::kSeqend && kind != EntityKind::kEndBlock;
  });
  return order;
}

class CMappedObjects {
 public:
  // The objects must come in the order of their handles.
  void Add(const DwgObject& object);
  DwgContents Take();

 private:
  void AddEntity(const DwgObject& object);
  Siblings& SiblingsOf(const DwgEntity& entity);
  void AppendInOrder(Siblings siblings, CR13BlockContents& contents);
  void TakeBlock(BlockHeader& header);

  DwgContents contents_;
  std::vector<BlockHeader> headers_;
  std::map<Handle, EntityRecordPtr> blockEntities_;
  Siblings modelSpace_;
  Siblings paperSpace_;
  std::map<Handle, Siblings> entitiesByBlock_;
  std::map<Handle, Siblings> subEntitiesByOwner_;
  Handle lastWithSubEntities_ = Handle::kNone;
};

void CMappedObjects::Add(const DwgObject& object) {
  if (IsEntityType(object.type)) {
    AddEntity(object);
  } else if (object.type == ObjectType::kBlockHeader) {
    headers_.push_back(ReadBlockHeader(object));
  } else {
    contents_.tables.CreateTableRecord(object);
  }
}

// An entity that its fields make none of is passed over, which is no damage.
void CMappedObjects::AddEntity(const DwgObject& object) {
  std::optional<DwgEntity> entity = ConvertEntity(object);
  if (!entity) return;
  if (HasSubEntities(*entity->record)) lastWithSubEntities_ = object.handle;

  if (object.type == ObjectType::kBlock) {
    blockEntities_[object.handle] = std::move(entity->record);
  } else {
    SiblingsOf(*entity).push_back(std::move(*entity));
  }
}

Siblings& CMappedObjects::SiblingsOf(const DwgEntity& entity) {
  const Handle owner = entity.links.owner;
  if (IsSubEntity(*entity.record)) {
    return subEntitiesByOwner_[owner != Handle::kNone ? owner : lastWithSubEntities_];
  }
  if (owner != Handle::kNone) return entitiesByBlock_[owner];
  return entity.record->paperSpace ? paperSpace_ : modelSpace_;
}

template <typename Value>
Value TakeEntry(std::map<Handle, Value>& map, Handle handle) {
  auto node = map.extract(handle);
  return node ? std::move(node.mapped()) : Value();
}

// Sub-entities have none of their own, so this nests once.
void CMappedObjects::AppendInOrder(Siblings siblings, CR13BlockContents& contents) {
  for (const std::size_t i : OrderByLinks(siblings)) {
    const EntityRecord& record = *contents.emplace_back(std::move(siblings[i])).record;
    if (HasSubEntities(record)) {
      AppendInOrder(TakeEntry(subEntitiesByOwner_, record.handle), contents);
    }
  }
}

void CMappedObjects::TakeBlock(BlockHeader& header) {
  CR13BlockEntry& entry = header.entry;
  if (const EntityRecordPtr block = TakeEntry(blockEntities_, header.blockEntity)) {
    ApplyBlockEntity(*block, entry);
  }
  Siblings entities = TakeEntry(entitiesByBlock_, entry.record.handle);
  if (IsModelSpace(entry)) return AppendInOrder(std::move(entities), contents_.modelSpace);
  if (IsPaperSpace(entry)) return AppendInOrder(std::move(entities), contents_.paperSpace);
  if (IsOtherPaperSpace(entry)) return;
  AppendInOrder(std::move(entities), entry.contents);
  contents_.blocks.push_back(std::move(entry));
}

DwgContents CMappedObjects::Take() {
  AppendInOrder(std::move(modelSpace_), contents_.modelSpace);
  AppendInOrder(std::move(paperSpace_), contents_.paperSpace);
  for (BlockHeader& header : headers_) {
    TakeBlock(header);
  }
  for (CR13BlockContents* space : {&contents_.modelSpace, &contents_.paperSpace}) {
    std::erase_if(*space, [](const PendingEntity& entity) {
      return entity.record->kind == EntityKind::kEndBlock;
    });
  }
  return std::move(contents_);
}

}  // namespace

DwgContents ReadMappedObjects(const CR13DwgFile& file) {
  ObjectMap map = file.ReadObjectMap();
  const bool allSound = KeepSoundEntries(file, map.entries);

  CMappedObjects objects;
  for (const ObjectMapEntry& entry : map.entries) {
    objects.Add(*file.ReadR13Object(entry.address));
  }
  DwgContents contents = objects.Take();
  if (!map.complete || !allSound) contents.damaged = true;
  return contents;
}

}  // namespace korvo
