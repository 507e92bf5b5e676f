/*
 * Loads blocks by host table index and fills those that stand for another drawing. LoadBlock finds
 * the reader that owns the index, reads the block there and translates it to the host's indices.
 * For an external reference, LoadExternalReference then opens a further reader, merges its tables
 * into the host's and streams its entities through a Reference, which translates each one and
 * passes it to the host. Nested references merge straight into the host too, and parent pointers
 * record how each was reached.
 */
#include "reader/external_references.h"

#include <algorithm>
#include <optional>

#include "platform/path.h"
#include "reader/drawing_reader.h"
#include "reader/table_merge.h"

namespace korvo {
namespace {

std::string WithDwgExtension(const std::string& path) {
  return ToUpper(path).ends_with("DWG") ? path : path + ".dwg";
}

std::string PrefixOf(const std::string& path) {
  // The name up to its first dot, in capitals: refs/plan.v2.dwg gives PLAN.
  const std::string_view name = FileNameOf(path);
  return ToUpper(name.substr(0, name.find('.')));
}

// A byte of a DWG file can take 250 in memory, so a small drawing must not be multiplied much.
std::uint64_t MaxBytesReadAgain(std::uint64_t inputSize) {
  constexpr std::uint64_t kMegabyte = 1 << 20;
  // Inputs up to 1 MB allow 2 MB of rereading; 3 MB allow 2 + 16 * 2 = 34 MB. The max keeps the
  // unsigned subtraction from wrapping below 1 MB.
  return 2 * kMegabyte + 16 * (std::max(inputSize, kMegabyte) - kMegabyte);
}

}  // namespace

// The sink of a reference's reader.
struct CExternalReferences::Reference final : CEntitySink {
  // The reader keeps this object as its sink, so a Reference must stay at one address. The host
  // member is declared before the reader because it is used to make it, and the merge is still
  // empty at this point.
  Reference(CDrawingReader& hostReader, TableIndex hostBlock, const Reference* reachedThrough)
      : host(hostReader), block(hostBlock), parent(reachedThrough), reader(host.NewReader(*this)) {
    reader->xrefChild_ = true;
  }

  // Model and paper space of the referenced file both become contents of the host's block.
  void OnEntity(EntityRecordPtr record) override { OnBlockEntity(std::move(record)); }

  void OnBlockEntity(EntityRecordPtr record) override {
    merge->Translate(*record);
    host.DeliverBlockEntity(std::move(record));
  }

