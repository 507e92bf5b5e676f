#pragma once

#include <memory>

#include "reader/drawing_reader.h"
#include "reader/dxf/dxf_sections.h"
#include "reader13/dxf/dxf_converter.h"

namespace korvo {

struct DwgContents;

// Reads release-13 drawings: DWG files, and DXF files whose header names that release.
//
// Model space is delivered, then paper space, then an ENDBLK. A DXF file mixes the two spaces and
// has its multiline styles last, so with the defer flag its multilines and inserts, whose blocks
// may hold multilines, come behind the other entities and after OnMlineStylesRead.
class CR13Reader final : public CDrawingReader {
 public:
  CR13Reader(CEntitySink& sink, bool deferFlag);

 private:
  bool AcceptDwg() override;
  bool AcceptDxf() override;
  bool ReadTables() override;
  bool ReadEntities() override;
  std::unique_ptr<CDrawingReader> NewReader(CEntitySink& sink) const override;
  bool ShouldLoadReference(const BlockBeginRecord& block) const override;

  bool LoadDwg();
  void StoreEntities(DwgContents contents);
  void PrepareEntities();
  bool ReadMlineStyles();
  void ResolveMlineStyles();

  CR13DxfConverter dxfConverter_;
  std::unique_ptr<CDxfSections> dxf_;  // null for a DWG file
  RecordList entities_;                // of both spaces: read, and not yet the sink's
  bool entitiesPrepared_ = false;
  ReaderError damage_ = ReaderError::kNone;
};

}  // namespace korvo
