/*
 * Finds where the parts of a file lie, from two sources: the section block near the file's end and
 * a shorter copy in the header block. ReadSectionBlock decodes both and checks the first. Bad
 * addresses there make it return the header's version as a whole, with isDamaged telling whether
 * the end is missing; good addresses let it keep the section block and replace single tables that
 * fail their check. The header lists five tables, so the others stay empty when they come from it.
 */
#include "reader12/dwg_layout.h"

namespace korvo::r12 {
namespace {

constexpr std::size_t kSectionBlockFromEnd = 150;
constexpr std::size_t kSectionBlockSize = 128;
constexpr std::size_t kTrailerSize = 186;  // the section block with what frames it
// Ten entries of 10 bytes fill the block from here to its end: 28 + 100 = 128.
constexpr std::size_t kDirectoryOffset = 28;
constexpr std::size_t kHeaderAddressesOffset = 20;
// This is the size that FromHeaderBlock skips after jumpBase.
constexpr std::size_t kOutliersSizeOffset = 40;
constexpr std::uint32_t kSizeMask = 0x3FFFFFFF;
constexpr int kTablesInHeader = 5;
constexpr std::size_t kEntryHeadSize = 35;  // the flags, the name and a word

SectionBlock FromHeaderBlock(ByteSpan header) {
  ByteCursor bytes = CursorAt(header, kHeaderAddressesOffset);
  SectionBlock sections;
  sections.entitiesStart = bytes.U32();
  sections.entitiesEnd = bytes.U32();
  sections.blocksStart = bytes.U32();
  bytes.Skip(4);  // the blocks' size
  sections.jumpBase = bytes.U32();
  bytes.Skip(4);  // the size of what lies there
  for (TableDirectoryEntry& table : std::span(sections.tables).first(kTablesInHeader)) {
    table.entrySize = bytes.U16();
    table.count = bytes.I16();
    bytes.Skip(2);
    table.address = bytes.U32();
    // An entry too small for the common head is emptied, so its count is 0 and nothing is read for
    // it.
    if (table.entrySize < kEntryHeadSize || table.address == 0) table = {};
  }
  return sections;
}

SectionBlock FromSectionBlock(ByteSpan block) {
  ByteCursor bytes(block);
  SectionBlock sections;
  sections.entitiesStart = bytes.U32();
  sections.entitiesEnd = bytes.U32();
  sections.blocksStart = bytes.U32();
  sections.jumpBase = bytes.U32();
  bytes.Seek(kDirectoryOffset);
  for (TableDirectoryEntry& table : sections.tables) {
    bytes.Skip(2);  // the table's number
    table.entrySize = bytes.U16();
    table.count = bytes.I16();
    table.address = bytes.U32();
  }
  return sections;
}

// Wants the parts in file order. The zeros of a blank block fail the first test.
bool HasUsableAddresses(const SectionBlock& sections, std::uint64_t fileLength) {
  return sections.entitiesStart >= kHeaderBlockSize &&
         sections.entitiesStart <= sections.entitiesEnd &&
         sections.entitiesEnd <= sections.jumpBase && sections.jumpBase <= fileLength &&
         sections.blocksStart <= fileLength;
}

bool IsUsable(const TableDirectoryEntry& table, std::uint64_t fileLength) {
  // The count is tested before the product, as a negative one would turn into a huge unsigned
  // size.
  return table.address >= kHeaderBlockSize && table.count >= 0 &&
         table.entrySize >= kEntryHeadSize &&
         table.address + std::uint64_t{table.entrySize} * table.count <= fileLength;
}

// For a file whose section block is of no use. Some writers leave that blank, in whole or in part,
// and some ways of copying a file pad it.
bool HasLostItsEnd(ByteSpan header, const SectionBlock& found, std::uint64_t fileLength) {
  const SectionBlock stated = FromHeaderBlock(header);
  if (!HasUsableAddresses(stated, fileLength)) return true;
  const std::uint64_t recordsEnd =
      stated.jumpBase + (CursorAt(header, kOutliersSizeOffset).U32() & kSizeMask);
  // With records ending at 10000, a block that is blank or agrees with the header needs a file of
  // 10150 bytes, any other 10186.
  const bool isInPlace = found.entitiesStart == 0 || found.entitiesStart == stated.entitiesStart;
  return recordsEnd + (isInPlace ? kSectionBlockFromEnd : kTrailerSize) > fileLength;
}

}  // namespace

std::optional<SectionBlock> ReadSectionBlock(CBufferedFile& file) {
  const std::uint64_t length = file.GetLength();
  if (length < kSectionBlockFromEnd) return std::nullopt;
  SectionBlock sections =
      FromSectionBlock(file.ReadAt(length - kSectionBlockFromEnd, kSectionBlockSize));
  const ByteSpan header = file.ReadAt(0, kHeaderBlockSize);
  SectionBlock fallback = FromHeaderBlock(header);

  if (!HasUsableAddresses(sections, length)) {
    fallback.isDamaged = HasLostItsEnd(header, sections, length);
    return fallback;
  }
  for (int id = 0; id < kTableCount; ++id) {
    if (!IsUsable(sections.tables[id], length)) sections.tables[id] = fallback.tables[id];
  }
  return sections;
}

}  // namespace korvo::r12
