#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "reader/drawing_tables.h"
#include "reader/dxf/dxf_group_reader.h"
#include "reader/handle.h"
#include "reader/release.h"

// Tables that say which DXF group fills which field of a record.
namespace korvo {

class CShapeFontTable;

// What reading an object's groups may consult.
struct DxfContext {
  CDxfGroupReader& groups;
  DrawingTables& tables;
  const CShapeFontTable& fonts;
  Release release;
};

// A point's y and z come in the groups 10 and 20 above its x.
inline constexpr int kDxfAxisStep = 10;

// Stores the group in hand in a field of that type. For a point, `axis` is 0, 1 or 2.
template <typename Value>
void StoreGroup(Value& field, const CDxfGroupReader& groups, int axis = 0) {
  if constexpr (std::is_same_v<Value, Point3D>) {
    (axis == 0 ? field.x : axis == 1 ? field.y : field.z) = groups.Real();
  } else if constexpr (std::is_same_v<Value, Point2D>) {
    if (axis < 2) (axis == 0 ? field.x : field.y) = groups.Real();
  } else if constexpr (std::is_same_v<Value, double>) {
    field = groups.Real();
  } else if constexpr (std::is_same_v<Value, std::string>) {
    field = groups.Text();
  } else if constexpr (std::is_same_v<Value, Handle>) {
    field = ParseHandle(groups.Text());
  } else {
    field = static_cast<Value>(groups.Long());
  }
}

template <typename Record>
struct DxfField {
  // For a group that needs more than storing.
  using Action = void (*)(Record&, DxfContext&);

  int code;
  std::variant<Point3D Record::*, Point2D Record::*, double Record::*, std::int16_t Record::*,
               std::uint8_t Record::*, std::uint16_t Record::*, std::uint32_t Record::*,
               bool Record::*, std::string Record::*, Handle Record::*, Action>
      target;

  bool Takes(int group) const {
    if (group == code) return true;
    const bool isPoint = target.index() < 2;
    return isPoint && (group == code + kDxfAxisStep || group == code + 2 * kDxfAxisStep);
  }
};

template <typename Record>
using DxfFields = std::span<const DxfField<std::type_identity_t<Record>>>;

// Gives the group in hand to the first of the fields that takes it; false when none does.
template <typename Record>
bool ApplyGroup(DxfContext& context, Record& record, DxfFields<Record> fields) {
  const int code = context.groups.Code();
  for (const DxfField<Record>& field : fields) {
    if (!field.Takes(code)) continue;
    std::visit(
        [&](auto target) {
          if constexpr (std::is_member_pointer_v<decltype(target)>) {
            StoreGroup(record.*target, context.groups, (code - field.code) / kDxfAxisStep);
          } else {
            target(record, context);
          }
        },
        field.target);
    return true;
  }
  return false;
}

}  // namespace korvo
