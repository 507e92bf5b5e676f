/*
 * Turns what was decoded from a DWG file, where things refer to one another by handle, into table
 * records and entities that use table indexes. FillTables must run before ResolveHandles and
 * ResolveRecords, since both look handles up in the tables it fills. NumberViewports matches
 * handles within the decoded contents alone and needs no table. ResolveRecords then takes one run
 * of entities at a time: each gets its layer, line type and extended data first, then whatever its
 * own kind refers to.
 */
#include "reader13/dwg/resolution.h"

#include <map>
#include <tuple>

#include "fonts/shape_font_table.h"
#include "reader/entity_kinds.h"
#include "reader/polyline_state.h"
#include "reader/viewport_data.h"
#include "reader13/converters/leader_data.h"

namespace korvo {
namespace {

template <typename Record>
void AddAll(std::vector<Record> records, CSymbolTable<Record>& table) {
  for (Record& record : records) {
    table.Add(std::move(record));
  }
}

// BYLAYER and BYBLOCK are records of the table, but stand for no pattern of their own.
TableIndex LinetypeOf(const DrawingTables& tables, Handle handle) {
  // A handle that finds no record ends as BYLAYER too, so an entity with a broken line type
  // reference still gets a usable code.
  const TableIndex index = tables.linetypes.FindByHandle(handle);
  const LinetypeRecord* const linetype = tables.linetypes.GetAt(index);
  if (linetype == nullptr || EqualsNoCase(linetype->name, kByLayerName)) return kLinetypeByLayer;
  return EqualsNoCase(linetype->name, kByBlockName) ? kLinetypeByBlock : index;
}

// A multiline style numbers the line types without BYLAYER and BYBLOCK, which have their own codes.
void ResolveElementLinetypes(DrawingTables& tables) {
  std::vector<TableIndex> numbered;
  // With the table BYBLOCK, BYLAYER, A, B the list becomes {2, 3}, so an element that stores 1
  // gets index 3, the place of B.
  for (const LinetypeRecord& linetype : tables.linetypes) {
    const TableIndex index = LinetypeOf(tables, linetype.handle);
    if (index >= 0) numbered.push_back(index);
  }
  for (MlineStyleRecord& style : tables.mlineStyles) {
    for (MlineStyleElement& element : style.elements) {
      const TableIndex stored = LinetypeIndexOf(element.linetype);
      // A number past the end of the list falls back to BYLAYER; only the stored BYBLOCK code
      // stays BYBLOCK.
      const bool isNumbered = stored >= 0 && stored < std::ssize(numbered);
      const TableIndex fallback = stored == kLinetypeByBlock ? kLinetypeByBlock : kLinetypeByLayer;
      element.linetype = isNumbered ? numbered[stored] : fallback;
    }
  }
}

// Resolves what a record's own kind refers to.
struct BodyResolver {
  // VisitRecord calls the overload that fits the record best. A kind without one falls to the
  // EntityRecord overload, which changes nothing.
  CDrawingReader& reader;
  const DrawingTables& tables;
  const EntityReferences& references;

  // The one style handle of an entity is looked up in the table that suits its kind: text styles,
  // dimension styles or multiline styles.
  TableIndex TextStyle() const { return tables.styles.FindByHandle(references.style); }
  TableIndex DimStyle() const { return tables.dimStyles.FindByHandle(references.style); }
  TableIndex Block() const { return tables.blocks.FindByHandle(references.block); }

  void operator()(EntityRecord&) const {}
  void operator()(TextRecord& text) const { text.styleIndex = TextStyle(); }
  void operator()(MTextRecord& mtext) const { mtext.styleIndex = TextStyle(); }
  void operator()(InsertRecord& insert) const { insert.blockIndex = Block(); }
  void operator()(ToleranceRecord& tolerance) const { tolerance.dimStyleIndex = DimStyle(); }
  void operator()(ViewportRecord& viewport) const { ReadViewData(viewport); }

  void operator()(ShapeRecord& shape) const {
    shape.fontIndex = TextStyle();
    // A shape whose font is missing or lacks the number loses both values together, so no number
    // is left without its font. This lookup is why fonts must be loaded beforehand.
    if (!reader.GetShapeFontTable().GetShapeName(shape.fontIndex, shape.shapeNumber)) {
      shape.fontIndex = shape.shapeNumber = kNoIndex;
    }
  }

  void operator()(DimensionRecord& dimension) const {
    dimension.blockIndex = Block();
    const TableIndex style = DimStyle();
    // Only dimensions fall back to the standard style; a leader or tolerance with an unknown
    // handle keeps kNoIndex.
    dimension.dimStyleIndex =
        style != kNoIndex ? style : tables.dimStyles.FindByName(kStandardName);
  }

