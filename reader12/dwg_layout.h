#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "reader/buffered_file.h"

// A release-12 DWG file holds, in this order: the header block, the entities, the tables, the
// blocks, records that outgrew their place and are reached by jumps, and the section block.
namespace korvo::r12 {

inline constexpr std::size_t kHeaderBlockSize = 1727;

// In the order of the table directory.
enum TableId {
  kBlocks,
  kLayers,
  kStyles,
  kLinetypes,
  kViews,
  kUcss,
  kVports,
  kAppIds,
  kDimStyles,
  kVx,
  kTableCount
};

struct TableDirectoryEntry {
  std::size_t entrySize = 0;
  int count = 0;
  std::uint64_t address = 0;
};

// Where the parts of the file lie.
struct SectionBlock {
  std::uint64_t entitiesStart = 0;
  std::uint64_t entitiesEnd = 0;
  std::uint64_t blocksStart = 0;
  std::uint64_t jumpBase = 0;
  std::array<TableDirectoryEntry, kTableCount> tables;
  bool isDamaged = false;  // the file has lost its end
};

// What the section block does not say usably comes from the header block, which repeats the four
// addresses and the first five tables. None when the file is too short to have a section block.
std::optional<SectionBlock> ReadSectionBlock(CBufferedFile& file);

}  // namespace korvo::r12
