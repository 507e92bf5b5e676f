#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/byte_writer.h"

namespace korvo::test {

// One entity record of a release-12 DWG file. `body` has the common fields, then the kind's own.
struct R12Record {
  std::uint8_t kind = 0;
  std::uint8_t flags = 0;
  std::int16_t layer = 0;
  std::uint16_t options = 0;
  ByteWriter body{};
};

R12Record R12Line(Point3D start, Point3D end, std::int16_t layer = 0);
R12Record R12Insert(std::int16_t block);
// The address takes the place of the layer and the options.
R12Record R12Jump(std::uint32_t address);

// Writes a release-12 DWG file. It starts with the layer "0" and the line type CONTINUOUS.
class R12DwgBuilder {
 public:
  enum Table { kBlock, kLayer, kStyle, kLtype, kView, kUcs, kVport, kAppId, kDimStyle, kVx };

  static constexpr std::uint32_t kEntitiesStart = 1727;
  static constexpr std::uint32_t kFromJumpBase = 0x80000000;
  static constexpr std::uint32_t kFromBlocksStart = 0x40000000;

  R12DwgBuilder();

  R12DwgBuilder& Header(std::size_t offset, const ByteWriter& value);
  // `fields` are what follows the flags, the name and the word behind it.
  R12DwgBuilder& Entry(Table table, const std::string& name, const ByteWriter& fields = {},
                       std::uint8_t flags = 0);
  R12DwgBuilder& Layer(const std::string& name, std::int16_t color, std::int16_t linetype = 0);
  R12DwgBuilder& Block(const std::string& name, const std::vector<R12Record>& contents,
                       std::uint8_t flags = 0);
  R12DwgBuilder& Reference(const std::string& name, const std::string& path);

  R12DwgBuilder& Entity(const R12Record& record);
  // A record behind the blocks, where only a jump leads.
  R12DwgBuilder& Outlier(const R12Record& record);

  // Where the next entity will lie.
  std::uint32_t NextEntityAddress() const;
  std::string Build() const;

 private:
  R12DwgBuilder& AddBlock(const std::string& name, const R12Record& begin,
                          const std::vector<R12Record>& contents, std::uint8_t flags);

  std::string header_;
  ByteWriter entities_, blocks_, outliers_;
  std::array<ByteWriter, 10> tables_;
};

}  // namespace korvo::test
