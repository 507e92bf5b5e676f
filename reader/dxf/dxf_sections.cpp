#include "reader/dxf/dxf_sections.h"

#include "reader/dxf/dxf_entities.h"
#include "reader/dxf/dxf_header.h"
#include "reader/dxf/dxf_tables.h"
#include "reader/entity_kinds.h"

namespace korvo {

CDxfSections::CDxfSections(CDrawingReader& reader, EntityReader readEntity)
    : reader_(reader),
      readEntity_(std::move(readEntity)),
      groups_(reader.File(), reader.GetRelease()),
      context_{groups_, reader.GetTables(), reader.GetShapeFontTable(), reader.GetRelease()} {}

bool CDxfSections::Accept() {
  if (const ReaderError error = groups_.Start(); error != ReaderError::kNone) {
    return reader_.Fail(error);
  }
  const bool hasVersion = groups_.ReadGroup() && groups_.ReadGroup();
  if (!hasVersion || (context_.release == Release::k13 && !groups_.IsKeyword(kRelease13Version))) {
    return reader_.Fail(ReaderError::kNotADrawing);
  }
  return true;
}

bool CDxfSections::ReadDxfSections() {
  groups_.Start();
  headerNames_ = ReadDxfHeader(context_, reader_.Header());
  while (!atEntities_ && !groups_.IsAtFileEnd()) {
    if (groups_.HasEnded()) return reader_.Fail(ReaderError::kReadFailed);
    if (!groups_.IsObject("SECTION")) {
      groups_.NextObject();
    } else if (groups_.NextField() && !ReadSection()) {
      return false;
    }
  }
  CompleteTables();
  ResolveNames(headerNames_, context_, reader_.Header());

  // A block may insert one that is defined further on.
  for (BlockDefinition& block : reader_.StoredBlocks()) {
    for (EntityRecordPtr& record : block.contents) {
      ResolveForDelivery(*record);
    }
  }
  return true;
}

// With the section's name in hand. Sections of other names are left to be passed over.
bool CDxfSections::ReadSection() {
  if (groups_.IsKeyword("BLOCKS")) return ReadDxfBlocks();
  if (groups_.IsKeyword("ENTITIES")) {
    atEntities_ = true;
  } else if (groups_.IsKeyword("TABLES") && !std::exchange(tablesClosed_, true)) {
    const ReaderError error = ReadDxfTables(context_);
    if (error != ReaderError::kNone) return reader_.Fail(error);
  }
  return true;
}

// Entities name their layers, styles and shapes, so all of those must be there first.
void CDxfSections::CompleteTables() {
  tablesClosed_ = true;
  AddDefaultEntries(context_.tables, context_.release);
  reader_.LoadStyleFonts();
}

// Release 13 passes over a record that stands outside every block; release 12 takes it for damage.
bool CDxfSections::ReadDxfBlocks() {
  CompleteTables();
  groups_.NextObject();
  while (!groups_.AtSectionEnd() && !groups_.HasEnded()) {
    if (groups_.IsObject("BLOCK")) {
      ReadDxfBlock();
    } else if (context_.release == Release::k13) {
      groups_.NextObject();
    } else {
      return reader_.Fail(ReaderError::kUnexpectedContent);
    }
  }
  return !groups_.HasEnded() || reader_.Fail(ReaderError::kReadFailed);
}

// A block that lacks its ENDBLK ends where the next one starts, or with the section.
void CDxfSections::ReadDxfBlock() {
  polyline_ = {};
  BlockDefinition block;
  block.begin = RecordAs<BlockBeginRecord>(ReadSharedDxfEntity(EntityKind::kBlock, context_));
  while (!groups_.IsObject("ENDBLK") && !groups_.IsObject("BLOCK") && !groups_.AtSectionEnd()) {
    if (groups_.HasEnded()) return;
    if (EntityRecordPtr record = ReadEntity()) block.contents.push_back(std::move(record));
  }
  block.contents.push_back(groups_.IsObject("ENDBLK")
                               ? ReadSharedDxfEntity(EntityKind::kEndBlock, context_)
                               : NewRecord(EntityKind::kEndBlock));
  StoreBlock(std::move(block));
}

// Release 13 has listed its blocks in a table already, in an order of its own.
void CDxfSections::StoreBlock(BlockDefinition block) {
  const std::string& name = block.begin->name;
  CSymbolTable<BlockRecord>& table = context_.tables.blocks;
  TableIndex index = kNoIndex;
  if (context_.release == Release::k13) {
    if (IsSpaceBlockName(name) || IsXrefDependentName(name)) return;
    index = table.FindByName(name);
  }

  std::vector<BlockDefinition>& stored = reader_.StoredBlocks();
  stored.resize(table.GetCount());
  if (index == kNoIndex || stored[index].begin) {
    BlockRecord entry;
    entry.name = name;
    entry.flags = static_cast<std::uint8_t>(block.begin->blockFlags);
    if (table.Add(std::move(entry)) != kNoIndex) stored.push_back(std::move(block));
  } else {
    // A BLOCK_RECORD entry has no flags of its own in a DXF file; the BLOCK has them.
    table.GetAt(index)->flags |= static_cast<std::uint8_t>(block.begin->blockFlags);
    stored[index] = std::move(block);
  }
}

bool CDxfSections::ReadDxfEntities(const std::function<void(EntityRecordPtr)>& take) {
  if (!std::exchange(atEntities_, false)) return true;
  polyline_ = {};
  groups_.NextObject();
  while (!groups_.AtSectionEnd()) {
    if (groups_.HasEnded()) return reader_.Fail(ReaderError::kReadFailed);
    if (EntityRecordPtr record = ReadEntity()) {
      ResolveForDelivery(*record);
      take(std::move(record));
    }
  }
  return true;
}

bool CDxfSections::ReadDxfObjects(std::string_view kind, const std::function<void()>& read) {
  while (!groups_.IsAtFileEnd()) {
    if (groups_.HasEnded()) return reader_.Fail(ReaderError::kReadFailed);
    if (read && groups_.IsObject(kind)) {
      read();
    } else {
      groups_.NextObject();
    }
  }
  return true;
}

// Null for an entity that is passed over, and for one in whose middle the file ends.
EntityRecordPtr CDxfSections::ReadEntity() {
  const std::optional<EntityKind> kind = KindOfDxfName(groups_.Keyword());
  const bool isEntity = kind && kind != EntityKind::kBlock && kind != EntityKind::kEndBlock;
  EntityRecordPtr record = isEntity ? readEntity_(*kind, context_) : nullptr;
  if (!record) {
    groups_.NextObject();
    return nullptr;
  }
  if (groups_.HasEnded()) return nullptr;
  polyline_.Apply(*record);
  return record;
}

void CDxfSections::ResolveForDelivery(EntityRecord& record) const {
  const DrawingTables& tables = context_.tables;
  if (record.kind == EntityKind::kInsert) {
    auto& insert = static_cast<InsertRecord&>(record);
    insert.blockIndex = tables.blocks.FindByName(insert.blockName);
  } else if (record.kind == EntityKind::kDimension) {
    auto& dimension = static_cast<DimensionRecord&>(record);
    dimension.blockIndex = tables.blocks.FindByName(dimension.blockName);
    dimension.dimStyleIndex = tables.dimStyles.FindByName(dimension.dimStyleName);
    if (dimension.dimStyleIndex == kNoIndex && context_.release == Release::k13) {
      dimension.dimStyleIndex = tables.dimStyles.FindByName(kStandardName);
    }
  }
}

}  // namespace korvo
