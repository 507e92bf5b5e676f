#pragma once

#include "reader/drawing_reader.h"
#include "reader13/dwg/dwg_contents.h"

// A DWG file refers to table entries by handle, and the records that leave a reader by index.
namespace korvo {

// Moves the file's table records into `tables`, with layer "0" first.
void FillTables(DwgContents& contents, DrawingTables& tables);

// Gives each viewport of paper space the number and the status that the file keeps beside it: 0
// when it is off, else its place among those that are on.
void NumberViewports(DwgContents& contents);

void ResolveHandles(const DrawingTables& tables, DrawingHeaderVars& header);

// Completes a run of records and appends them to `records`. The reader's tables must be filled and
// its fonts loaded.
void ResolveRecords(CDrawingReader& reader, CR13BlockContents entities, RecordList& records);

}  // namespace korvo
