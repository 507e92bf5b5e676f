/*
 * Offers the engine's functions for layers, styles, blocks, entities and limits to scripts, with a
 * result code as the answer and all other data handed back through outputs. DrawingMethods ties
 * each function to its dispatch ID and name. Entries built with DrawingMethod run only while a
 * drawing is open and receive the control, the drawing or its state, as their first parameter
 * asks. Where a query can fail, its result is checked before an output is set, so a failure leaves
 * the caller's variables alone.
 */
#include <algorithm>
#include <utility>

#include "control/methods/methods.h"
#include "document/preview_file.h"
#include "drawing/queries.h"

namespace korvo::methods {
namespace {

// What GetBlockName says of a block.
enum BlockKind : ResultCode { kDeleted = -1, kNamed = 0, kAnonymous = 1, kExternal = 2 };

// A count beyond 16 bits must not read as a failure; no index reaches further anyway.
template <auto table>
ResultCode CountOf(const CDrawingState& state) {
  // The comparison is made in int, before the cast narrows the count; the other way round, a large
  // count could already have wrapped to a negative number.
  return static_cast<ResultCode>(std::min<int>((state.*table).Count(), kLargestResult));
}

ResultCode GetLayerInfo(const CDrawingState& state, short index, Out<std::string> name,
                        Out<long> color, Out<short> linetype, Out<short> frozen) {
  const Result<LayerInfo> layer = korvo::GetLayerInfo(state, index);
  if (!layer.Ok()) return layer.code;
  name.Set(layer.value.name);
  color.Set(layer.value.color);
  linetype.Set(layer.value.linetype);
  frozen.Set(layer.value.frozen);
  return kSuccess;
}

ResultCode SetLayerInfo(CDrawingState& state, short index, long color, short linetype,
                        short flags) {
  // Only the low eight bits of the flags are passed on: 257 arrives as 1.
  return korvo::SetLayerInfo(state, index, static_cast<ColorIndex>(color), linetype,
                             static_cast<std::uint8_t>(flags));
}

ResultCode GetLineTypeInfo(const CDrawingState& state, short index, Out<std::string> name) {
  const Result<std::string> linetype = korvo::GetLineTypeInfo(state, index);
  // The code is returned either way, but on failure the name is left as the caller had it.
  if (linetype.Ok()) name.Set(linetype.value);
  return linetype.code;
}

ResultCode GetStyleInfo(const CDrawingState& state, short index, Out<std::string> name,
                        Out<std::string> fontFile) {
  const Result<StyleInfo> style = korvo::GetStyleInfo(state, index);
  if (!style.Ok()) return style.code;
  name.Set(style.value.name);
  fontFile.Set(style.value.fontFile);
  return kSuccess;
}

// The deleted flag is tested first and so wins over the external one: flags of 132, which is 128 +
// 4, give kDeleted. The name matters only when neither flag is set.
BlockKind KindOf(const CBlockDef& block) {
  constexpr std::uint8_t kExternalFlag = 4;
  constexpr std::uint8_t kDeletedFlag = 128;
  if ((block.flags & kDeletedFlag) != 0) return kDeleted;
  if ((block.flags & kExternalFlag) != 0) return kExternal;
  return block.name.starts_with("*U") || block.name.starts_with("*u") ? kAnonymous : kNamed;
}

ResultCode GetBlockName(const CDrawingState& state, short index, Out<std::string> name) {
  const CBlockDef* const block = state.blocks.Find(index);
  if (block == nullptr) return kErrorGeneral;
  // Settled before the output is set, since that may run a script that alters the blocks; the
  // block is not looked at again afterwards.
  const BlockKind kind = KindOf(*block);
  name.Set(kind == kDeleted ? "DELETED" : block->name);
  return kind;
}

// Answers whether it was shown before.
ResultCode ShowBlock(CDrawingState& state, short index, bool show) {
  CBlockDef* const block = state.blocks.Find(index);
  // The old visibility turns into the answer, so hiding a visible block gives 1 and hiding it
  // again gives 0. No repaint is asked for.
  return block != nullptr ? std::exchange(block->visible, show) : kErrorGeneral;
}

ResultCode GetEntityAttributes(const CDrawing& drawing, short index, Out<short> layer,
                               Out<short> linetype, Out<long> color, Out<double> thickness,
                               Out<double> elevation) {
  // All five values are fetched in one go before the first output is set, so a script run by an
  // output cannot mix old attributes with new ones.
  const Result<EntityAttributes> entity = drawing.GetEntityAttributes(index);
  if (!entity.Ok()) return entity.code;
  layer.Set(entity.value.layer);
  linetype.Set(entity.value.linetype);
  color.Set(entity.value.color);
  thickness.Set(entity.value.thickness);
  elevation.Set(entity.value.elevation);
  return kSuccess;
}

// Passes all five attributes together, so a caller who wants to change one should first read the
// others with GetEntityAttributes. The braces fill the structure by position, which ties them to
// the order of its fields.
ResultCode SetEntityAttributes(CDrawing& drawing, short index, short layer, short linetype,
                               long color, double thickness, double elevation) {
  return drawing.SetEntityAttributes(
      index, {layer, linetype, static_cast<ColorIndex>(color), thickness, elevation});
}

// Answers the previous mode.
ResultCode SetFillMode(CDrawingState& state, short mode) {
  if (mode != 0 && mode != 1) return kErrorGeneral;
  return static_cast<ResultCode>(state.SetFillMode(mode));
}

ResultCode GetLimits(const CDrawingState& state, Out<double> minX, Out<double> minY,
                     Out<double> maxX, Out<double> maxY) {
  return SetOutputs(state.limits, minX, minY, maxX, maxY);
}

// The corners are stored as given, without sorting, so the caller has to pass the minimum first.
ResultCode SetLimits(CDrawingState& state, double minX, double minY, double maxX, double maxY) {
  state.limits = {{minX, minY}, {maxX, maxY}};
  return kSuccess;
}

ResultCode GetDrawingVersion(CKorvoCtrl& control, Out<std::string> text) {
  const Result<std::string> version = control.Document().GetDrawingVersion();
  if (version.Ok()) text.Set(version.value);
  return version.code;
}

// Registered with Method, not DrawingMethod, so it answers without a drawing too.
ResultCode GoodTimes(CKorvoCtrl& control, Out<double> readTime, Out<double> drawTime) {
  readTime.Set(control.Document().ReadTime());
  drawTime.Set(control.Document().DrawTime());
  return kSuccess;
}

// Works from the two file names alone and leaves the control and its open drawing out of it; the
// unnamed parameter is there to fit the form Method calls.
ResultCode MakePreviewBmp(CKorvoCtrl&, const std::string& drawingName, const std::string& bmpFile) {
  return korvo::MakePreviewBmp(drawingName, bmpFile) ? kSuccess : kErrorGeneral;
}

}  // namespace

// Clients may call by number, so an ID has to stay with its method, and a new one must be free in
// the other method lists and the property list as well. ReDraw goes through Method because it has
// to run when no drawing is open yet, to read the one that is waiting.
std::vector<DispatchEntry> DrawingMethods() {
  return {
      DrawingMethod(22, L"GetLayerCount", CountOf<&CDrawingState::layers>),
      DrawingMethod(23, L"GetLayerInfo", GetLayerInfo),
      DrawingMethod(24, L"GetLineTypeInfo", GetLineTypeInfo),
      DrawingMethod(25, L"GetStyleCount", CountOf<&CDrawingState::textStyles>),
      DrawingMethod(26, L"GetStyleInfo", GetStyleInfo),
      Method(31, L"ReDraw", &CKorvoCtrl::ReDraw),
      DrawingMethod(33, L"SetFillMode", SetFillMode),
      DrawingMethod(34, L"SetLayerInfo", SetLayerInfo),
      DrawingMethod(62, L"GetBlockCount", CountOf<&CDrawingState::blocks>),
      DrawingMethod(63, L"GetBlockName", GetBlockName),
      DrawingMethod(68, L"GetLTypeCount", CountOf<&CDrawingState::linetypes>),
      DrawingMethod(78, L"GetEntityAttributes", GetEntityAttributes),
      DrawingMethod(79, L"SetEntityAttributes", SetEntityAttributes),
      DrawingMethod(80, L"GetLimits", GetLimits),
      DrawingMethod(81, L"SetLimits", SetLimits),
      DrawingMethod(83, L"GetDrawingVersion", GetDrawingVersion),
      Method(88, L"GoodTimes", GoodTimes),
      Method(92, L"MakePreviewBmp", MakePreviewBmp),
      DrawingMethod(96, L"ShowBlock", ShowBlock),
  };
}

}  // namespace korvo::methods
