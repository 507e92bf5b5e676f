#pragma once

#include <vector>

#include "platform/text.h"
#include "reader/drawing_tables.h"
#include "reader/entity_bodies.h"

namespace korvo {

// The table entries that an entity names by handle.
struct EntityReferences {
  Handle layer = Handle::kNone;
  Handle linetype = Handle::kNone;  // none: BYLAYER
  Handle style = Handle::kNone;     // a text, dimension or multiline style, as its kind has it
  Handle block = Handle::kNone;
};

// A record that waits until the tables it refers to are complete.
struct PendingEntity {
  EntityRecordPtr record;
  EntityReferences references;
};

using CR13BlockContents = std::vector<PendingEntity>;

struct CR13BlockEntry {
  BlockRecord record;
  BlockBeginRecord begin;
  CR13BlockContents contents;  // they end with the ENDBLK
};

// Both spaces are stored as blocks, but they are none for the drawing.
inline bool IsModelSpace(const CR13BlockEntry& entry) {
  return EqualsNoCase(entry.record.name, kModelSpaceName);
}

inline bool IsPaperSpace(const CR13BlockEntry& entry) {
  return EqualsNoCase(entry.record.name, kPaperSpaceName);
}

// The sheets other than the one that release 13 shows. Their blocks are none, and what they hold
// shows nowhere.
inline bool IsOtherPaperSpace(const CR13BlockEntry& entry) {
  return !IsPaperSpace(entry) && IsPaperSpaceName(entry.record.name);
}

// Whether the record belongs to the POLYLINE or INSERT before it.
inline bool IsSubEntity(const EntityRecord& record) {
  return record.kind == EntityKind::kVertex || record.kind == EntityKind::kAttrib ||
         record.kind == EntityKind::kSeqend;
}

inline bool HasSubEntities(const EntityRecord& record) {
  return record.kind == EntityKind::kPolyline || record.kind == EntityKind::kInsert;
}

}  // namespace korvo
