#include "document/redline_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "drawing/drawing_state.h"
#include "drawing/views/named_view.h"
#include "drawing/views/sound_view.h"
#include "platform/byte_writer.h"
#include "platform/text.h"
#include "redline/redline_manager.h"

namespace korvo {
namespace {

constexpr std::string_view kProgramSignature = "BRIX Korvo Ver3.0";
constexpr std::string_view kFileSignature = "BRIX RedLine File Ver3.0";
constexpr std::string_view kViewportsTag = "VPorts";
constexpr std::string_view kNamedViewsTag = "NamedViews";
constexpr std::string_view kLayersTag = "Layers";

constexpr std::size_t kLayerRecordSize = 5;

bool ReadTag(ByteCursor& file, std::string_view tag) {
  return AsText(file.Bytes(tag.size())) == tag;
}

bool SkipRecords(ByteCursor& file, int count, std::size_t recordSize) {
  if (file.Require(count, recordSize)) file.Skip(count * recordSize);
  return file.Ok();
}

bool ReadSignatures(ByteCursor& file) {
  return ReadTag(file, kProgramSignature) && ReadTag(file, kFileSignature);
}

// The header

void WriteHeader(ByteWriter& file, std::string_view drawingName, const RedlineContents& contents) {
  const ViewerSettings& settings = contents.settings;
  file.Text(kProgramSignature).Text(kFileSignature).Text(drawingName);
  file.Double(settings.ltscale).U8(settings.enableLtscale);
  file.U8(settings.drawUcsIcon).U8(settings.drawVPortRect);
  file.Text(" ").U32(contents.backColor.GetBackColor());
}

bool ReadHeader(ByteCursor& file, std::string_view drawingName, const RedlineContents& contents) {
  if (!ReadSignatures(file)) return false;
  const std::string_view storedName = AsText(file.Bytes(drawingName.size()));
  const double ltscale = file.Double();
  const bool enableLtscale = file.U8() != 0;
  const bool drawUcsIcon = file.U8() != 0;
  const bool drawVPortRect = file.U8() != 0;
  file.Skip(1);
  const OleColor backColor = file.U32();

  // The name has no length of its own. After a longer or shorter one, all of this was noise.
  ByteCursor ahead = file;
  const bool inStep = EqualsNoCase(storedName, drawingName) || ReadTag(ahead, kViewportsTag);
  if (!file.Ok() || !inStep) return false;

  if (std::isfinite(ltscale)) contents.settings.ltscale = std::abs(ltscale);
  contents.settings.enableLtscale = enableLtscale;
  contents.settings.drawUcsIcon = drawUcsIcon;
  contents.settings.drawVPortRect = drawVPortRect;
  contents.state.background = contents.backColor.TranslateColor(backColor);
  contents.backColor.SetBackColor(backColor);
  return true;
}

// Views: tiles and named views share the run of fields from the centre to the pan.

void WriteAim(ByteWriter& file, const View& view) {
  file.Write(view.center).Point3(view.direction).Point3(view.target);
  file.Double(view.lens).Double(view.frontClip).Double(view.backClip).Double(view.twist);
  file.U16(view.perspective).Write(view.pan);
}

void ReadAim(ByteCursor& file, View& view) {
  view.center = file.Read<Point2D>();
  view.direction = file.Point3();
  view.target = file.Point3();
  view.lens = file.Double();
  view.frontClip = file.Double();
  view.backClip = file.Double();
  view.twist = file.Double();
  view.perspective = file.U16() != 0;
  view.pan = file.Read<Point2D>();
}

// A named view that cannot map the world onto the screen and back is neither stored nor restored;
// a stored one is passed over, for it is no reason to give up the markup behind it.
bool IsSound(const CNamedView& named, const CDrawingState& state) {
  return CViewport::CanShow(state, named.ShownView());
}

// The file holds a view for every tile. One that has lost its mapping gives way to the view the
// tile was loaded with, which the tile keeps when it has no sound view either.
const View& StorableView(const CViewport& tile) {
  return tile.IsMappingSound() ? tile.view : tile.home;
}

void WriteView(ByteWriter& file, const View& view) {
  file.Double(view.height);
  WriteAim(file, view);
  file.Double(view.aspect);
}

View ReadView(ByteCursor& file) {
  View view;
  view.height = file.Double();
  ReadAim(file, view);
  view.aspect = file.Double();
  return view;
}

void WriteViewports(ByteWriter& file, const CDrawingState& state) {
  file.Text(kViewportsTag).I32(state.tiles.Count());
  for (const CViewport& tile : state.tiles) {
    WriteView(file, StorableView(tile));
  }
}

// Views for another number of tiles are passed over: the drawing has gained or lost a tile since,
// and the rest of the file still fits it.
bool ReadViewports(ByteCursor& file, CDrawingState& state) {
  if (!ReadTag(file, kViewportsTag)) return false;
  const int count = file.I32();
  if (count != state.tiles.Count()) return SkipRecords(file, count, kRedlineTileRecordSize);
  for (CViewport& tile : state.tiles) {
    const View view = ReadView(file);
    if (!file.Ok()) return false;
    TakeSoundView(state, tile, view);
  }
  return file.Ok();
}

void WriteNamedViews(ByteWriter& file, const CDrawingState& state) {
  ByteWriter records;
  std::uint16_t count = 0;
  for (const CNamedView& named : state.namedViews) {
    // A drawing can hold views that this section cannot, and one of those would cut off the rest.
    if (!IsViewName(named.name) || count == UINT16_MAX) continue;
    if (!IsSound(named, state)) continue;
    records.U16(static_cast<std::uint16_t>(named.name.size())).Text(named.name);
    records.Double(named.view.height).Double(named.width);
    WriteAim(records, named.view);
    records.U8(named.paperSpace);
    ++count;
  }
  file.Text(kNamedViewsTag).U16(count).Bytes(records.View());
}

// `names`, when given, gains the name of every view read, those passed over too.
bool ReadNamedViews(ByteCursor& file, CDrawingState& state,
                    std::vector<std::string>* names = nullptr) {
  if (!ReadTag(file, kNamedViewsTag)) return false;
  const int count = file.U16();
  if (count > 0) state.namedViews.clear();
  for (int index = 0; index < count; ++index) {
    CNamedView named;
    named.name = file.FixedText(file.U16());
    named.view.height = file.Double();
    named.width = file.Double();
    ReadAim(file, named.view);
    named.paperSpace = file.U8() != 0;
    if (!file.Ok() || named.name.empty()) return false;
    if (names != nullptr) names->push_back(named.name);
    if (IsSound(named, state)) state.namedViews.push_back(named);
  }
  return file.Ok();
}

void WriteLayers(ByteWriter& file, const CDrawingState& state) {
  file.Text(kLayersTag).I32(state.layers.Count());
  for (const LayerRecord& layer : state.layers) {
    file.I16(layer.color).U8(layer.flags).I16(layer.linetype);
  }
}

bool SkipSection(ByteCursor& file, std::string_view tag, std::size_t recordSize) {
  return ReadTag(file, tag) && SkipRecords(file, file.I32(), recordSize);
}

// Where the parts of a sound file begin. A file may end before its trailer.
struct Sections {
  std::size_t namedViews = 0;
  std::size_t markup = 0;
  std::size_t layers = 0;
  std::size_t trailer = 0;
  std::size_t end = 0;  // of the trailer
};

std::optional<Sections> SectionsOf(ByteSpan bytes, std::string_view drawingName) {
  ByteCursor file(bytes);
  if (!ReadSignatures(file)) return std::nullopt;
  file.Skip(drawingName.size() + kRedlineSettingsSize);
  if (!SkipSection(file, kViewportsTag, kRedlineTileRecordSize)) return std::nullopt;

  // Only reading these two sections shows where they end.
  Sections sections;
  CDrawingState scratch;
  sections.namedViews = file.Position();
  if (!ReadNamedViews(file, scratch)) return std::nullopt;
  sections.markup = file.Position();
  CRedlineManager markup(scratch);
  if (!markup.Read(file)) return std::nullopt;
  sections.layers = file.Position();
  if (!SkipSection(file, kLayersTag, kLayerRecordSize)) return std::nullopt;
  sections.trailer = file.Position();
  // Files may end before the trailer, but not inside it.
  if (!file.AtEnd() && !markup.ReadLinks(file, 0)) return std::nullopt;
  sections.end = file.Position();
  return sections;
}

// Of a section that begins with its tag and its count, which is `Count`. Below 0 counts none.
template <typename Count>
std::optional<int> RecordCount(ByteSpan section, std::string_view tag) {
  ByteCursor file(section);
  file.Skip(tag.size());
  const int count = file.Read<Count>();
  if (!file.Ok()) return std::nullopt;
  return std::max(count, 0);
}

// One section from the records of two sound ones. With nothing to add, the first stays as it is.
template <typename Count>
bool AddRecords(ByteWriter& file, ByteSpan kept, ByteSpan added, std::string_view tag) {
  const std::optional<int> keptCount = RecordCount<Count>(kept, tag);
  const std::optional<int> addedCount = RecordCount<Count>(added, tag);
  if (!keptCount || !addedCount) return false;
  if (*addedCount == 0) {
    file.Bytes(kept);
    return true;
  }
  const int count = *keptCount + *addedCount;
  if (count > std::numeric_limits<Count>::max()) return false;
  const std::size_t recordsStart = tag.size() + sizeof(Count);
  file.Text(tag).Write(static_cast<Count>(count));
  file.Bytes(kept.subspan(recordsStart)).Bytes(added.subspan(recordsStart));
  return true;
}

// The named views that a drawing did not come with follow the stored ones. While the file holds
// none, the drawing keeps its own, so then they all go in. A name is new when no stored view has
// it, not even one that is passed over when the file is read. False when the file cannot count
// them all.
bool AddNamedViews(ByteWriter& file, ByteSpan kept, ByteSpan made,
                   std::span<const std::string> ownViews) {
  CDrawingState stored;
  CDrawingState shown;
  std::vector<std::string> storedNames;
  ByteCursor keptViews(kept);
  ByteCursor madeViews(made);
  ReadNamedViews(keptViews, stored, &storedNames);
  ReadNamedViews(madeViews, shown);
  const auto isAmong = [](const std::string& name, const auto& names) {
    return std::ranges::find(names, name) != std::ranges::end(names);
  };
  const auto isNew = [&](const CNamedView& view) {
    return !isAmong(view.name, ownViews) && !isAmong(view.name, storedNames);
  };
  if (std::ranges::none_of(shown.namedViews, isNew)) {
    file.Bytes(kept);
    return true;
  }
  if (RecordCount<std::uint16_t>(kept, kNamedViewsTag) == 0) {
    file.Bytes(made);
    return true;
  }
  std::erase_if(shown.namedViews, [&](const CNamedView& view) { return !isNew(view); });
  ByteWriter added;
  WriteNamedViews(added, shown);
  return AddRecords<std::uint16_t>(file, kept, added.View(), kNamedViewsTag);
}

// The targets of the added hyperlink areas follow the stored ones, behind their records' new
// positions.
bool AddLinks(ByteWriter& file, ByteSpan kept, ByteSpan made, int keptObjects) {
  ByteCursor madeLinks(made);
  madeLinks.Skip(CRedlineManager::kLinksTag.size());
  const int addedCount = madeLinks.U16();
  if (!madeLinks.Ok() || addedCount == 0) {
    file.Bytes(kept);
    return true;
  }
  ByteCursor keptLinks(kept);
  keptLinks.Skip(CRedlineManager::kLinksTag.size());
  const int keptCount = keptLinks.U16();  // 0 for a file without a trailer
  if (keptCount + addedCount > UINT16_MAX) return false;
  file.Text(CRedlineManager::kLinksTag).U16(static_cast<std::uint16_t>(keptCount + addedCount));
  if (keptLinks.Ok()) file.Bytes(keptLinks.Bytes(keptLinks.Remaining()));
  for (int index = 0; index < addedCount; ++index) {
    const int position = madeLinks.U16();
    const std::uint16_t length = madeLinks.U16();
    file.U16(static_cast<std::uint16_t>(keptObjects + position)).U16(length);
    file.Bytes(madeLinks.Bytes(length));
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeRedlineFile(std::string_view drawingName,
                                            const RedlineContents& contents) {
  ByteWriter file;
  WriteHeader(file, drawingName, contents);
  WriteViewports(file, contents.state);
  WriteNamedViews(file, contents.state);
  contents.markup.Write(file);
  WriteLayers(file, contents.state);
  contents.markup.WriteLinks(file);
  return file.Take();
}

std::optional<ByteSpan> DecodeUpToLayers(ByteSpan bytes, std::string_view drawingName,
                                         const RedlineContents& contents) {
  ByteCursor file(bytes);
  const int first = contents.markup.GetCount();
  const bool sound = ReadHeader(file, drawingName, contents) &&
                     ReadViewports(file, contents.state) && ReadNamedViews(file, contents.state) &&
                     contents.markup.Read(file);
  if (!sound) return std::nullopt;
  // The targets of the hyperlink areas lie behind the layers, which may have to wait.
  ByteCursor trailer = file;
  if (SkipSection(trailer, kLayersTag, kLayerRecordSize)) contents.markup.ReadLinks(trailer, first);
  return file.Bytes(file.Remaining());
}

LayerOutcome DecodeLayers(ByteSpan rest, CDrawingState& state) {
  ByteWriter current;
  WriteLayers(current, state);
  if (AsText(rest).starts_with(AsText(current.View()))) return LayerOutcome::kUnchanged;

  ByteCursor file(rest);
  const bool fits = rest.size() >= current.Size() && ReadTag(file, kLayersTag) &&
                    file.I32() == state.layers.Count();
  if (!fits) return LayerOutcome::kUnfit;
  for (LayerRecord& layer : state.layers) {
    layer.color = file.I16();
    layer.flags = file.U8();
    layer.linetype = file.I16();
  }
  return LayerOutcome::kChanged;
}

std::optional<RedlineWork> WorkIn(ByteSpan bytes, std::string_view drawingName) {
  const std::optional<Sections> sections = SectionsOf(bytes, drawingName);
  if (!sections) return std::nullopt;
  const auto records = [bytes](std::string_view tag, std::size_t start, std::size_t end) {
    const std::size_t behindCount = start + tag.size() + sizeof(std::uint16_t);
    return std::string(AsText(bytes).substr(behindCount, end - behindCount));
  };
  return RedlineWork{records(kNamedViewsTag, sections->namedViews, sections->markup),
                     records(CRedlineManager::kSectionTag, sections->markup, sections->layers)};
}

std::optional<std::vector<std::uint8_t>> AddToUnshown(ByteSpan unshown, ByteSpan made,
                                                      std::string_view drawingName,
                                                      std::span<const std::string> ownViews) {
  const std::optional<Sections> kept = SectionsOf(unshown, drawingName);
  const std::optional<Sections> added = SectionsOf(made, drawingName);
  if (!kept || !added) return std::nullopt;
  const auto part = [](ByteSpan bytes, std::size_t start, std::size_t end) {
    return bytes.subspan(start, end - start);
  };
  const ByteSpan keptMarkup = part(unshown, kept->markup, kept->layers);
  const ByteSpan addedMarkup = part(made, added->markup, added->layers);
  const std::optional<int> keptCount =
      RecordCount<std::int16_t>(keptMarkup, CRedlineManager::kSectionTag);
  if (!keptCount) return std::nullopt;

  ByteWriter file;
  file.Bytes(part(unshown, 0, kept->namedViews));
  const bool viewsAdded = AddNamedViews(file, part(unshown, kept->namedViews, kept->markup),
                                        part(made, added->namedViews, added->markup), ownViews);
  if (!viewsAdded) return std::nullopt;
  // Every object has an identifier of 16 bits, and a reader stops at the first it cannot give.
  if (!AddRecords<std::int16_t>(file, keptMarkup, addedMarkup, CRedlineManager::kSectionTag)) {
    return std::nullopt;
  }
  file.Bytes(part(unshown, kept->layers, kept->trailer));
  const bool linked = AddLinks(file, part(unshown, kept->trailer, kept->end),
                               part(made, added->trailer, added->end), *keptCount);
  if (!linked) return std::nullopt;
  return file.Take();
}

}  // namespace korvo