  CDrawingReader& host;
  const TableIndex block;
  const Reference* const parent;  // null when the block is the host's own
  const std::unique_ptr<CDrawingReader> reader;
  std::optional<CTableMerge> merge;
};

CExternalReferences::CExternalReferences(CDrawingReader& host) : host_(host) {}

// Defined here, where Reference is complete, as the unique_ptrs in the vector need.
CExternalReferences::~CExternalReferences() = default;

std::unique_ptr<BlockBeginRecord> CExternalReferences::LoadBlock(TableIndex index) {
  const auto bringsBlock = [&](const std::unique_ptr<Reference>& reference) {
    // Every entry in references_ has its merge, since LoadExternalReference adds one only after
    // filling it.
    return reference->merge->ReferenceBlockOf(index) != kNoIndex;
  };
  const auto found = std::find_if(references_.begin(), references_.end(), bringsBlock);
  // Points to the Reference itself, not into the vector, so it stays valid when loading a nested
  // reference makes the vector grow.
  const Reference* const origin = found == references_.end() ? nullptr : found->get();
  CDrawingReader& reader = origin ? *origin->reader : host_;

  auto block = reader.ReadBlock(origin ? origin->merge->ReferenceBlockOf(index) : index);
  if (!block) return nullptr;
  if (origin) origin->merge->Translate(*block);
  if (block->IsExternalReference() && !block->xrefPath.empty() &&
      reader.ShouldLoadReference(*block)) {
    LoadExternalReference(*block, index, origin);
  }
  return block;
}

std::uint64_t CExternalReferences::GetInputSize() const {
  return host_.File().GetLength() + bytesOfOtherFiles_;
}

void CExternalReferences::Close() {
  for (const std::unique_ptr<Reference>& reference : references_) {
    reference->reader->Close();
  }
}

void CExternalReferences::LoadExternalReference(BlockBeginRecord& block, TableIndex index,
                                                const Reference* parent) {
  // Failed attempts count towards the limit as well, and so does each repeated load in release 12.
  if (attempts_ == kMaxReferences || WasLoaded(index)) return;
  ++attempts_;
  auto reference = std::make_unique<Reference>(host_, index, parent);
  CDrawingReader& reader = *reference->reader;
  const std::string storedPath = WithDwgExtension(block.xrefPath);
  // An early return destroys the new reader and leaves the block without contents. The path is
  // compared after opening, because only then is it known which of the two candidates was found.
  if (!Open(reader, storedPath) || LeadsBack(reader.GetFilePath(), parent)) return;
  // The cost is charged before the tables are read, and stays charged if reading them fails.
  if (!Afford(reader) || !reader.LoadTables()) return;

  if (host_.GetRelease() == Release::k12) {
    block.basePoint = reader.GetHeader().insbase;
    // Keeps the elevation in step with the new base point, as LiftToElevation would otherwise
    // overwrite its z with the old height.
    block.elevation = block.basePoint.z;
  }
  reference->merge.emplace(host_.GetTables(), reader.GetTables(), PrefixOf(storedPath),
                           host_.GetRelease());
  // Must come before the announcement and the entities: a sink hook may ask for a block of this
  // file at once, and LoadBlock finds it only through references_. The reader reference above
  // outlives the move, which transfers just the pointer.
  references_.push_back(std::move(reference));
  host_.LoadStyleFonts();
  host_.AnnounceTables();
  reader.LoadEntities();
}

// Release 13 hands a reference's contents over once; release 12 reads the file anew each time.
bool CExternalReferences::WasLoaded(TableIndex index) const {
  return host_.GetRelease() == Release::k13 && host_.IsDeferred() &&
         std::any_of(references_.begin(), references_.end(),
                     [&](const auto& reference) { return reference->block == index; });
}

bool CExternalReferences::Open(CDrawingReader& reader, const std::string& storedPath) const {
  const std::string_view hostFolder = SplitPath(host_.GetFilePath()).folder;
  // The stored path is tried first, then the bare file name in the host's folder, for drawings
  // that were moved together.
  return reader.OpenDwg(storedPath) ||
         reader.OpenDwg(std::string(hostFolder).append(FileNameOf(storedPath)));
}

// A drawing may refer to itself, once.
bool CExternalReferences::LeadsBack(const std::string& path, const Reference* parent) const {
  // With no parent the host refers to itself directly, which is allowed; inside that copy the
  // parent is set and the same path is refused.
  if (parent && IsSameFile(path, host_.GetFilePath())) return true;
  for (int depth = 1; parent; parent = parent->parent, ++depth) {
    // Fifteen ancestors pass and a sixteenth is refused, so at most 16 references nest.
    if (depth == kMaxDepth || IsSameFile(path, parent->reader->GetFilePath())) return true;
  }
  return false;
}

// Reading a file once is always allowed: the work is then in proportion to what is on the disk.
bool CExternalReferences::Afford(CDrawingReader& reader) {
  const std::string& path = reader.GetFilePath();
  const std::uint64_t length = reader.File().GetLength();
  const auto isThisFile = [&](const std::string& other) { return IsSameFile(path, other); };
  if (!isThisFile(host_.GetFilePath()) &&
      std::none_of(otherFiles_.begin(), otherFiles_.end(), isThisFile)) {
    // A new file also raises GetInputSize, and with it the allowance for rereading.
    otherFiles_.push_back(path);
    bytesOfOtherFiles_ += length;
    return true;
  }
  // For a 1 MB host that alone refers to itself, two further readings fit the 2 MB allowance and a
  // third is refused.
  if (bytesReadAgain_ + length > MaxBytesReadAgain(GetInputSize())) return false;
  bytesReadAgain_ += length;
  return true;
}

}  // namespace korvo
