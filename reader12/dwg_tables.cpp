/*
 * Fills the drawing's symbol tables from the directory in SectionBlock. ForEachEntry steps through
 * the entries of a table, and LoadFromDwg turns each into a record by reading the common head and
 * then the kind's own fields. ReadDwgTables runs this for eight kinds and then handles blocks
 * itself, since their offsets go back to the caller. ReadViewportStatuses uses the same walk for
 * the table of viewport entity headers.
 */
#include "reader12/dwg_tables.h"

#include <algorithm>

#include "reader12/dwg_header.h"
#include "reader12/fixed_fields.h"

namespace korvo::r12 {
namespace {

// The flags take byte 0 and the name bytes 1 to 32. The fields of each kind begin at 35.
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kDashCountOffset = 84;
// The dashes follow patternLength, a double at 85 to 92.
constexpr std::size_t kDashesOffset = 93;
constexpr std::size_t kBlockAddressOffset = 35;
// Drops the top byte, so 0x40000120 becomes 0x120.
constexpr std::uint32_t kBlockAddressMask = 0xFFFFFF;
constexpr std::size_t kViewportStatusOffset = 39;

// Tied to the base type TableRecord, so that one list serves every kind of record.
constexpr FixedField<TableRecord> kCommonFields[] = {
    {0, &TableRecord::flags},
    {1, PaddedText<TableRecord>{&TableRecord::name, kNameSize}},
};

constexpr FixedField<LayerRecord> kLayerFields[] = {
    {35, &LayerRecord::color},
    {37, &LayerRecord::linetype},
};

// The dash count at 84 and the dashes from 93 are not listed because their number varies.
// ReadDashes takes them.
constexpr FixedField<LinetypeRecord> kLinetypeFields[] = {
    {35, PaddedText<LinetypeRecord>{&LinetypeRecord::description, 48}},
    {83, UnsignedByte<LinetypeRecord>{&LinetypeRecord::alignment}},
    {85, &LinetypeRecord::patternLength},
};

// generation has the single byte at 59. With a wider member it would also take in the first byte
// of lastHeight.
constexpr FixedField<StyleRecord> kStyleFields[] = {
    {35, &StyleRecord::fixedHeight},
    {43, &StyleRecord::widthFactor},
    {51, Radians<StyleRecord>{&StyleRecord::obliqueAngle}},
    {59, &StyleRecord::generation},
    {60, &StyleRecord::lastHeight},
    {68, PaddedText<StyleRecord>{&StyleRecord::fontFile, 64}},
    {132, PaddedText<StyleRecord>{&StyleRecord::bigFontFile, 64}},
};

constexpr FixedField<ViewRecord> kViewFields[] = {
    {35, &ViewRecord::height},
    {43, &ViewRecord::center},
    {59, &ViewRecord::width},
    {67, &ViewRecord::direction},
    {93, &ViewRecord::target},
    {117, &ViewRecord::lensLength},
    {125, Radians<ViewRecord>{&ViewRecord::twistAngle}},
    {133, &ViewRecord::frontClip},
    {141, &ViewRecord::backClip},
    {149, &ViewRecord::viewMode},
};

constexpr FixedField<UcsRecord> kUcsFields[] = {
    {35, &UcsRecord::origin},
    {59, &UcsRecord::xAxis},
    {83, &UcsRecord::yAxis},
};

// Holds the settings that kViewSettings takes from the header, at other offsets, and the two
// corners besides. Both lists turn angles into degrees, so a viewport has the same units whichever
// source it came from.
constexpr FixedField<VportRecord> kVportFields[] = {
    {35, &VportRecord::lowerLeft},
    {51, &VportRecord::upperRight},
    {67, &VportRecord::viewTarget},
    {91, &VportRecord::viewDirection},
    {115, Radians<VportRecord>{&VportRecord::twistAngle}},
    {123, &VportRecord::viewHeight},
    {131, &VportRecord::viewCenter},
    {147, &VportRecord::aspectRatio},
    {155, &VportRecord::lensLength},
    {163, &VportRecord::frontClip},
    {171, &VportRecord::backClip},
    {179, &VportRecord::viewMode},
    {181, &VportRecord::circleZoom},
    {183, &VportRecord::fastZoom},
    {185, &VportRecord::ucsIcon},
    {187, &VportRecord::snapOn},
    {189, &VportRecord::gridOn},
    {191, &VportRecord::snapStyle},
    {193, &VportRecord::snapIsopair},
    {195, Radians<VportRecord>{&VportRecord::snapAngle}},
    {203, &VportRecord::snapBase},
    {219, &VportRecord::snapSpacing},
    {235, &VportRecord::gridSpacing},
};

// The values at 155 to 168 take one byte each but have 16-bit members, hence the UnsignedByte
// form. As plain members they would be read two bytes at a time and mix with their neighbours.
constexpr FixedField<DimStyleRecord> kDimStyleFields[] = {
    {35, &DimStyleRecord::dimscale},
    {43, &DimStyleRecord::dimasz},
    {51, &DimStyleRecord::dimexo},
    {59, &DimStyleRecord::dimdli},
    {67, &DimStyleRecord::dimexe},
    {75, &DimStyleRecord::dimrnd},
    {83, &DimStyleRecord::dimdle},
    {91, &DimStyleRecord::dimtp},
    {99, &DimStyleRecord::dimtm},
    {107, &DimStyleRecord::dimtxt},
    {115, &DimStyleRecord::dimcen},
    {123, &DimStyleRecord::dimtsz},
    {131, &DimStyleRecord::dimaltf},
    {139, &DimStyleRecord::dimlfac},
    {147, &DimStyleRecord::dimtvp},
    {155, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtol}},
    {156, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimlim}},
    {157, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtih}},
    {158, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtoh}},
    {159, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimse1}},
    {160, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimse2}},
    {161, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtad}},
    {162, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimzin}},
    {163, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimalt}},
    {164, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimaltd}},
    {165, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtofl}},
    {166, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimsah}},
    {167, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimtix}},
    {168, UnsignedByte<DimStyleRecord>{&DimStyleRecord::dimsoxd}},
    {169, PaddedText<DimStyleRecord>{&DimStyleRecord::dimpost, 16}},
    {185, PaddedText<DimStyleRecord>{&DimStyleRecord::dimapost, 16}},
    {201, PaddedText<DimStyleRecord>{&DimStyleRecord::dimblk, 33}},
    {234, PaddedText<DimStyleRecord>{&DimStyleRecord::dimblk1, 33}},
    {267, PaddedText<DimStyleRecord>{&DimStyleRecord::dimblk2, 33}},
    {300, &DimStyleRecord::dimclrd},
    {302, &DimStyleRecord::dimclre},
    {304, &DimStyleRecord::dimclrt},
    {306, &DimStyleRecord::dimtfac},
    {314, &DimStyleRecord::dimgap},
};

