/*
 * Builds a release 12 drawing from separate buffers for the header, entities, tables, blocks and
 * outliers. The calls append finished records and entries to their buffer; Build joins the buffers
 * and only then knows the addresses, which it writes both near the end of the file and into the
 * header. Records refer to layers by number, so the order in which entries are added matters.
 */
#include "tests/support/r12_dwg_builder.h"

namespace korvo::test {
namespace {

// Indexed by Table. Each size includes the 35 bytes that all entries share: flags, a name of 32
// and two zero bytes.
constexpr std::uint16_t kEntrySizes[] = {45, 41, 198, 191, 153, 109, 253, 37, 324, 43};
constexpr std::uint8_t kJump = 18;

void Write(ByteWriter& out, const R12Record& record) {
  const std::size_t checksumSize = record.kind == kJump ? 0 : 2;
  // The length covers the whole record, including the 8 bytes before the body: a jump has 8, an
  // empty record of another kind 10. The checksum is left zero.
  const auto length = static_cast<std::uint16_t>(8 + record.body.Size() + checksumSize);
  out.U8(record.kind).U8(record.flags).U16(length).I16(record.layer).U16(record.options);
  out.Bytes(record.body.View()).Zeros(checksumSize);
}

}  // namespace

R12Record R12Line(Point3D start, Point3D end, std::int16_t layer) {
  return {.kind = 1, .layer = layer, .body = ByteWriter().Point3(start).Point3(end)};
}

R12Record R12Insert(std::int16_t block) {
  return {.kind = 14, .body = ByteWriter().I16(block).Point2({})};
}

// A jump has no body; its address lies in two other fields, the low half in the layer and the high
// half in the options. 0x00012345 gives layer 0x2345 and options 1.
R12Record R12Jump(std::uint32_t address) {
  return {.kind = kJump,
          .layer = static_cast<std::int16_t>(address),
          .options = static_cast<std::uint16_t>(address >> 16)};
}

R12DwgBuilder::R12DwgBuilder() : header_(kEntitiesStart, '\0') {
  Header(0, ByteWriter().Text("AC1009")).Layer("0", 7).Entry(kLtype, "CONTINUOUS");
}

R12DwgBuilder& R12DwgBuilder::Header(std::size_t offset, const ByteWriter& value) {
  // Overwrites in place. The value must end before kEntitiesStart, or the header would grow and
  // every address would be off. Build later writes its own 74 bytes from offset 20 on.
  header_.replace(offset, value.Size(), AsText(value.View()));
  return *this;
}

R12DwgBuilder& R12DwgBuilder::Entry(Table table, const std::string& name, const ByteWriter& fields,
                                    std::uint8_t flags) {
  tables_[table].U8(flags).FixedText(name, 32).U16(0);
  // The fields fill the rest of the entry, as Build finds the number of entries by dividing the
  // table's size by the entry size.
  tables_[table].FixedText(AsText(fields.View()), kEntrySizes[table] - 35);
  return *this;
}

R12DwgBuilder& R12DwgBuilder::Layer(const std::string& name, std::int16_t color,
                                    std::int16_t linetype) {
  return Entry(kLayer, name, ByteWriter().I16(color).I16(linetype));
}

R12DwgBuilder& R12DwgBuilder::Block(const std::string& name, const std::vector<R12Record>& contents,
                                    std::uint8_t flags) {
  return AddBlock(name, {.kind = 12, .body = ByteWriter().Point2({})}, contents, flags);
}

R12DwgBuilder& R12DwgBuilder::Reference(const std::string& name, const std::string& path) {
  ByteWriter body;
  body.Point2({}).I16(static_cast<std::int16_t>(path.size())).Text(path);
  return AddBlock(name, {.kind = 12, .options = 2, .body = body}, {}, 4);
}

R12DwgBuilder& R12DwgBuilder::AddBlock(const std::string& name, const R12Record& begin,
                                       const std::vector<R12Record>& contents, std::uint8_t flags) {
  // The entry must be made before the block's records are written, while the size of blocks_ is
  // still the offset of its first record.
  Entry(kBlock, name,
        ByteWriter().U32(kFromBlocksStart | static_cast<std::uint32_t>(blocks_.Size())), flags);
  Write(blocks_, begin);
  for (const R12Record& record : contents) {
    Write(blocks_, record);
  }
  Write(blocks_, {.kind = 13});
  return *this;
}

R12DwgBuilder& R12DwgBuilder::Entity(const R12Record& record) {
  Write(entities_, record);
  return *this;
}

R12DwgBuilder& R12DwgBuilder::Outlier(const R12Record& record) {
  Write(outliers_, record);
  return *this;
}

// Holds for the entity added next, so ask before adding it. Entities directly follow the fixed
// header, so later calls do not move them.
std::uint32_t R12DwgBuilder::NextEntityAddress() const {
  return kEntitiesStart + static_cast<std::uint32_t>(entities_.Size());
}

std::string R12DwgBuilder::Build() const {
  ByteWriter file, directory, headerDirectory;
  // Reads the size anew at each call; a table's address must therefore be taken before its bytes
  // are added.
  const auto here = [&] { return static_cast<std::uint32_t>(file.Size()); };
  file.Text(header_).Bytes(entities_.View());
  for (std::uint16_t id = 0; id < tables_.size(); ++id) {
    const auto count = static_cast<std::int16_t>(tables_[id].Size() / kEntrySizes[id]);
    directory.U16(id + 1).U16(kEntrySizes[id]).I16(count).U32(here());
    if (id < 5) headerDirectory.U16(kEntrySizes[id]).I16(count).U16(0).U32(here());
    file.Bytes(tables_[id].View());
  }

  ByteWriter addresses;
  addresses.U32(kEntitiesStart).U32(NextEntityAddress()).U32(here());
  // The end of the blocks, which is where the outliers begin.
  const std::uint32_t jumpBase = file.Bytes(blocks_.View()).Size();
  file.Bytes(outliers_.View());
  file.Bytes(addresses.View()).U32(jumpBase).Zeros(12).Bytes(directory.View()).Zeros(22);

  // The copy near the end has been written by now, so the same buffer can be extended into the
  // header's longer form, with the short directory of the first five tables.
  addresses.U32(0).U32(jumpBase).U32(0).Bytes(headerDirectory.View());
  return std::string(AsText(file.View())).replace(20, addresses.Size(), AsText(addresses.View()));
}

}  // namespace korvo::test
