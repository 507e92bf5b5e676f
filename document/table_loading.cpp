#include "document/table_loading.h"

#include "platform/text.h"

namespace korvo {
namespace {

constexpr char kDeletedStyle[] = "***Deleted***";
constexpr char kDeletedBlock[] = "Deleted Block";

template <typename Record>
void AppendNew(const CSymbolTable<Record>& source, CTableArray<Record>& table) {
  while (const Record* record = source.GetAt(table.Count())) {
    table.Add(*record);
  }
}

void LoadTextStyles(const DrawingTables& tables, CDrawingState& state) {
  while (const StyleRecord* record = tables.styles.GetAt(state.textStyles.Count())) {
    state.textStyles.Add(
        CTextStyleRecord{.name = record->IsDeleted() ? kDeletedStyle : record->name,
                         .fontFile = record->fontFile.empty() ? kDeletedStyle : record->fontFile,
                         .handle = record->handle,
                         .vertical = (record->flags & StyleRecord::kVertical) != 0,
                         .widthFactor = record->widthFactor,
                         .obliqueAngle = TameAngle(record->obliqueAngle)});
  }
}

// A deleted block keeps its place, for inserts count on the indices.
void LoadBlocks(const DrawingTables& tables, CDrawingState& state) {
  while (const BlockRecord* record = tables.blocks.GetAt(state.blocks.Count())) {
    CBlockDef& block = state.blocks.Add(state);
    block.name = record->IsDeleted() || record->name.empty() ? kDeletedBlock : record->name;
    block.flags = record->flags;
  }
}

// Has no size when the extents are of no use.
VportRecord DefaultTile(const Box3D& extents) {
  constexpr std::int16_t kCircleZoom = 100;
  VportRecord tile;
  tile.name = kActiveVportName;
  tile.viewDirection = kZAxis;
  tile.aspectRatio = 1.0;
  tile.lensLength = View().lens;
  tile.circleZoom = kCircleZoom;
  if (AreExtentsUsable(extents)) {
    const Point3D middle = (extents.min + extents.max) * 0.5;
    tile.viewCenter = {middle.x, middle.y};
    tile.viewHeight = extents.max.y - extents.min.y;
  }
  return tile;
}

}  // namespace

void LoadHeader(const DrawingHeaderVars& header, CDrawingState& state) {
  state.version = header.acadver;
  state.attMode = static_cast<std::uint8_t>(header.attmode);
  state.qtextMode = header.qtextmode != 0;
  state.ltscale = header.ltscale == 0.0 ? 1.0 : header.ltscale;
  state.pdSize = header.pdsize;
  state.pdMode = header.pdmode;
  state.fillMode = header.fillmode;
  state.limits = {header.limmin, header.limmax};
  state.extents = {header.extmin, header.extmax};
}

void LoadIndexedTables(const DrawingTables& tables, CDrawingState& state) {
  AppendNew(tables.layers, state.layers);
  state.layerZero = tables.layers.FindByName(kLayerZeroName);
  AppendNew(tables.linetypes, state.linetypes);
  LoadTextStyles(tables, state);
  LoadBlocks(tables, state);
  AppendNew(tables.mlineStyles, state.mlineStyles);
}

void LoadViewports(const DrawingTables& tables, CDrawingState& state) {
  for (const VportRecord& record : tables.vports) {
    if (record.IsDeleted() || !EqualsNoCase(record.name, kActiveVportName)) continue;
    CViewport& tile = state.tiles.Add(state);
    tile.InitFromVPort(record);
    // A reader's default looks at a fixed place, wherever the drawing is.
    const bool holdsDrawing = AreExtentsUsable(state.extents) && tile.Window().Holds(state.extents);
    if (record.isDefault && !holdsDrawing) tile.view.height = tile.home.height = 0.0;
  }
  if (state.tiles.Count() == 0) state.tiles.Add(state).InitFromVPort(DefaultTile(state.extents));
}

void LoadNamedViews(const DrawingTables& tables, CDrawingState& state) {
  for (const ViewRecord& record : tables.views) {
    if (!record.IsDeleted()) state.namedViews.push_back(CNamedView::FromRecord(record));
  }
}

bool AreExtentsUsable(const Box3D& extents) {
  const Point3D size = extents.max - extents.min;
  return size.x > 0.0 && size.x < Box3D::kUnset && size.y >= 0.0 && size.y < Box3D::kUnset;
}

}  // namespace korvo
