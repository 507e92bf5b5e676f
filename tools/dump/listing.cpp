#include "tools/dump/listing.h"

#include <map>
#include <set>
#include <sstream>

#include "document/drawing_loader.h"
#include "drawing/entity/insert_context.h"
#include "reader/entity_kinds.h"
#include "tools/dump/record_lines.h"

namespace korvo::dump {
namespace {

class CLister final : public CDrawingLoader {
 public:
  explicit CLister(std::ostream& out) : out_(&out) {}

  void WriteTo(std::ostream& out) { out_ = &out; }

  void OnEntity(EntityRecordPtr record) override { Print(*record); }
  void OnBlockEntity(EntityRecordPtr record) override { Print(*record); }

  void ListHeader(std::ostream& out) const {
    out << "header\n";
    for (const HeaderVariable& variable : AllHeaderVariables()) {
      const std::optional<HeaderValue> value = GetReader().GetHeaderVariable(variable.name);
      if (!value) continue;
      const std::string text = std::visit([](const auto& held) { return Format(held); }, *value);
      out << "  " << ToUpper(variable.name) << ' ' << text << '\n';
    }
  }

  // External references add blocks on the way. A BLOCK record comes behind its contents.
  void ListBlocks() {
    for (int index = 0; index < GetTables().blocks.GetCount(); ++index) {
      *out_ << "block " << EntryName(GetTables().blocks, index) << '\n';
      if (const auto block = LoadBlock(index)) Print(*block);
    }
  }

 private:
  void Print(const EntityRecord& record) {
    *out_ << "  " << EntityLine(record, GetTables()) << '\n';
  }

  std::ostream* out_;
};

// Reads the blocks as a drawing does, so that it fails where a drawing does: each block when an
// insert or a dimension first names it, as deep as a drawing nests them.
class CCounter final : public CDrawingLoader {
 public:
  void OnEntity(EntityRecordPtr record) override {
    ++counts_[record->kind];
    LoadBlockOf(*record);
  }
  void OnBlockEntity(EntityRecordPtr record) override { LoadBlockOf(*record); }

  void Print(std::ostream& out) const {
    std::map<std::string_view, std::size_t> byName;
    for (const auto& [kind, count] : counts_) {
      // Release 13 closes model space like a block.
      if (kind != EntityKind::kEndBlock) byName[DxfNameOf(kind)] += count;
    }
    for (const auto& [name, count] : byName) {
      out << name << ' ' << count << '\n';
    }
  }

 private:
  void LoadBlockOf(const EntityRecord& record) {
    TableIndex index = kNoIndex;
    if (record.kind == EntityKind::kInsert) {
      index = static_cast<const InsertRecord&>(record).blockIndex;
    } else if (record.kind == EntityKind::kDimension) {
      index = static_cast<const DimensionRecord&>(record).blockIndex;
    }
    if (index == kNoIndex || depth_ == InsertContext::kMaxDepth || !named_.insert(index).second) {
      return;
    }
    ++depth_;
    LoadBlock(index);
    --depth_;
  }

  std::map<EntityKind, std::size_t> counts_;
  std::set<TableIndex> named_;
  int depth_ = 0;
};

bool OpenAndPrintVersion(CDrawingLoader& loader, const std::string& path, std::ostream& out) {
  if (!loader.Open(path) || !loader.LoadTables()) return false;
  out << "version " << loader.GetReader().GetVersion() << '\n';
  return true;
}

}  // namespace

ReaderError List(const std::string& path, std::ostream& out) {
  std::ostringstream entities;
  CLister lister(entities);
  if (OpenAndPrintVersion(lister, path, out)) {
    // A DXF file of release 13 has its multiline styles, which the header names, last.
    lister.LoadEntities();
    lister.ListHeader(out);
    out << "entities\n" << entities.str();
    lister.WriteTo(out);
    lister.ListBlocks();
    // Last, since entities and external references add to them.
    ListTables(out, lister.GetTables());
  }
  return lister.GetError();
}

ReaderError Summarize(const std::string& path, std::ostream& out) {
  CCounter counter;
  if (OpenAndPrintVersion(counter, path, out)) {
    counter.LoadEntities();
    counter.Print(out);
  }
  return counter.GetError();
}

}  // namespace korvo::dump
