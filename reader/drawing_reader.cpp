/*
 * Carries out the steps of reading a drawing that do not depend on its release, and calls the
 * derived reader for the rest. Opening checks the file, LoadTables fills tables_ and the fonts,
 * and LoadEntities lets the derived reader send records to the sink. The sink may call LoadBlock
 * in the middle of that, which goes through references_ and can add layers. Each delivery
 * therefore compares the layer count with announcedLayers_ before it hands over a record.
 */
#include "reader/drawing_reader.h"

#include "fonts/shape_font_table.h"
#include "reader/entity_kinds.h"
#include "reader/external_references.h"

namespace korvo {
namespace {

// Hands each record to `deliver`, itself or as a copy.
template <typename Deliver>
void DeliverList(RecordList& records, bool keep, Deliver deliver) {
  // A kept list can serve the same block many times; a list that is moved out delivers its records
  // once.
  if (keep) {
    for (const EntityRecordPtr& record : records) {
      deliver(CopyRecord(*record));
    }
    return;
  }
  // The sink may ask for this very list again before it returns.
  RecordList leaving = std::exchange(records, {});
  for (; !leaving.empty(); leaving.pop_front()) {
    deliver(std::move(leaving.front()));
  }
}

}  // namespace

CDrawingReader::CDrawingReader(Release release, CEntitySink& sink, bool deferFlag)
    : release_(release),
      sink_(sink),
      deferFlag_(deferFlag),
      shapeFonts_(std::make_unique<CShapeFontTable>()),
      references_(std::make_unique<CExternalReferences>(*this)) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
CDrawingReader::~CDrawingReader() = default;

bool CDrawingReader::OpenDwg(const std::string& path) {
  if (!OpenFile(path)) return false;
  // Set before CheckSignature, whose GetVersion chooses the expected text by this flag.
  isDxf_ = false;
  if (!CheckSignature() || !AcceptDwg()) file_.Close();
  return file_.IsOpen();
}

bool CDrawingReader::OpenDxf(const std::string& path) {
  if (!OpenFile(path)) return false;
  isDxf_ = true;
  if (!AcceptDxf()) file_.Close();
  return file_.IsOpen();
}

bool CDrawingReader::OpenFile(const std::string& path) {
  // tablesLoaded_ outlasts Close, so a reader that has loaded its tables takes no second file.
  if (file_.IsOpen() || tablesLoaded_) return Fail(ReaderError::kAlreadyOpen);
  if (!file_.Open(path)) return Fail(ReaderError::kCannotOpen);
  path_ = path;
  error_ = ReaderError::kNone;
  return true;
}

bool CDrawingReader::CheckSignature() {
  const std::string_view expected = GetVersion();
  // Peek leaves the position at the start of the file for AcceptDwg.
  const std::string_view signature = AsText(file_.Peek(expected.size()));
  if (signature.size() < expected.size()) return Fail(ReaderError::kReadFailed);
  return signature == expected || Fail(ReaderError::kWrongVersion);
}

bool CDrawingReader::Close() {
  if (!file_.IsOpen()) return Fail(ReaderError::kNotOpen);
  file_.Close();
  references_->Close();
  return true;
}

bool CDrawingReader::LoadTables() {
  if (tablesLoaded_) return true;
  if (!file_.IsOpen()) return Fail(ReaderError::kNotOpen);
  // The fonts are prepared before ReadTables because a derived reader may call LoadStyleFonts from
  // within it.
  shapeFonts_->OpenControlShapes();
  shapeFonts_->SetSearchPlaces(path_, fontSearchPath_);
  if (!ReadTables()) return false;
  if (!xrefChild_) LoadStyleFonts();  // a reference's styles get theirs from the host
  // Layers read so far count as announced, so the first entity causes no OnTablesMerged unless
  // more have been added.
  announcedLayers_ = tables_.layers.GetCount();
  tablesLoaded_ = true;
  return true;
}

bool CDrawingReader::LoadEntities() {
  if (!LoadTables()) return false;
  // Cleared so that the test below also catches a block that failed while the sink was asking for
  // it, even when ReadEntities itself gives true.
  error_ = ReaderError::kNone;
  return ReadEntities() && error_ == ReaderError::kNone;
}

std::unique_ptr<BlockBeginRecord> CDrawingReader::LoadBlock(int index) {
  if (!tables_.blocks.GetAt(index)) return nullptr;
  return references_->LoadBlock(static_cast<TableIndex>(index));
}

std::unique_ptr<BlockBeginRecord> CDrawingReader::ReadBlock(TableIndex index) {
  if (index >= std::ssize(storedBlocks_) || !storedBlocks_[index].begin) return nullptr;
  // This reference must stay valid while the sink runs, so storedBlocks_ must not be resized
  // during a delivery.
  BlockDefinition& block = storedBlocks_[index];
  if (!block.begin->IsExternalReference()) DeliverBlockEntities(block.contents);
  return std::make_unique<BlockBeginRecord>(*block.begin);
}

std::uint64_t CDrawingReader::GetInputSize() const {
  return references_->GetInputSize();
}

std::string_view CDrawingReader::GetVersion() const {
  if (isDxf_) return std::string_view(header_.acadver).substr(0, kRelease13Version.size());
  return release_ == Release::k12 ? kRelease12Version : kRelease13Version;
}

std::optional<HeaderValue> CDrawingReader::GetHeaderVariable(std::string_view name) const {
  const HeaderVariable* variable = FindHeaderVariable(name);
  if (!variable || !variable->IsKnownTo(release_)) return std::nullopt;
  return variable->ValueIn(header_);
}

std::vector<EedItem> CDrawingReader::GetEedItems(const EntityRecord& record,
                                                 std::string_view application) const {
  std::vector<EedItem> items;
  bool wanted = false;
  EedCursor cursor(record);
  // An application item owns the items up to the next one and is not returned itself. With "ACAD"
  // at position 3, the sequence application 3, text, real, application 5, text gives the first
  // text and the real.
  while (const std::optional<EedItem> item = cursor.NextItem()) {
    if (item->code == EedCode::kApplication) {
      const AppIdRecord* owner = tables_.appIds.GetAt(item->integer);
      wanted = owner && EqualsNoCase(owner->name, application);
    } else if (wanted) {
      items.push_back(*item);
    }
  }
  return items;
}

bool CDrawingReader::Fail(ReaderError error) {
  error_ = error;
  return false;
}

void CDrawingReader::LoadStyleFonts() {
  // The font count is also the index of the next style without a font. With 5 styles and 3 fonts,
  // styles 3 and 4 are loaded; each pass must add one position or the loop would not end.
  while (const StyleRecord* style =
             tables_.styles.GetAt(static_cast<int>(shapeFonts_->GetCount()))) {
    shapeFonts_->LoadStyleFont(style->fontFile, style->bigFontFile);
  }
}

void CDrawingReader::AnnounceTables() {
  // Stored before the call, so a block that the sink loads from OnTablesMerged does not announce
  // the same layers again.
  announcedLayers_ = tables_.layers.GetCount();
  sink_.OnTablesMerged();
}

void CDrawingReader::DeliverEntity(EntityRecordPtr record) {
  if (announcedLayers_ != tables_.layers.GetCount()) AnnounceTables();
  sink_.OnEntity(std::move(record));
}

void CDrawingReader::DeliverBlockEntity(EntityRecordPtr record) {
  if (announcedLayers_ != tables_.layers.GetCount()) AnnounceTables();
  sink_.OnBlockEntity(std::move(record));
}

void CDrawingReader::DeliverEntities(RecordList& records) {
  DeliverList(records, !deferFlag_, [&](EntityRecordPtr next) { DeliverEntity(std::move(next)); });
}

void CDrawingReader::DeliverBlockEntities(RecordList& records) {
  DeliverList(records, !deferFlag_,
              [&](EntityRecordPtr next) { DeliverBlockEntity(std::move(next)); });
}

}  // namespace korvo
