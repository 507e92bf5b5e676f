#pragma once

// The commands of the pop-up menu and its accelerators, by their identifiers in res/resource.h.
namespace korvo {

class CKorvoCtrl;

// Never for an identifier that no command has.
bool IsCommandEnabled(CKorvoCtrl& control, int id);

// Nothing happens unless the command is enabled.
void RunCommand(CKorvoCtrl& control, int id);

}  // namespace korvo
