#include "document/redline_format.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/drawing_state.h"
#include "drawing/views/zoom.h"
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

constexpr std::size_t kSettingsSize = 16;
constexpr std::size_t kTileRecordSize = 130;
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

// Whether a view maps the world onto the screen and back: every number finite, a window with a
// width and a height, and in perspective a lens. Any other view is neither stored nor restored; a
// stored one is passed over, for it is no reason to give up the markup behind it.
bool IsSound(const View& view) {
  const double numbers[] = {view.height, view.aspect,    view.center.x,     view.center.y,
                            view.lens,   view.frontClip, view.backClip,     view.twist,
                            view.pan.x,  view.pan.y,     1.0 / view.height, 1.0 / view.Width()};
  const bool finite = view.direction.IsFinite() && view.target.IsFinite() &&
                      std::all_of(std::begin(numbers), std::end(numbers),
                                  [](double number) { return std::isfinite(number); });
  return finite && view.height > 0.0 && view.aspect > 0.0 &&
         (!view.perspective || view.lens != 0.0);
}

// A named view's width stands for its aspect.
bool IsSound(const CNamedView& named) {
  View shown = named.view;
  shown.aspect = named.width / named.view.height;
  return IsSound(shown);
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
  if (count != state.tiles.Count()) return SkipRecords(file, count, kTileRecordSize);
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
    if (!IsSound(named)) continue;
    records.U16(static_cast<std::uint16_t>(named.name.size())).Text(named.name);
    records.Double(named.view.height).Double(named.width);
    WriteAim(records, named.view);
    records.U8(named.paperSpace);
    ++count;
  }
  file.Text(kNamedViewsTag).U16(count).Bytes(records.View());
}

bool ReadNamedViews(ByteCursor& file, CDrawingState& state) {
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
    if (IsSound(named)) state.namedViews.push_back(named);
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
  ByteCursor file(bytes);
  if (!ReadSignatures(file)) return std::nullopt;
  file.Skip(drawingName.size() + kSettingsSize);
  if (!SkipSection(file, kViewportsTag, kTileRecordSize)) return std::nullopt;

  // Only reading these two sections shows where they end.
  CDrawingState scratch;
  const std::size_t viewsStart = file.Position();
  if (!ReadNamedViews(file, scratch)) return std::nullopt;
  const std::size_t markupStart = file.Position();
  CRedlineManager markup(scratch);
  if (!markup.Read(file)) return std::nullopt;
  const std::size_t markupEnd = file.Position();
  if (!SkipSection(file, kLayersTag, kLayerRecordSize)) return std::nullopt;
  // Files may end before the trailer, but not inside it.
  if (!file.AtEnd() && !markup.ReadLinks(file, 0)) return std::nullopt;

  const auto records = [bytes](std::string_view tag, std::size_t start, std::size_t end) {
    const std::size_t behindCount = start + tag.size() + sizeof(std::uint16_t);
    return std::string(AsText(bytes).substr(behindCount, end - behindCount));
  };
  return RedlineWork{records(kNamedViewsTag, viewsStart, markupStart),
                     records(CRedlineManager::kSectionTag, markupStart, markupEnd)};
}

}  // namespace korvo
