#pragma once

#include <cstdint>

#include "reader/entity_record.h"
#include "reader12/dwg_record_run.h"

namespace korvo::r12 {

// The file has two numbers of its own for BYLAYER and BYBLOCK.
constexpr TableIndex LinetypeIndexOf(std::int16_t stored) {
  constexpr std::int16_t kStoredByLayer = 32767;
  constexpr std::int16_t kStoredByBlock = 32766;
  if (stored == kStoredByLayer) return kLinetypeByLayer;
  return stored == kStoredByBlock ? kLinetypeByBlock : stored;
}

// Null for a record of an unknown kind, and for one that announces more fields than it holds. A
// viewport's extended data is always kept.
EntityRecordPtr ReadDwgEntity(const RawRecord& raw, bool keepExtendedData);

}  // namespace korvo::r12
