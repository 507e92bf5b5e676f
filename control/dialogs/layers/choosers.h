#pragma once

#include <optional>
#include <string>

#include "control/dialogs/help.h"
#include "drawing/drawing_state.h"

// The dialogs in which the Layers dialog lets the user choose. Both give none after Cancel.
namespace korvo {

// A colour number from 0 to 255.
std::optional<ColorIndex> ShowColorPaletteDialog(HWND parent, const std::string& caption,
                                                 const CDialogHelp& help);

// kNoIndex when the user has typed a name that no line type has.
std::optional<TableIndex> ShowLinetypesDialog(HWND parent, const std::string& caption,
                                              const CLineTypeTable& linetypes,
                                              const CDialogHelp& help);

}  // namespace korvo
