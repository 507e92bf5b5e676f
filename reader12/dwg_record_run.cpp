/*
 * Walks entity records from a start address and across jumps, and hands out those of known kinds
 * that are not deleted. ReadRecord moves only through Advance and Jump, which keep it within the
 * current stretch, so a bad length or jumps in a circle end the walk. IsComplete then tells a
 * finished entity section from damage.
 */
#include "reader12/dwg_record_run.h"

#include "reader12/dwg_entities.h"

namespace korvo::r12 {
namespace {

constexpr std::size_t kRecordHeaderSize = 8;
constexpr std::uint8_t kJumpKind = 18;
constexpr std::uint8_t kDeletedKind = 128;  // a bit of the kind

// An address with one of these bits counts from that place, any other from the file's start.
constexpr std::uint32_t kFromJumpBase = 0x80000000;
constexpr std::uint32_t kFromBlocksStart = 0x40000000;

}  // namespace

CRecordRun::CRecordRun(CBufferedFile& file, const SectionBlock& sections, std::uint64_t start,
                       End end)
    : file_(file),
      sections_(sections),
      end_(end),
      position_(start),
      stretchStart_(start),
      stretchLimit_(file.GetLength()) {}

std::optional<RawRecord> CRecordRun::ReadRecord() {
  while (!IsComplete()) {
    const std::uint64_t start = position_;
    ByteCursor header(file_.ReadAt(start, kRecordHeaderSize));
    RawRecord record;
    record.kind = header.U8();
    record.flags = header.U8();
    const std::size_t length = header.U16();

    if (record.kind == kJumpKind) {
      const std::uint32_t address = header.U32();
      if (!Advance(kRecordHeaderSize) || !Jump(address)) break;
      continue;
    }
    if (length < kRecordHeaderSize || !Advance(length)) break;
    if ((record.kind & kDeletedKind) != 0 || !IsKnownDwgKind(record.kind)) continue;

    // The header's bytes last until the next read, so both fields are taken before the body.
    record.layer = header.I16();
    record.options = header.U16();
    record.body = file_.Read(length - kRecordHeaderSize);
    return record;
  }
  return std::nullopt;
}

// Records reached by jumps lie from jumpBase on, so the run continues there. A kOpen run never
// counts as complete.
bool CRecordRun::IsComplete() const {
  return end_ == End::kEndZone && position_ >= sections_.entitiesEnd &&
         position_ < sections_.jumpBase;
}

// Comparing with the room left avoids a sum that could overflow.
bool CRecordRun::Advance(std::size_t size) {
  if (position_ > stretchLimit_ || size > stretchLimit_ - position_) return false;
  position_ += size;
  bytesRead_ += size;
  return true;
}

// The stretch just read is stored before the lookup, so a jump back into it is refused too. After
// reading 100 to 200, a jump to 50 gets the limit 100, and one to 150 fails because its limit,
// also 100, lies behind it.
bool CRecordRun::Jump(std::uint32_t address) {
  stretchesRead_.emplace(position_, stretchStart_);
  position_ = stretchStart_ = JumpTarget(address);
  const auto next = stretchesRead_.upper_bound(position_);
  stretchLimit_ = next == stretchesRead_.end() ? file_.GetLength() : next->second;
  return position_ < stretchLimit_;
}

// With jumpBase 0x5000, 0x80000100 gives 0x5100. 0x8000FF00 gives 0x4F00 if 0x14F00 is not within
// the file.
std::uint64_t CRecordRun::JumpTarget(std::uint32_t address) const {
  if ((address & kFromJumpBase) != 0) {
    // What cannot be a distance forwards is a signed one of 16 bits.
    const std::uint64_t forwards = sections_.jumpBase + (address & ~kFromJumpBase);
    if (forwards < file_.GetLength()) return forwards;
    return sections_.jumpBase + static_cast<std::int16_t>(address);
  }
  const std::uint64_t base = (address & kFromBlocksStart) != 0 ? sections_.blocksStart : 0;
  return base + (address & ~kFromBlocksStart);
}

}  // namespace korvo::r12
