/*
 * Turns the line type and layer names that entities give into table indices, with by-layer
 * standing in for an unknown line type and a new entry for an unknown layer, and strips the tables
 * of entries that belong to external references.
 */
#include "reader/drawing_tables.h"

namespace korvo {

TableIndex DrawingTables::FindLinetype(std::string_view name) const {
  // The two special names are matched ahead of the table, so they win over an entry of the same
  // name.
  if (EqualsNoCase(name, kByLayerName)) return kLinetypeByLayer;
  if (EqualsNoCase(name, kByBlockName)) return kLinetypeByBlock;
  const TableIndex index = linetypes.FindByName(name);
  return index == kNoIndex ? kLinetypeByLayer : index;
}

TableIndex DrawingTables::FindOrDeclareLayer(std::string_view name) {
  // An empty name is layer "0", which is then found or declared like any other.
  if (name.empty()) name = kLayerZeroName;
  if (const TableIndex index = layers.FindByName(name); index != kNoIndex) return index;

  LayerRecord layer;
  layer.name = name;
  layer.color = kColorForeground;
  layer.linetype = linetypes.FindByName(kContinuousName);
  // When the table is full, the first layer has to serve.
  return std::max<TableIndex>(layers.Add(std::move(layer)), 0);
}

void DrawingTables::DropXrefDependentSymbols() {
  const auto isDependent = [](const TableRecord& entry) { return IsXrefDependentName(entry.name); };
  blocks.RemoveIf(isDependent);
  layers.RemoveIf(isDependent);
  styles.RemoveIf(isDependent);
  linetypes.RemoveIf(isDependent);
  views.RemoveIf(isDependent);
  ucss.RemoveIf(isDependent);
  dimStyles.RemoveIf(isDependent);
  mlineStyles.RemoveIf(isDependent);
  appIds.RemoveIf(isDependent);
}

}  // namespace korvo