// Seeks once and then relies on each Read going on where the last one stopped, so take must not
// read the file or move its place. The span given to take lasts until the next Read, so whatever
// is kept has to be copied. A short entry ends the walk, and what was taken before it stays. A
// count of zero or less reads nothing.
template <typename Take>
void ForEachEntry(CBufferedFile& file, const TableDirectoryEntry& directory, Take take) {
  file.Seek(directory.address);
  for (int i = 0; i < directory.count; ++i) {
    const ByteSpan entry = file.Read(directory.entrySize);
    if (entry.size() < directory.entrySize) return;
    take(entry);
  }
}

// The count comes from the file, so it is capped at kMaxDashes before it sizes the vector. Dashes
// that would lie beyond the entry's end become zero.
std::vector<double> ReadDashes(ByteSpan entry) {
  const std::size_t count = CursorAt(entry, kDashCountOffset).U8();
  std::vector<double> dashes(std::min(count, LinetypeRecord::kMaxDashes));
  ByteCursor bytes = CursorAt(entry, kDashesOffset);
  for (double& dash : dashes) {
    dash = bytes.Double();
  }
  return dashes;
}

// Record is deduced from the symbol table alone, because FixedFields hides its parameter from
// deduction. That is why callers can pass a plain array, or {} for a kind without fields of its
// own.
template <typename Record>
void LoadFromDwg(CBufferedFile& file, const TableDirectoryEntry& directory,
                 CSymbolTable<Record>& table, FixedFields<Record> fields) {
  ForEachEntry(file, directory, [&](ByteSpan entry) {
    Record record;
    // TableRecord is named outright since kCommonFields points at members of the base, while the
    // next call uses the type of the record itself.
    ReadFixedFields<TableRecord>(entry, record, kCommonFields);
    ReadFixedFields(entry, record, fields);
    if constexpr (std::is_same_v<Record, LinetypeRecord>) record.dashes = ReadDashes(entry);
    // Nothing refers to a viewport by its place.
    if (ForgetIfDeletedOrDependent(record) && std::is_same_v<Record, VportRecord>) return;
    // Other kinds are added even when deleted or dependent, so that later entries keep the place
    // by which they are referred to. The call to ForgetIfDeletedOrDependent stands first in the
    // condition above so that it runs for every kind, not just for viewports.
    table.Add(std::move(record));
  });
}

}  // namespace

