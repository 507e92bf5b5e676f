#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/viewer_settings.h"
#include "platform/byte_cursor.h"

// The bytes of a redline file, as docs/redline-file.md lays them out.
namespace korvo {

class CDrawingState;
class CRedlineManager;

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

// Restores one part after another, up to the first that is damaged or does not fit the drawing.
// True when there was none.
bool DecodeRedlineFile(ByteSpan bytes, std::string_view drawingName,
                       const RedlineContents& contents);

}  // namespace korvo
