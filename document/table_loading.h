#pragma once

#include "drawing/drawing_state.h"
#include "reader/drawing_tables.h"
#include "reader/header_vars.h"

// Copies what a reader has read into a drawing's state.
namespace korvo {

void LoadHeader(const DrawingHeaderVars& header, CDrawingState& state);

// Layers, line types, text styles, blocks and multiline styles: the tables that entities index and
// that grow while those are read. Appends the entries that the state does not have yet.
void LoadIndexedTables(const DrawingTables& tables, CDrawingState& state);

// The tiles of model space; one that covers the header's extents when the file has none.
// A tile that cannot know where to look is left without a size.
void LoadViewports(const DrawingTables& tables, CDrawingState& state);

void LoadNamedViews(const DrawingTables& tables, CDrawingState& state);

// Whether a header's extents tell where the drawing is. Many files have none, or an empty box.
bool AreExtentsUsable(const Box3D& extents);

}  // namespace korvo
