#pragma once

#include <memory>

#include "reader/entity_bodies.h"
#include "reader/paged_list.h"

namespace korvo {

using RecordList = CPagedPtrList<EntityRecord>;

// A block that has been read and waits for the sink to ask for it.
struct BlockDefinition {
  std::unique_ptr<BlockBeginRecord> begin;  // null when the file does not define the block
  RecordList contents;                      // with the closing ENDBLK
};

}  // namespace korvo
