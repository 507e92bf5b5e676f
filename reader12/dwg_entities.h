#pragma once

#include "reader/entity_record.h"
#include "reader12/dwg_record_run.h"

namespace korvo::r12 {

// Whether release 12 has records of this kind that can be read. The rest are passed over by their
// length: they carry nothing that a viewer could show, and what follows them is sound.
bool IsKnownDwgKind(std::uint8_t kind);

// Null for a record of an unknown kind, and for one that announces more fields than it holds. A
// viewport's extended data is always kept.
EntityRecordPtr ReadDwgEntity(const RawRecord& raw, bool keepExtendedData);

}  // namespace korvo::r12
