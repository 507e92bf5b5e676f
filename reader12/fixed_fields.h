#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/byte_cursor.h"
#include "reader/release.h"

// Tables that say where a record's fields lie in a block of fixed layout.
namespace korvo::r12 {

// A plain member is stored as its type says. These are the other forms.
template <typename Record>
struct SignedByte {
  std::int16_t Record::*member;
};

template <typename Record>
struct UnsignedByte {
  std::int16_t Record::*member;
};

template <typename Record>
struct Radians {
  double Record::*member;
};

// A date or a duration: two 32-bit numbers in the file, days with a fraction in the record.
template <typename Record>
struct DaysAndMilliseconds {
  double Record::*member;
};

template <typename Record>
struct PaddedText {
  std::string Record::*member;
  std::size_t size;
};

template <typename Record>
struct FixedField {
  std::size_t offset;
  std::variant<std::uint8_t Record::*, std::int16_t Record::*, double Record::*, Point2D Record::*,
               Point3D Record::*, SignedByte<Record>, UnsignedByte<Record>, Radians<Record>,
               DaysAndMilliseconds<Record>, PaddedText<Record>>
      form;
};

template <typename Record>
using FixedFields = std::span<const FixedField<std::type_identity_t<Record>>>;

// A field that lies beyond the block's end becomes zero.
template <typename Record>
void ReadFixedFields(ByteSpan block, Record& record, FixedFields<Record> fields) {
  for (const FixedField<Record>& field : fields) {
    ByteCursor bytes = CursorAt(block, field.offset);
    const auto read = [&]<typename Form>(Form form) {
      if constexpr (std::is_member_pointer_v<Form>) {
        record.*form = bytes.Read<std::remove_reference_t<decltype(record.*form)>>();
      } else if constexpr (std::is_same_v<Form, SignedByte<Record>>) {
        record.*form.member = bytes.I8();
      } else if constexpr (std::is_same_v<Form, UnsignedByte<Record>>) {
        record.*form.member = bytes.U8();
      } else if constexpr (std::is_same_v<Form, Radians<Record>>) {
        record.*form.member = DegreesOf(bytes.Double());
      } else if constexpr (std::is_same_v<Form, DaysAndMilliseconds<Record>>) {
        constexpr double kMillisecondsPerDay = 86'400'000.0;
        const double days = bytes.U32();
        record.*form.member = days + bytes.U32() / kMillisecondsPerDay;
      } else {
        record.*form.member = bytes.FixedText(form.size);
      }
    };
    std::visit(read, field.form);
  }
}

}  // namespace korvo::r12
