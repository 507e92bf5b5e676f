#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "reader13/dwg/bit_reader.h"

namespace korvo {

// One step in decoding a record whose fields follow each other without a condition.
template <typename Record>
using DwgField = void (*)(CBitReader&, Record&);

template <typename Record>
void ReadFields(CBitReader& bits, std::type_identity_t<std::span<const DwgField<Record>>> fields,
                Record& record) {
  for (const DwgField<Record> field : fields) {
    field(bits, record);
  }
}

// The steps. Each reads its members in turn; they serve any record that has those members.
namespace dwg_field {

template <auto kRead, auto... kMembers>
constexpr auto Each =
    [](CBitReader& bits, auto& record) { ((record.*kMembers = (bits.*kRead)()), ...); };

template <auto... kMembers>
constexpr auto Bits = Each<&CBitReader::ReadBit, kMembers...>;
template <auto... kMembers>
constexpr auto Chars = Each<&CBitReader::ReadRawChar, kMembers...>;
template <auto... kMembers>
constexpr auto Shorts = Each<&CBitReader::ReadBitShort, kMembers...>;
template <auto... kMembers>
constexpr auto Doubles = Each<&CBitReader::ReadBitDouble, kMembers...>;
template <auto... kMembers>
constexpr auto Points = Each<&CBitReader::Read3BitDouble, kMembers...>;
template <auto... kMembers>
constexpr auto RawPoints = Each<&CBitReader::Read2RawDouble, kMembers...>;
template <auto... kMembers>
constexpr auto Texts = Each<&CBitReader::ReadText, kMembers...>;

template <auto... kMembers>
constexpr auto Handles =
    [](CBitReader& bits, auto& record) { ((record.*kMembers = bits.ReadHandle()), ...); };

// Fields that nothing keeps.
template <auto kRead, int kCount = 1>
constexpr auto Skip = [](CBitReader& bits, auto&) {
  for (int i = 0; i < kCount; ++i) {
    (bits.*kRead)();
  }
};

}  // namespace dwg_field

// The header and a dimension style both end with these, in this order.
template <typename Vars>
constexpr DwgField<Vars> kDimensionSizesAndNames[] = {
    dwg_field::Doubles<&Vars::dimscale, &Vars::dimasz, &Vars::dimexo, &Vars::dimdli, &Vars::dimexe,
                       &Vars::dimrnd, &Vars::dimdle, &Vars::dimtp, &Vars::dimtm, &Vars::dimtxt,
                       &Vars::dimcen, &Vars::dimtsz, &Vars::dimaltf, &Vars::dimlfac, &Vars::dimtvp,
                       &Vars::dimtfac, &Vars::dimgap>,
    dwg_field::Texts<&Vars::dimpost, &Vars::dimapost, &Vars::dimblk, &Vars::dimblk1,
                     &Vars::dimblk2>,
    dwg_field::Shorts<&Vars::dimclrd, &Vars::dimclre, &Vars::dimclrt>,
};

// And both begin their dimension settings with these.
template <typename Vars>
constexpr DwgField<Vars> kDimensionSwitches[] = {
    dwg_field::Bits<&Vars::dimtol, &Vars::dimlim, &Vars::dimtih, &Vars::dimtoh, &Vars::dimse1,
                    &Vars::dimse2, &Vars::dimalt, &Vars::dimtofl, &Vars::dimsah, &Vars::dimtix,
                    &Vars::dimsoxd>,
    dwg_field::Chars<&Vars::dimaltd, &Vars::dimzin>,
};

}  // namespace korvo
