#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "reader/drawing_reader.h"
#include "reader/entity_kinds.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

// A sink that, like a drawing, asks for each block when it meets the first insert of it.
template <typename Reader>
class ReaderFixture : public testing::Test, public CEntitySink {
 protected:
  // A file whose contents start with "AC" is taken as DWG.
  bool Open(const std::string& contents, bool deferFlag = true) {
    reader_.emplace(*this, deferFlag);
    records_.clear();
    events_.clear();
    blocksAskedFor_.clear();
    const std::string path = folder_.Write("host.dwg", contents);
    return contents.starts_with("AC") ? reader_->OpenDwg(path) : reader_->OpenDxf(path);
  }

  bool Read(const std::string& contents, bool deferFlag = true) {
    return Open(contents, deferFlag) && reader_->LoadTables() && reader_->LoadEntities();
  }

  DrawingTables& Tables() { return reader_->GetTables(); }

  // In the order of delivery, block contents included.
  template <typename Record = EntityRecord>
  const Record& At(std::size_t index) const {
    return dynamic_cast<const Record&>(*records_.at(index));
  }

  const LayerRecord& LayerOf(std::size_t index) {
    return *Tables().layers.GetAt(At(index).layerIndex);
  }

  void OnEntity(EntityRecordPtr record) override { Take("", std::move(record)); }
  void OnBlockEntity(EntityRecordPtr record) override { Take("+", std::move(record)); }
  void OnTablesMerged() override { events_.push_back("tables"); }
  void OnMlineStylesRead() override { events_.push_back("styles"); }

  TempFolder folder_;
  std::optional<Reader> reader_;
  std::vector<std::string> events_;  // "LINE", "+LINE" within a block, "tables" or "styles"
  std::unique_ptr<BlockBeginRecord> lastBlock_;

 private:
  void Take(std::string prefix, EntityRecordPtr record) {
    events_.push_back(prefix.append(DxfNameOf(record->kind)));
    const auto* insert = dynamic_cast<const InsertRecord*>(record.get());
    records_.push_back(std::move(record));
    if (insert && blocksAskedFor_.insert(insert->blockIndex).second) {
      lastBlock_ = reader_->LoadBlock(insert->blockIndex);
    }
  }

  std::vector<EntityRecordPtr> records_;
  std::set<int> blocksAskedFor_;
};

}  // namespace korvo::test
