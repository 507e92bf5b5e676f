#pragma once

#include <cstdint>
#include <vector>

#include "reader/buffered_file.h"
#include "reader/drawing_tables.h"
#include "reader12/dwg_layout.h"

namespace korvo::r12 {

// Reads every table, as far as the file goes. Gives, for each block, its offset from the blocks'
// start.
std::vector<std::uint32_t> ReadDwgTables(CBufferedFile& file, const SectionBlock& sections,
                                         DrawingTables& tables);

// The status of each VIEWPORT entity, in file order, from the table of viewport entity headers.
std::vector<std::int16_t> ReadViewportStatuses(CBufferedFile& file, const SectionBlock& sections);

}  // namespace korvo::r12
