#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reader/entity_bodies.h"

namespace korvo {

class CDrawingReader;

// Serves a reader's blocks, its own and those that other DWG files of its release bring.
//
// A block that is an external reference gets a second reader, whose tables are appended to the
// host's and whose entities reach the host's sink as the block's contents. That reader stays, for
// the blocks of its file. A reference that is missing, damaged or refused leaves its block empty.
class CExternalReferences {
 public:
  // References may fan out and nest. Beyond these limits they are refused, and so is one that leads
  // back to a file through which it was reached.
  static constexpr std::size_t kMaxReferences = 256;
  static constexpr int kMaxDepth = 16;

  explicit CExternalReferences(CDrawingReader& host);
  ~CExternalReferences();

  std::unique_ptr<BlockBeginRecord> LoadBlock(TableIndex index);

  // Of the host's file and those it has led to, each counted once.
  std::uint64_t GetInputSize() const;

  // Lets go of the referenced files.
  void Close();

 private:
  struct Reference;

  void LoadExternalReference(BlockBeginRecord& block, TableIndex index, const Reference* parent);
  bool WasLoaded(TableIndex index) const;
  bool Open(CDrawingReader& reader, const std::string& storedPath) const;
  bool LeadsBack(const std::string& path, const Reference* parent) const;
  bool Afford(CDrawingReader& reader);

  CDrawingReader& host_;
  std::vector<std::unique_ptr<Reference>> references_;
  std::vector<std::string> otherFiles_;
  std::uint64_t bytesOfOtherFiles_ = 0;
  std::size_t attempts_ = 0;
  std::uint64_t bytesReadAgain_ = 0;
};

}  // namespace korvo
