#pragma once

#include <map>

#include "reader/drawing_reader.h"
#include "reader/dxf/dxf_field.h"

namespace korvo {

// Reads the entities of one release-13 DXF file, in the order in which they stand.
class CR13DxfConverter {
 public:
  // `keepPayloads`: whether the bulk of solid models and OLE frames is wanted.
  CR13DxfConverter(const CDrawingReader& reader, bool keepPayloads)
      : reader_(reader), keepPayloads_(keepPayloads) {}

  // Starts with the entity's group 0 in hand and ends with the next. Null, with nothing read, for
  // a BLOCK.
  EntityRecordPtr ReadDxf(EntityKind kind, DxfContext& context);

  // Gives the multilines among records that were read here their styles, once those are known.
  void ResolveMlineStyles(RecordList& records) const;

 private:
  EntityRecordPtr ReadNewKind(EntityKind kind, DxfContext& context);

  const CDrawingReader& reader_;
  const bool keepPayloads_;
  std::map<const EntityRecord*, Handle> mlineStyles_;  // the keys are only ever compared
};

}  // namespace korvo
