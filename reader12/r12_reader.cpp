/*
 * Reads a DWG or DXF drawing into tables, entities and block definitions and hands the entities to
 * a sink. Accepting a DWG fills sections_, and whether it holds a value then decides in the table
 * and entity steps between the DWG path and dxf_. Tables must come first, because they fill
 * blockOffsets_ and the block table on which reading a block depends. Without the defer flag the
 * entity section is read together with the tables and delivered later from entities_; with it,
 * each record goes straight on.
 */
#include "reader12/r12_reader.h"

#include "reader/dxf/dxf_entities.h"
#include "reader/polyline_state.h"
#include "reader12/dwg_entities.h"
#include "reader12/dwg_header.h"
#include "reader12/dwg_tables.h"

namespace korvo {

using r12::CRecordRun;

CR12Reader::CR12Reader(CEntitySink& sink, bool deferFlag)
    : CDrawingReader(Release::k12, sink, deferFlag), dxf_(*this, ReadSharedDxfEntity) {}

std::unique_ptr<CDrawingReader> CR12Reader::NewReader(CEntitySink& sink) const {
  return std::make_unique<CR12Reader>(sink, IsDeferred());
}

bool CR12Reader::AcceptDwg() {
  sections_ = r12::ReadSectionBlock(File());
  return sections_ || Fail(ReaderError::kNotADrawing);
}

bool CR12Reader::AcceptDxf() {
  return dxf_.Accept();
}

bool CR12Reader::ReadTables() {
  if (sections_) {
    Header() = r12::ConvertBlock(File().ReadAt(0, r12::kHeaderBlockSize));
    blockOffsets_ = r12::ReadDwgTables(File(), *sections_, GetTables());
    // The slots start out empty, and ReadBlock takes a slot without a begin record as a block not
    // read yet.
    StoredBlocks().resize(blockOffsets_.size());
  } else if (!dxf_.ReadDxfSections()) {
    return false;
  }
  if (!IsDeferred()) KeepEntities();
  return true;
}

void CR12Reader::KeepEntities() {
  ReadEntitySection([&](EntityRecordPtr record) { entities_.push_back(std::move(record)); });
  // ReadTables still succeeds after a failed entity read. The error is kept so that ReadEntities
  // can first deliver what was read and then fail with it.
  entitiesResult_ = GetError();
  if (IsXrefChild()) PairViewports();
}

bool CR12Reader::ReadEntities() {
  if (IsDeferred()) {
    return ReadEntitySection([&](EntityRecordPtr record) { DeliverEntity(std::move(record)); });
  }
  DeliverEntities(entities_);
  return entitiesResult_ == ReaderError::kNone || Fail(entitiesResult_);
}

bool CR12Reader::ReadEntitySection(const Take& take) {
  if (!File().IsOpen()) return Fail(ReaderError::kNotOpen);
  return sections_ ? ReadDwgEntities(take) : dxf_.ReadDxfEntities(take) && dxf_.ReadDxfObjects();
}

bool CR12Reader::ReadDwgEntities(const Take& take) {
  CRecordRun run(File(), *sections_, sections_->entitiesStart, CRecordRun::End::kEndZone);
  CPolylineState polyline;
  while (const std::optional<r12::RawRecord> raw = run.ReadRecord()) {
    EntityRecordPtr record = r12::ReadDwgEntity(*raw, !IsDeferred());
    if (!record) return Fail(ReaderError::kReadFailed);
    polyline.Apply(*record);
    take(std::move(record));
  }
  // Damage is reported only at the end, after the readable records have been passed on.
  return (run.IsComplete() && !sections_->isDamaged) || Fail(ReaderError::kReadFailed);
}

void CR12Reader::PairViewports() {
  // Statuses and viewports are matched by order alone: the third viewport in entities_ takes the
  // third status. Viewports left over when the statuses run out keep what they have.
  const std::vector<std::int16_t> statuses = r12::ReadViewportStatuses(File(), *sections_);
  auto status = statuses.begin();
  for (const EntityRecordPtr& record : entities_) {
    if (record->kind != EntityKind::kViewport || status == statuses.end()) continue;
    static_cast<ViewportRecord&>(*record).view.status = *status++;
  }
}

std::unique_ptr<BlockBeginRecord> CR12Reader::ReadBlock(TableIndex index) {
  if (index < std::ssize(blockOffsets_)) {
    BlockDefinition& stored = StoredBlocks()[index];
    const bool isFirstRead = !stored.begin;
    // With the defer flag a block is parsed again at each request. For a DXF file blockOffsets_ is
    // empty, so its blocks go straight to the base class.
    if (isFirstRead || IsDeferred()) stored = ReadDwgBlock(index, isFirstRead);
  }
  return CDrawingReader::ReadBlock(index);
}

BlockDefinition CR12Reader::ReadDwgBlock(TableIndex index, bool isFirstRead) {
  // This replaces the table's record, so it must run before entry is looked up and its name
  // copied.
  if (isFirstRead) NumberAnonymousBlock(index);
  const BlockRecord& entry = *GetTables().blocks.GetAt(index);
  BlockDefinition block;
  block.begin = std::make_unique<BlockBeginRecord>();

  // Blocks do not overlap, so together they are never longer than the file.
  if (blockBytesRead_ > File().GetLength()) {
    Fail(ReaderError::kReadFailed);
  } else if (!entry.IsDeleted()) {
    const std::uint64_t start = sections_->blocksStart + blockOffsets_[index];
    CRecordRun run(File(), *sections_, start, CRecordRun::End::kOpen);
    if (!ReadBlockBody(run, block)) Fail(ReaderError::kReadFailed);
    // Repeated reads do not count, or deferred reading would use up the limit. In a file of 1000
    // bytes, blocks of 900 and 300 are both read, and the next new one is refused at 1200.
    if (isFirstRead) blockBytesRead_ += run.BytesRead();
  }
  block.begin->name = entry.name;
  block.begin->blockFlags = entry.IsDeleted() ? TableRecord::kDeleted : entry.flags;
  return block;
}

// A body without its BLOCK record is an error, but is read all the same.
bool CR12Reader::ReadBlockBody(CRecordRun& run, BlockDefinition& block) {
  CPolylineState polyline;
  for (bool isFirst = true;; isFirst = false) {
    const std::optional<r12::RawRecord> raw = run.ReadRecord();
    EntityRecordPtr record = raw ? r12::ReadDwgEntity(*raw, !IsDeferred()) : nullptr;
    if (!record) return false;
    polyline.Apply(*record);

    // Taken now because the record is moved away before the test for the end of the block.
    const EntityKind kind = record->kind;
    if (isFirst && kind == EntityKind::kBlock) {
      block.begin = RecordAs<BlockBeginRecord>(std::move(record));
      continue;
    }
    if (isFirst) Fail(ReaderError::kUnexpectedContent);
    block.contents.push_back(std::move(record));
    if (kind == EntityKind::kEndBlock) return true;
  }
}

// The file gives all anonymous blocks of one sort the same name, such as "*D".
void CR12Reader::NumberAnonymousBlock(TableIndex index) {
  // One counter serves all sorts, in the order of first reading: "*D", "*D" and "*U" become "*D0",
  // "*D1" and "*U2".
  BlockRecord entry = *GetTables().blocks.GetAt(index);
  if (!entry.name.starts_with('*')) return;
  entry.name += std::to_string(anonymousCounter_++);
  GetTables().blocks.Replace(index, std::move(entry));
}

}  // namespace korvo