// Blocks come last, but the order of the loads is free: each one seeks to its own address and
// fills its own table.
std::vector<std::uint32_t> ReadDwgTables(CBufferedFile& file, const SectionBlock& sections,
                                         DrawingTables& tables) {
  const auto& directory = sections.tables;
  LoadFromDwg(file, directory[kLayers], tables.layers, kLayerFields);
  LoadFromDwg(file, directory[kStyles], tables.styles, kStyleFields);
  LoadFromDwg(file, directory[kLinetypes], tables.linetypes, kLinetypeFields);
  LoadFromDwg(file, directory[kViews], tables.views, kViewFields);
  LoadFromDwg(file, directory[kUcss], tables.ucss, kUcsFields);
  LoadFromDwg(file, directory[kVports], tables.vports, kVportFields);
  LoadFromDwg(file, directory[kAppIds], tables.appIds, {});
  LoadFromDwg(file, directory[kDimStyles], tables.dimStyles, kDimStyleFields);
  // The count is also 0 when the directory came from the header block, which does not list
  // viewports. The view is then rebuilt from the header's variables.
  if (directory[kVports].count == 0) {
    tables.vports.Add(FromDwgHeader(file.ReadAt(0, kHeaderBlockSize)));
  }

  // Gets one offset for each block added, deleted ones included, so that the same index serves
  // both this list and the entries read from the file.
  std::vector<std::uint32_t> blockOffsets;
  ForEachEntry(file, directory[kBlocks], [&](ByteSpan entry) {
    BlockRecord block;
    ReadFixedFields<TableRecord>(entry, block, kCommonFields);
    // A deleted block loses its name but keeps its place. Skipping it would shift the index of
    // every block after it.
    if (block.IsDeleted()) block.name.clear();
    tables.blocks.Add(std::move(block));
    blockOffsets.push_back(CursorAt(entry, kBlockAddressOffset).U32() & kBlockAddressMask);
  });
  return blockOffsets;
}

// Skipped entries add nothing, so the result can be shorter than the table, and an index into it
// is not an index into the entries.
std::vector<std::int16_t> ReadViewportStatuses(CBufferedFile& file, const SectionBlock& sections) {
  const TableDirectoryEntry& directory = sections.tables[kVx];
  std::vector<std::int16_t> statuses;
  ForEachEntry(file, directory, [&](ByteSpan entry) {
    // There is a first byte to take: tables with entries have passed the check for a size of at
    // least 35, and ForEachEntry gives out full entries only.
    const std::uint8_t flags = entry.front();
    if (flags == 0 || (flags & TableRecord::kDeleted) != 0) return;
    const std::int16_t status = CursorAt(entry, kViewportStatusOffset).I16();
    // A stored 0 is replaced by the number of entries in the table, skipped ones included: with
    // five entries, statuses 2 and 0 come out as 2 and 5.
    statuses.push_back(status != 0 ? status : static_cast<std::int16_t>(directory.count));
  });
  return statuses;
}

}  // namespace korvo::r12
