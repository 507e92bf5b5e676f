#include "document/redline_file.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "drawing/drawing_state.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/system.h"

namespace korvo {
namespace {

constexpr std::uint64_t kMaxFileLength = 64 << 20;

// The folder of redline files, also when the profile names it without a value.
std::string RedlineFolder() {
  constexpr const char* kDefaultFolder = "C:\\Temp";
  const std::string folder = ProfileString("Korvo", "RMGDIR", kDefaultFolder);
  return folder.empty() ? kDefaultFolder : folder;
}

// plan.dwg has plan.rmg, plan.dxf has plan.rmf.
std::string RedlinePathOf(std::string_view drawingPath) {
  constexpr std::string_view kExtensionStart = ".rm";
  const PathParts parts = SplitPath(drawingPath);
  std::string name(parts.baseName);
  if (!parts.extension.empty()) name += kExtensionStart;
  if (parts.extension.size() > kExtensionStart.size()) {
    name += parts.extension[kExtensionStart.size()];
  }
  return JoinPath(RedlineFolder(), name);
}

// Every drawing's copy has the extension rmg. Beside the redline files it would take the place of
// the one of the drawing's namesake with that extension, so unless the profile names a folder for
// copies they go into a folder of their own.
std::string CopyPathOf(std::string_view drawingName) {
  constexpr std::string_view kExtension = ".rmg";
  constexpr std::string_view kCopiesFolder = "Saved";
  const std::string folder = ProfileString("KorvoFarlook32", "RMGSAVEDIR", "");
  const std::string name = std::string(SplitPath(drawingName).baseName).append(kExtension);
  return JoinPath(folder.empty() ? JoinPath(RedlineFolder(), kCopiesFolder) : folder, name);
}

// Under the first free name of path.bak, path.bak2, path.bak3..., unless one of them has it
// already.
bool KeepBackup(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string backup = path + ".bak";
  for (int number = 2; FileExists(backup); ++number) {
    if (ReadWholeFile(backup, bytes.size()) == bytes) return true;
    backup = path + ".bak" + std::to_string(number);
  }
  return WriteWholeFile(backup, bytes);
}

// New records go to the end of their section.
bool Holds(const std::optional<RedlineWork>& keeper, const std::optional<RedlineWork>& work) {
  return keeper && work && keeper->namedViews.starts_with(work->namedViews) &&
         keeper->markup.starts_with(work->markup);
}

}  // namespace

CRedlineFile::CRedlineFile(std::string drawingPath, std::string_view drawingName)
    : drawingPath_(std::move(drawingPath)),
      drawingName_(FileNameOf(drawingName)),
      path_(RedlinePathOf(drawingPath_)) {}

void CRedlineFile::Read(const RedlineContents& contents) {
  if (!FileExists(path_)) knownFile_.emplace();
  std::optional<Bytes> bytes = ReadWholeFile(path_, kMaxFileLength);
  if (!bytes) return;
  const std::optional<ByteSpan> rest = DecodeUpToLayers(*bytes, drawingName_, contents);
  if (!rest) return;
  layersPosition_ = bytes->size() - rest->size();
  unfinishedFile_ = std::move(*bytes);
  ReadLayers(contents.state);
}

void CRedlineFile::PassOver(const CDrawingState& state) {
  if (!FileExists(path_)) knownFile_.emplace();
  std::optional<Bytes> bytes = ReadWholeFile(path_, kMaxFileLength);
  if (!bytes) return;
  // A damaged file is passed over, to be kept as a backup when it is replaced. What a sound one
  // holds goes into every file that is written from now on, so it counts as known.
  std::optional<RedlineWork> work = WorkIn(*bytes, drawingName_);
  if (!work) return;
  knownFile_ = std::move(work);
  unshownFile_ = std::move(*bytes);
  for (const CNamedView& view : state.namedViews) {
    ownViews_.push_back(view.name);
  }
}

bool CRedlineFile::ReadLayers(CDrawingState& state) {
  if (unfinishedFile_.empty()) return false;
  const LayerOutcome outcome =
      DecodeLayers(ByteSpan(unfinishedFile_).subspan(layersPosition_), state);
  if (outcome == LayerOutcome::kUnfit) return false;
  knownFile_ = WorkIn(std::exchange(unfinishedFile_, {}), drawingName_);
  return outcome == LayerOutcome::kChanged;
}

bool CRedlineFile::Write(const RedlineContents& contents) {
  const std::optional<Bytes> bytes = Encode(contents);
  if (!bytes || !Replace(path_, *bytes)) return false;
  knownFile_ = WorkIn(*bytes, drawingName_);
  return true;
}

ClosingSave CRedlineFile::WriteOnClosing(const RedlineContents& contents) try {
  const std::optional<Bytes> encoded = Encode(contents);
  if (!encoded) return Rescue(EncodeRedlineFile(drawingName_, contents));
  const Bytes& bytes = *encoded;
  const std::optional<RedlineWork> work = WorkIn(bytes, drawingName_);
  const std::optional<RedlineWork> stored =
      WorkIn(ReadWholeFile(path_, kMaxFileLength).value_or(Bytes()), drawingName_);
  const bool hasNewWork = !Holds(knownFile_, work) && !Holds(stored, work);
  const bool overtaken = knownFile_ && stored && !IsExpendable(stored, work);
  if (overtaken && !hasNewWork) return {.redlinePath = path_};
  const bool written = Replace(path_, bytes);
  if (written || !hasNewWork || !work || work->markup.empty()) return {.redlinePath = path_};
  return Rescue(bytes);
} catch (const std::bad_alloc&) {
  // The file stays as it was, and closing goes on.
  return {.place = ClosingSave::Place::kNowhere, .redlinePath = path_};
}

bool CRedlineFile::WriteCopy(const RedlineContents& contents) {
  const Bytes bytes = EncodeRedlineFile(drawingName_, contents);
  if (!Replace(CopyPathOf(drawingName_), bytes)) return false;
  knownCopy_ = WorkIn(bytes, drawingName_);
  return true;
}

void CRedlineFile::Remove() {
  if (std::exchange(knownFile_, std::nullopt)) RemoveFile(path_);
}

bool CRedlineFile::IsExpendable(const std::optional<RedlineWork>& stored,
                                const std::optional<RedlineWork>& work) const {
  return Holds(work, stored) || Holds(knownFile_, stored) || Holds(knownCopy_, stored);
}

std::optional<CRedlineFile::Bytes> CRedlineFile::Encode(const RedlineContents& contents) const {
  Bytes bytes = EncodeRedlineFile(drawingName_, contents);
  if (unshownFile_.empty()) return bytes;
  return AddToUnshown(unshownFile_, bytes, drawingName_, ownViews_);
}

// A folder that takes no file, whether it is a file itself, a device, read-only or cannot be made,
// takes no backup either; the temporary folder is then the one place left that is surely the
// user's.
ClosingSave CRedlineFile::Rescue(const Bytes& bytes) const {
  if (KeepBackup(path_, bytes)) return {.redlinePath = path_};
  const std::string folder = TemporaryFolder();
  if (folder.empty()) return {.place = ClosingSave::Place::kNowhere, .redlinePath = path_};
  ClosingSave save{.place = ClosingSave::Place::kNowhere,
                   .redlinePath = path_,
                   .rescuePath = JoinPath(folder, FileNameOf(path_))};
  if (Replace(save.rescuePath, bytes)) save.place = ClosingSave::Place::kTemporaryFolder;
  return save;
}

bool CRedlineFile::Replace(const std::string& path, const Bytes& bytes) const {
  if (bytes.size() > kMaxFileLength || IsSameFile(path, drawingPath_)) return false;
  if (FileExists(path)) {
    const std::optional<Bytes> earlier = ReadWholeFile(path, kMaxFileLength);
    if (!earlier) return false;
    if (*earlier == bytes) return true;
    const bool expendable = earlier->empty() || IsExpendable(WorkIn(*earlier, drawingName_),
                                                             WorkIn(bytes, drawingName_));
    if (!expendable && !KeepBackup(path, *earlier)) return false;
  }
  CreateFolder(std::string(SplitPath(path).folder));
  return WriteWholeFile(path, bytes);
}

}  // namespace korvo
