#pragma once

#include <ostream>
#include <string>

#include "reader/drawing_tables.h"
#include "reader/entity_record.h"
#include "tools/dump/field_line.h"

namespace korvo::dump {

// An entity's kind and fields on one line, with table entries by name. Common fields are left out
// where they have their usual value.
std::string EntityLine(const EntityRecord& record, const DrawingTables& tables);

// Each table under a heading, an entry on a line.
void ListTables(std::ostream& out, const DrawingTables& tables);

// The settings that a VPORT entry and a VIEWPORT entity share.
void AddViewSettings(FieldLine& line, const VportRecord& view);

// The entry's name, or else the index.
template <typename Record>
std::string EntryName(const CSymbolTable<Record>& table, int index) {
  const Record* entry = table.GetAt(index);
  return entry ? Format(entry->name) : Format(index);
}

}  // namespace korvo::dump
