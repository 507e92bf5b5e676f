#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/redline_format.h"

namespace korvo {

// Where closing put the markup of a drawing.
struct ClosingSave {
  enum class Place {
    kWhereItBelongs,   // in the redline file, in a backup beside it, or nothing was new
    kTemporaryFolder,  // the folder of redline files took no file
    kNowhere,          // nor did the user's temporary folder
  };

  Place place = Place::kWhereItBelongs;
  std::string redlinePath;
  // In the temporary folder, under the redline file's name: where the markup went, or would have;
  // empty when the system names no such folder.
  std::string rescuePath{};
};

// The redline file of one open drawing. Whatever fails, it loses no markup: a file is replaced only
// by a complete one, and is first kept as a backup if it is damaged or holds work that the user has
// not had in hand. The drawing itself is never written or removed.
class CRedlineFile {
 public:
  // `drawingName` is what the user calls the drawing: its path, or the URL that it came from.
  CRedlineFile(std::string drawingPath, std::string_view drawingName);

  // Restores as much as fits the drawing, whose tables have been read.
  void Read(const RedlineContents& contents);
  // Leaves the file unshown. Its markup and named views are then kept whole in every file that
  // this writes, before what is made meanwhile, and with nothing new it stays as it is. New
  // markup that it cannot take goes into a backup on closing.
  void PassOver(const CDrawingState& state);
  // Entities and external references bring further layers, so the stored ones may fit only when
  // this tries them again afterwards. True when that changes a layer.
  bool ReadLayers(CDrawingState& state);

  // Into the folder that the profile names for redline files.
  bool Write(const RedlineContents& contents);
  // The same when nobody asked for it: new markup that cannot go into the file goes into a backup
  // beside it, and where that folder takes no file, into the user's temporary folder. With nothing
  // new to add, it leaves alone what another viewer has saved meanwhile.
  ClosingSave WriteOnClosing(const RedlineContents& contents);
  // A further file, in the folder that the profile names for saved redline files.
  bool WriteCopy(const RedlineContents& contents);
  // Removes the file, unless this object has never known what it holds.
  void Remove();

 private:
  using Bytes = std::vector<std::uint8_t>;

  // Whether a file may be replaced by one with `work` and leave no backup.
  bool IsExpendable(const std::optional<RedlineWork>& stored,
                    const std::optional<RedlineWork>& work) const;
  bool Replace(const std::string& path, const Bytes& bytes) const;
  ClosingSave Rescue(const Bytes& bytes) const;
  // The drawing's own file; none when a file that was not shown cannot take what has been made
  // since, which then must not replace it.
  std::optional<Bytes> Encode(const RedlineContents& contents) const;

  std::string drawingPath_;
  std::string drawingName_;  // without its folder
  std::string path_;
  // A file that has been read but for its layers, and where they start.
  Bytes unfinishedFile_;
  std::size_t layersPosition_ = 0;
  // A sound file that the drawing was opened without, and the named views it came with.
  Bytes unshownFile_;
  std::vector<std::string> ownViews_;
  // What the file and the copy held when they were last read in full or written.
  std::optional<RedlineWork> knownFile_;
  std::optional<RedlineWork> knownCopy_;
};

}  // namespace korvo
