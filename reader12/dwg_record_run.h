#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "reader/buffered_file.h"
#include "reader12/dwg_layout.h"

namespace korvo::r12 {

// One entity as the file frames it.
struct RawRecord {
  std::uint8_t kind = 0;
  std::uint8_t flags = 0;  // which of the common fields are present
  std::int16_t layer = 0;
  std::uint16_t options = 0;  // which of the kind's own fields are present
  ByteSpan body;              // lasts until the file is read again
};

// Walks a run of entity records: the entity section or a block. It follows jumps, passes over
// deleted records and those of kinds it does not know, and keeps its own place, so the file may be
// read elsewhere between two steps. It never reads a byte twice; a run that would is damaged.
class CRecordRun {
 public:
  enum class End {
    kEndZone,  // the run is over on reaching the tables and blocks that lie behind the entities
    kOpen,     // the caller knows the last record
  };

  CRecordRun(CBufferedFile& file, const SectionBlock& sections, std::uint64_t start, End end);

  // None at the run's end and at damage.
  std::optional<RawRecord> ReadRecord();

  bool IsComplete() const;
  std::uint64_t BytesRead() const { return bytesRead_; }

 private:
  bool Advance(std::size_t size);
  bool Jump(std::uint32_t address);
  std::uint64_t JumpTarget(std::uint32_t address) const;

  CBufferedFile& file_;
  const SectionBlock& sections_;
  const End end_;
  std::uint64_t position_;
  std::uint64_t bytesRead_ = 0;

  // A stretch is what lies between two jumps.
  std::uint64_t stretchStart_;
  std::uint64_t stretchLimit_;
  std::map<std::uint64_t, std::uint64_t> stretchesRead_;  // starts by ends
};

}  // namespace korvo::r12
