#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "control/dialogs/help.h"
#include "drawing/result_codes.h"
#include "platform/dc.h"
#include "platform/win32/windows.h"
#include "redline/redline_prompts.h"

// The ways into Korvo's dialogs. Each runs modally, so the host's code runs meanwhile: the caller
// keeps the control, and with it the document, alive. A dialog whose drawing is closed under it
// goes on working with that drawing and leaves the next one alone.
namespace korvo {

class CDrawingDoc;

// kSuccess after OK; kErrorCancelled after Cancel and without a drawing.
ResultCode ShowLayersDialog(HWND parent, CDrawingDoc& document, const HelpSetting& help);
ResultCode ShowBlocksDialog(HWND parent, CDrawingDoc& document);
// The same for the active viewport, or kErrorBadViewport when that has no view point.
ResultCode ShowViewPointDialog(HWND parent, CDrawingDoc& document, const HelpSetting& help);

// kErrorGeneral without a drawing.
ResultCode ShowDrawingInfo(HWND parent, CDrawingDoc& document);

// The rectangle that the user dragged for a new named view, in pixels with y upwards.
struct PickedWindow {
  Point corner;
  Point oppositeCorner;
  std::string viewName;
};

enum class NamedViewEnd { kClosed = 0, kPickWindow = 12, kRestored = 13 };

struct NamedViewResult {
  NamedViewEnd end = NamedViewEnd::kClosed;
  std::string pendingName{};  // after kPickWindow: to be handed back with the rectangle
};

// For the active viewport. With a picked window it opens at the New View dialog.
NamedViewResult ShowNamedViewDialog(HWND parent, CDrawingDoc& document,
                                    const std::optional<PickedWindow>& picked = std::nullopt);

// Zooms by the factor that the user gives, until `zoom` takes one; false when the user cancels.
bool ShowZoomScaleDialog(HWND parent, const std::function<ResultCode(double factor)>& zoom);

// These give none when the user cancels.
std::optional<RedlineNote> ShowRedlineTextDialog(HWND parent, const RedlineNote& initial);
std::optional<RedlineLink> ShowHyperLinkDialog(HWND parent);
// Windows' own, over the owner, which may be a child window.
std::optional<ColorRef> ShowColorDialog(HWND owner, ColorRef initial);
// The full path of a file. The filter reads "text|pattern|text|pattern||".
std::optional<std::string> ShowOpenDialog(HWND parent, std::string_view filter);

void ShowAboutDialog(HWND parent);

}  // namespace korvo