  void operator()(LeaderRecord& leader) const {
    leader.dimStyleIndex = DimStyle();
    // By now the leader has its dimension style, and ResolveRecord has already converted its
    // extended data.
    ReadLeaderOverrides(reader, leader);
  }

  void operator()(MLineRecord& mline) const {
    mline.styleIndex = tables.mlineStyles.FindByHandle(references.style);
  }
};

void ResolveRecord(CDrawingReader& reader, const PendingEntity& entity) {
  DrawingTables& tables = reader.GetTables();
  EntityRecord& record = *entity.record;
  const TableIndex layer = tables.layers.FindByHandle(entity.references.layer);
  // An unknown layer handle puts the entity on layer "0", which is added to the table if it is
  // absent.
  record.layerIndex = layer != kNoIndex ? layer : tables.FindOrDeclareLayer(kLayerZeroName);
  record.linetypeIndex = LinetypeOf(tables, entity.references.linetype);
  if (record.eed) record.eed = EedFromRelease13(*record.eed, tables);
  VisitRecord(record, BodyResolver{reader, tables, entity.references});
}

}  // namespace

void FillTables(DwgContents& contents, DrawingTables& tables) {
  DwgTables& read = contents.tables;
  AddAll(read.layers.Take(), tables.layers);
  AddAll(read.linetypes.Take(), tables.linetypes);
  AddAll(read.styles.Take(), tables.styles);
  AddAll(read.views.Take(), tables.views);
  AddAll(read.ucss.Take(), tables.ucss);
  // The active viewports go in ahead of the named ones, as both share one table.
  AddAll(std::move(read.activeVports), tables.vports);
  AddAll(std::move(read.namedVports), tables.vports);
  AddAll(read.appIds.Take(), tables.appIds);
  AddAll(read.dimStyles.Take(), tables.dimStyles);
  AddAll(read.mlineStyles.Take(), tables.mlineStyles);
  for (const CR13BlockEntry& block : contents.blocks) {
    // The record is copied, not moved, because the block entry's handle is still needed later to
    // find its index.
    tables.blocks.Add(block.record);
  }

  // Records may change places here, so indexes are looked up only after these two steps.
  tables.DropXrefDependentSymbols();
  tables.layers.MoveToFront(tables.FindOrDeclareLayer(kLayerZeroName));
  for (LayerRecord& layer : tables.layers) {
    layer.linetype = tables.linetypes.FindByHandle(layer.linetypeHandle);
  }
  ResolveElementLinetypes(tables);
}

void NumberViewports(DwgContents& contents) {
  std::map<Handle, std::pair<std::int16_t, std::int16_t>> numbersByViewport;
  std::int16_t stacked = 0;
  for (const ViewportEntry& entry : contents.tables.viewportEntries.Take()) {
    // Entries that are on, off and on again get the statuses 1, 0 and 2.
    const std::int16_t status = entry.on ? ++stacked : 0;
    // If two entries name the same viewport, the later one wins.
    numbersByViewport[entry.viewport] = {status, entry.id};
  }

  const auto number = [&numbersByViewport](const CR13BlockContents& entities) {
    for (const PendingEntity& entity : entities) {
      const auto found = numbersByViewport.find(entity.record->handle);
      // The test of the kind also guards the cast below.
      if (entity.record->kind != EntityKind::kViewport || found == numbersByViewport.end())
        continue;
      VportRecord& view = static_cast<ViewportRecord&>(*entity.record).view;
      std::tie(view.status, view.viewportId) = found->second;
    }
  };
  number(contents.modelSpace);
  number(contents.paperSpace);
  for (const CR13BlockEntry& block : contents.blocks) {
    number(block.contents);
  }
}

void ResolveHandles(const DrawingTables& tables, DrawingHeaderVars& header) {
  header.celtype = tables.linetypes.FindByHandle(header.hceltype);
  header.clayer = tables.layers.FindByHandle(header.hclayer);
  header.cmlstyle = tables.mlineStyles.FindByHandle(header.hcmlstyle);
  header.dimstyle = tables.dimStyles.FindByHandle(header.hdimstyle);
  header.dimtxsty = tables.styles.FindByHandle(header.hdimtxsty);
  header.textstyle = tables.styles.FindByHandle(header.htextstyle);
  header.ucsname = tables.ucss.FindByHandle(header.hucsname);
  header.pucsname = tables.ucss.FindByHandle(header.hpucsname);
}

void ResolveRecords(CDrawingReader& reader, CR13BlockContents entities, RecordList& records) {
  // The state starts afresh with each call, so a polyline and its vertices must come in the same
  // run and in file order.
  CPolylineState polyline;
  for (PendingEntity& entity : entities) {
    ResolveRecord(reader, entity);
    // This must come before the move, which leaves the entity without its record.
    polyline.Apply(*entity.record);
    records.push_back(std::move(entity.record));
  }
}

}  // namespace korvo
