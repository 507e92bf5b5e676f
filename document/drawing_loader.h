#pragma once

#include <memory>
#include <string>

#include "reader/drawing_reader.h"
#include "reader/entity_sink.h"

namespace korvo {

// Opens a drawing file with the reader that suits it and owns that reader. A derived class
// overrides the sink's hooks to receive the records.
class CDrawingLoader : public CEntitySink {
 public:
  // See CDrawingReader for the defer flag.
  explicit CDrawingLoader(bool deferFlag = true) : deferFlag_(deferFlag) {}

  // Tries the file as DWG, then as DXF. An earlier file's reader goes, and its tables with it.
  bool Open(const std::string& path, const std::string& fontSearchPath = {});

  // Why Open failed; after a successful one, why the reader's last operation did.
  ReaderError GetError() const { return reader_ ? reader_->GetError() : lastError_; }

  // All that follows needs a successful Open. CDrawingReader says what each does.
  CDrawingReader& GetReader() const { return *reader_; }

  bool Close() { return reader_->Close(); }
  bool LoadTables() { return reader_->LoadTables(); }
  bool LoadEntities() { return reader_->LoadEntities(); }
  std::unique_ptr<BlockBeginRecord> LoadBlock(int index) { return reader_->LoadBlock(index); }

  const std::string& GetFilePath() const { return reader_->GetFilePath(); }
  const DrawingHeaderVars& GetHeader() const { return reader_->GetHeader(); }
  DrawingTables& GetTables() const { return reader_->GetTables(); }
  CShapeFontTable& GetShapeFontTable() const { return reader_->GetShapeFontTable(); }

  std::vector<EedItem> GetEedItems(const EntityRecord& record, std::string_view application) const {
    return reader_->GetEedItems(record, application);
  }

 private:
  using OpenOperation = bool (CDrawingReader::*)(const std::string&);

  template <typename Reader>
  bool TryReader(OpenOperation open, const std::string& path);

  const bool deferFlag_;
  ReaderError lastError_ = ReaderError::kNone;
  std::unique_ptr<CDrawingReader> reader_;
};

}  // namespace korvo
