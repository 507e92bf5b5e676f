#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/viewer_settings.h"
#include "platform/byte_cursor.h"

// The bytes of a redline file, as docs/redline-file.md lays them out.
namespace korvo {

class CDrawingState;
class CRedlineManager;

// Fixed sizes of the layout, in bytes: the settings behind the drawing's name, and the record of a
// tile's view.
inline constexpr std::size_t kRedlineSettingsSize = 16;
inline constexpr std::size_t kRedlineTileRecordSize = 130;

// What a redline file is made from and restored into.
struct RedlineContents {
  ViewerSettings& settings;
  CBackColorSource& backColor;
  CDrawingState& state;
  CRedlineManager& markup;
};

// `drawingName` is a file name without its folder.
std::vector<std::uint8_t> EncodeRedlineFile(std::string_view drawingName,
                                            const RedlineContents& contents);

// Restores everything before the layers, up to the first part that is damaged or does not fit the
// drawing. Gives the rest of the file, or none when there was such a part.
std::optional<ByteSpan> DecodeUpToLayers(ByteSpan bytes, std::string_view drawingName,
                                         const RedlineContents& contents);

enum class LayerOutcome { kUnfit, kUnchanged, kChanged };

// Restores all of the layers or none.
LayerOutcome DecodeLayers(ByteSpan rest, CDrawingState& state);

// What a user has made, as the records of a file. The rest only says how the drawing was last
// shown.
struct RedlineWork {
  std::string namedViews{};
  std::string markup{};
};

// None for a damaged file. The file need not fit the drawing.
std::optional<RedlineWork> WorkIn(ByteSpan bytes, std::string_view drawingName);

// A file that was not shown with the drawing, with what has been made since added to it: the
// markup of `made` follows its markup, and the named views of `made` that are neither among
// `ownViews`, those that the drawing came with, nor stored already follow its named views.
// Everything else stays as it was. None when either file is damaged, or when the two together hold
// more named views, objects or targets than the file can count.
std::optional<std::vector<std::uint8_t>> AddToUnshown(ByteSpan unshown, ByteSpan made,
                                                      std::string_view drawingName,
                                                      std::span<const std::string> ownViews);

}  // namespace korvo
