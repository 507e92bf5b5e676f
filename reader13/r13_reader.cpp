/*
 * Reads a release 13 drawing from either format and hands its entities to the sink. The accept
 * call decides the path: dxf_ is set for a DXF file and null for a DWG file, and the later steps
 * branch on it. ReadTables loads a DWG file whole, while a deferred DXF file leaves its entities
 * to ReadEntities. Records that have to wait collect in entities_, and damage found on the way is
 * kept in damage_ until they have been delivered.
 */
#include "reader13/r13_reader.h"

#include "reader/entity_kinds.h"
#include "reader13/dwg/dwg_header.h"
#include "reader13/dwg/mapped_objects.h"
#include "reader13/dwg/object_scan.h"
#include "reader13/dwg/resolution.h"
#include "reader13/dxf/dxf_mline_style.h"

namespace korvo {
namespace {

// Addresses in a DWG file are signed 32-bit numbers.
constexpr std::uint64_t kLargestDwg = 0x7FFFFFFF;

// Whether an entity of a DXF file must wait for the multiline styles.
bool IsHeldBack(EntityKind kind, bool previousWasHeldBack) {
  // The attributes and the SEQEND of a held-back INSERT wait with it, so the sequence stays
  // together. The SEQEND of a polyline follows a VERTEX, which is not held back, and goes straight
  // on.
  return kind == EntityKind::kInsert || kind == EntityKind::kAttrib || kind == EntityKind::kMLine ||
         (kind == EntityKind::kSeqend && previousWasHeldBack);
}

}  // namespace

CR13Reader::CR13Reader(CEntitySink& sink, bool deferFlag)
    : CDrawingReader(Release::k13, sink, deferFlag), dxfConverter_(*this, !deferFlag) {}

bool CR13Reader::AcceptDwg() {
  dxf_.reset();
  return true;
}

bool CR13Reader::AcceptDxf() {
  dxf_ = std::make_unique<CDxfSections>(*this, [this](EntityKind kind, DxfContext& context) {
    return dxfConverter_.ReadDxf(kind, context);
  });
  return dxf_->Accept();
}

bool CR13Reader::ReadTables() {
  if (!dxf_) return LoadDwg();
  if (!dxf_->ReadDxfSections()) return false;
  if (!IsDeferred()) PrepareEntities();
  return true;
}

bool CR13Reader::ReadEntities() {
  if (dxf_) {
    PrepareEntities();
    // The sink hears that the styles are complete before it gets the entities that waited for
    // them.
    Sink().OnMlineStylesRead();
  }
  DeliverEntities(entities_);
  // What could be read is delivered first, and only then does the damage make the call fail.
  return damage_ == ReaderError::kNone || Fail(damage_);
}

std::unique_ptr<CDrawingReader> CR13Reader::NewReader(CEntitySink& sink) const {
  return std::make_unique<CR13Reader>(sink, IsDeferred());
}

bool CR13Reader::ShouldLoadReference(const BlockBeginRecord& block) const {
  if (dxf_) return (block.blockFlags & BlockRecord::kResolved) != 0;
  // In a DWG file an overlay is loaded for the main drawing, but not for a drawing that is itself
  // a reference.
  return !IsXrefChild() || (block.blockFlags & BlockRecord::kOverlay) == 0;
}

bool CR13Reader::LoadDwg() {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(GetFilePath(), kLargestDwg);
  if (!bytes) return Fail(ReaderError::kReadFailed);
  const CR13DwgFile file(*bytes);
  if (!DecodeDwg(file.GetHeaderBits(), Header())) return Fail(ReaderError::kReadFailed);

  std::optional<DwgContents> contents = ScanObjectArea(file);
  // The mapped objects are read only when the scan finds no release 13 layout.
  if (!contents) contents = ReadMappedObjects(file);
  if (contents->damaged) damage_ = ReaderError::kReadFailed;

  NumberViewports(*contents);
  FillTables(*contents, GetTables());
  ResolveHandles(GetTables(), Header());
  // Fonts depend on the styles filled in above, and StoreEntities needs them to check shapes.
  LoadStyleFonts();
  StoreEntities(std::move(*contents));
  return true;
}

void CR13Reader::StoreEntities(DwgContents contents) {
  // Stored blocks run parallel to the block table, with the same index in both.
  StoredBlocks().resize(GetTables().blocks.GetCount());
  for (CR13BlockEntry& entry : contents.blocks) {
    const TableIndex index = GetTables().blocks.FindByHandle(entry.record.handle);
    // A block that is no longer in the table is skipped along with its contents.
    if (index == kNoIndex) continue;
    BlockDefinition& block = StoredBlocks()[index];
    block.begin = std::make_unique<BlockBeginRecord>(std::move(entry.begin));
    ResolveRecords(*this, std::move(entry.contents), block.contents);
  }

  // An entity that has an owner does not say in which space it lies.
  for (const PendingEntity& entity : contents.paperSpace) {
    // This has to come before ResolveRecords, which moves the records away.
    entity.record->paperSpace = true;
  }
  ResolveRecords(*this, std::move(contents.modelSpace), entities_);
  ResolveRecords(*this, std::move(contents.paperSpace), entities_);
  entities_.push_back(NewRecord(EntityKind::kEndBlock));
}

// Reads the rest of a DXF file. With the defer flag most entities go to the sink at once.
void CR13Reader::PrepareEntities() {
  // Both ReadTables and ReadEntities may call this, but the file can be read only once.
  if (std::exchange(entitiesPrepared_, true)) return;

  bool heldBack = false;
  const bool complete = dxf_->ReadDxfEntities([&](EntityRecordPtr record) {
    // Without the defer flag every entity is held back.
    heldBack = !IsDeferred() || IsHeldBack(record->kind, heldBack);
    if (!heldBack) return DeliverEntity(std::move(record));
    entities_.push_back(std::move(record));
  });
  // A file damaged behind its entities keeps the styles that come before the damage.
  if (!complete || !ReadMlineStyles()) damage_ = GetError();
  ResolveMlineStyles();
  entities_.push_back(NewRecord(EntityKind::kEndBlock));
}

bool CR13Reader::ReadMlineStyles() {
  DxfContext& context = dxf_->Context();
  return dxf_->ReadDxfObjects("MLINESTYLE", [&] {
    if (std::optional<MlineStyleRecord> style = ReadDxfMlineStyle(context)) {
      GetTables().mlineStyles.Add(std::move(*style));
    }
  });
}

void CR13Reader::ResolveMlineStyles() {
  ResolveMlineStyle(dxf_->HeaderNames(), GetTables(), Header());
  dxfConverter_.ResolveMlineStyles(entities_);
  for (BlockDefinition& block : StoredBlocks()) {
    dxfConverter_.ResolveMlineStyles(block.contents);
  }
}

}  // namespace korvo
