#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "reader/drawing_reader.h"
#include "reader/dxf/dxf_sections.h"
#include "reader12/dwg_layout.h"
#include "reader12/dwg_record_run.h"

namespace korvo {

// Reads release-12 DWG files, and DXF files of any version as far as release 12 understands them.
// With the defer flag, entities pass through one at a time and nothing of them is kept.
class CR12Reader final : public CDrawingReader {
 public:
  CR12Reader(CEntitySink& sink, bool deferFlag);

 private:
  using Take = std::function<void(EntityRecordPtr)>;

  bool AcceptDwg() override;
  bool AcceptDxf() override;
  bool ReadTables() override;
  bool ReadEntities() override;
  std::unique_ptr<BlockBeginRecord> ReadBlock(TableIndex index) override;
  std::unique_ptr<CDrawingReader> NewReader(CEntitySink& sink) const override;

  void KeepEntities();
  bool ReadEntitySection(const Take& take);
  bool ReadDwgEntities(const Take& take);
  void PairViewports();
  BlockDefinition ReadDwgBlock(TableIndex index, bool isFirstRead);
  bool ReadBlockBody(r12::CRecordRun& run, BlockDefinition& block);
  void NumberAnonymousBlock(TableIndex index);

  CDxfSections dxf_;
  std::optional<r12::SectionBlock> sections_;  // of a DWG file
  std::vector<std::uint32_t> blockOffsets_;
  std::uint64_t blockBytesRead_ = 0;
  int anonymousCounter_ = 0;

  // Without the defer flag: the entity section, and how reading it ended.
  RecordList entities_;
  ReaderError entitiesResult_ = ReaderError::kNone;
};

}  // namespace korvo
