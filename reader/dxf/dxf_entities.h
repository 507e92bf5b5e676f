#pragma once

#include "reader/dxf/dxf_field.h"
#include "reader/entity_bodies.h"

// Reading an entity starts with its group 0 in hand and ends with the next group 0 in hand.
namespace korvo {

// Reads an entity of a kind that both releases have. Null, with nothing read, for any other kind.
// The names of blocks and dimension styles are left to CDxfSections, which knows when all are in.
EntityRecordPtr ReadSharedDxfEntity(EntityKind kind, DxfContext& context);

// Reads one entity's groups for a caller that deals with those of its kind.
class CDxfEntityGroups {
 public:
  CDxfEntityGroups(DxfContext& context, EntityRecord& record);

  // Takes the next group in hand, gathering extended data on the way. False at the entity's end,
  // by when it has a layer.
  bool Next();
  // For a group that the kind has no use for: stores it if every kind has it.
  void ApplyCommonGroup();

 private:
  DxfContext& context_;
  EntityRecord& record_;
};

// Reads an entity whose own groups are in a table, except those for which `takeGroup` gives true.
template <typename Record, typename TakeGroup>
void ReadEntityGroups(DxfContext& context, Record& record, DxfFields<Record> fields,
                      TakeGroup takeGroup) {
  for (CDxfEntityGroups groups(context, record); groups.Next();) {
    if (!takeGroup() && !ApplyGroup(context, record, fields)) groups.ApplyCommonGroup();
  }
}

template <typename Record>
void ReadEntityGroups(DxfContext& context, Record& record, DxfFields<Record> fields) {
  ReadEntityGroups(context, record, fields, [] { return false; });
}

}  // namespace korvo
