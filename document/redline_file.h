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

  // In the folder that the profile names for redline files.
  const std::string& Path() const { return path_; }

  // Restores as much as fits the drawing.
  void Read(const RedlineContents& contents);
  bool Write(const RedlineContents& contents);
  // A further file, in the folder that the profile names for saved redline files.
  bool WriteCopy(const RedlineContents& contents);
  // Removes the file if it is one that this object read or wrote.
  void Remove();

 private:
  using Bytes = std::vector<std::uint8_t>;

  bool Replace(const std::string& path, const Bytes& bytes) const;

  std::string drawingPath_;
  std::string drawingName_;  // without its folder
  std::string path_;
  // The latest that was read in full or written; empty when there is none.
  Bytes knownFile_;
  Bytes knownCopy_;
};

}  // namespace korvo
