/*
 * Copies a reference's symbol tables behind the host's and turns the indices in the reference's
 * records into host indices. The constructor does all the appending and fills a map for each table
 * that Translate needs: the position is the reference's index, the value the host's. Translate
 * only looks up in these maps and must run once on a record, since a second pass would take host
 * indices for the reference's.
 */
#include "reader/table_merge.h"

#include "reader/entity_kinds.h"
#include "reader/extended_data.h"

namespace korvo {
namespace {

// Gives kNoIndex for anything outside the map, so callers need not check negative or damaged
// indices.
TableIndex Lookup(const std::vector<TableIndex>& map, int index) {
  return index >= 0 && index < std::ssize(map) ? map[index] : kNoIndex;
}

// `adapt` gets each entry's copy before it is renamed. It may answer with the index of an entry of
// the host that is to serve in its place.
template <typename Record, typename Adapt>
std::vector<TableIndex> Append(CSymbolTable<Record>& host, const CSymbolTable<Record>& reference,
                               const std::string& prefix, Adapt adapt) {
  std::vector<TableIndex> map;
  // Each pass pushes exactly one element, also for a deleted entry or one that found no room, so
  // positions in the map stay equal to the reference's indices.
  for (Record entry : reference) {
    const TableIndex shared = adapt(entry);
    entry.name.insert(0, prefix);
    map.push_back(shared != kNoIndex ? shared : host.Add(std::move(entry)));
  }
  return map;
}

template <typename Record>
std::vector<TableIndex> Append(CSymbolTable<Record>& host, const CSymbolTable<Record>& reference,
                               const std::string& prefix) {
  return Append(host, reference, prefix, [](const Record&) { return kNoIndex; });
}

bool IsBuiltInLinetype(std::string_view name) {
  return EqualsNoCase(name, kContinuousName) || EqualsNoCase(name, kByBlockName) ||
         EqualsNoCase(name, kByLayerName);
}

}  // namespace

CTableMerge::CTableMerge(DrawingTables& host, const DrawingTables& reference,
                         std::string_view prefix, Release release)
    : layerZero_(host.FindOrDeclareLayer(kLayerZeroName)), firstBlock_(host.blocks.GetCount()) {
  const bool is13 = release == Release::k13;
  const std::string layerPrefix = std::string(prefix) + '|';
  const std::string otherPrefix = is13 ? layerPrefix : std::string();

  blocks_ = Append(host.blocks, reference.blocks, otherPrefix);
  styles_ = Append(host.styles, reference.styles, otherPrefix);
  dimStyles_ = Append(host.dimStyles, reference.dimStyles, otherPrefix);
  appIds_ = Append(host.appIds, reference.appIds, otherPrefix, [&](const AppIdRecord& app) {
    return is13 && EqualsNoCase(app.name, kAcadAppName) ? host.appIds.FindByName(app.name)
                                                        : kNoIndex;
  });
  // Must come before the layers and multiline styles, whose HostLinetype calls read linetypes_. If
  // the host lacks a built-in type, FindByName answers kNoIndex and the reference's own is
  // appended under its prefixed name.
  linetypes_ = Append(host.linetypes, reference.linetypes, otherPrefix, [&](const auto& type) {
    return is13 && IsBuiltInLinetype(type.name) ? host.linetypes.FindByName(type.name) : kNoIndex;
  });
  layers_ = Append(host.layers, reference.layers, layerPrefix, [&](LayerRecord& layer) {
    layer.linetype = HostLinetype(layer.linetype);
    return layer.name == kLayerZeroName ? layerZero_ : kNoIndex;
  });
  mlineStyles_ = Append(host.mlineStyles, reference.mlineStyles, otherPrefix, [&](auto& style) {
    for (MlineStyleElement& element : style.elements) {
      element.linetype = HostLinetype(element.linetype);
    }
    return kNoIndex;
  });
  if (!is13) {
    Append(host.views, reference.views, otherPrefix);
    Append(host.ucss, reference.ucss, otherPrefix);
    Append(host.vports, reference.vports, otherPrefix);
  }
}

void CTableMerge::Translate(EntityRecord& record) const {
  record.layerIndex = HostLayer(record.layerIndex);
  record.linetypeIndex = HostLinetype(record.linetypeIndex);
  if (record.eed) TranslateExtendedData(record);

  VisitRecord(record, [&]<typename Body>(Body& body) {
    if constexpr (requires { body.blockIndex; }) body.blockIndex = Lookup(blocks_, body.blockIndex);
    if constexpr (requires { body.fontIndex; }) body.fontIndex = Lookup(styles_, body.fontIndex);
    if constexpr (requires { body.dimStyleIndex; }) {
      body.dimStyleIndex = Lookup(dimStyles_, body.dimStyleIndex);
    }
    if constexpr (requires { body.styleIndex; }) {
      const IndexMap& styles = std::is_same_v<Body, MLineRecord> ? mlineStyles_ : styles_;
      body.styleIndex = Lookup(styles, body.styleIndex);
    }
    if constexpr (std::is_same_v<Body, ViewportRecord>) {
      body.appIndex = Lookup(appIds_, body.appIndex);
      for (TableIndex& layer : body.frozenLayers) {
        // No fallback to layer "0" here, unlike in HostLayer: an unknown index would then freeze
        // that layer.
        layer = Lookup(layers_, layer);
      }
    }
  });
}

// Relies on blocks being appended in one run, with none shared. If the host had 40 blocks and 3
// were appended at 40 to 42, block 41 gives 1, while 12 gives -28 and 43 gives 3, both outside the
// map and so kNoIndex.
TableIndex CTableMerge::ReferenceBlockOf(TableIndex hostBlock) const {
  const int index = hostBlock - firstBlock_;
  return Lookup(blocks_, index) == hostBlock ? static_cast<TableIndex>(index) : kNoIndex;
}

TableIndex CTableMerge::HostLayer(int layer) const {
  const TableIndex index = Lookup(layers_, layer);
  return index == kNoIndex ? layerZero_ : index;
}

// BYLAYER (-1) and BYBLOCK (-2) pass unchanged. An unknown line type becomes kNoIndex, which is
// also -1, so on an entity it reads as BYLAYER.
TableIndex CTableMerge::HostLinetype(TableIndex linetype) const {
  return linetype < 0 ? linetype : Lookup(linetypes_, linetype);
}

void CTableMerge::TranslateExtendedData(EntityRecord& record) const {
  // The stored blob is const, so the translated items go into a new one. It replaces the old one
  // only after the loop, because the cursor reads from that.
  CEedBuilder builder;
  EedCursor cursor(record);
  while (std::optional<EedItem> item = cursor.NextItem()) {
    if (item->code == EedCode::kApplication) item->integer = Lookup(appIds_, item->integer);
    if (item->code == EedCode::kLayer) item->integer = Lookup(layers_, item->integer);
    builder.Add(*item);
  }
  record.eed = builder.Build();
}

}  // namespace korvo
