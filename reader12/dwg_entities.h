#pragma once

#include "reader/entity_record.h"
#include "reader12/dwg_record_run.h"

namespace korvo::r12 {

// Null for a record of an unknown kind, and for one that announces more fields than it holds. A
// viewport's extended data is always kept.
EntityRecordPtr ReadDwgEntity(const RawRecord& raw, bool keepExtendedData);

}  // namespace korvo::r12
