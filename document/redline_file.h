#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/redline_format.h"

namespace korvo {

// The redline file of one open drawing. Whatever fails, it loses no markup: a file is replaced only
// by a complete one, and one whose contents did not come from or go through this object is first
// kept as a backup. The drawing itself is never written or removed.
class CRedlineFile {
 public:
  // `drawingName` is what the user calls the drawing: its path, or the URL that it came from.
  CRedlineFile(std::string drawingPath, std::string_view drawingName);

  // Restores as much as fits the drawing, whose tables have been read.
  void Read(const RedlineContents& contents);
  // Entities and external references bring further layers, so the stored ones may fit only when
  // this tries them again afterwards. True when that changes a layer.
  bool ReadLayers(CDrawingState& state);

  // Into the folder that the profile names for redline files.
  bool Write(const RedlineContents& contents);
  // A further file, in the folder that the profile names for saved redline files.
  bool WriteCopy(const RedlineContents& contents);
  // Removes the file if it is one that this object read in full or wrote.
  void Remove();

 private:
  using Bytes = std::vector<std::uint8_t>;

  bool Replace(const std::string& path, const Bytes& bytes) const;

  std::string drawingPath_;
  std::string drawingName_;  // without its folder
  std::string path_;
  // A file that has been read but for its layers, and where they start.
  Bytes unfinishedFile_;
  std::size_t layersPosition_ = 0;
  // The latest that was read in full or written; empty when there is none.
  Bytes knownFile_;
  Bytes knownCopy_;
};

}  // namespace korvo
