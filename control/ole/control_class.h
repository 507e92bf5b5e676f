#pragma once

#include "control/ole/module.h"

namespace korvo {

// What a COM class is called by programs, by scripts and by people.
struct ClassNames {
  CLSID classId;
  const wchar_t* progId;
  UINT userTypeNameId;  // a string resource
};

// How a kind of control identifies itself, to the registry and to its container.
struct ControlClass {
  ClassNames names;
  UINT toolboxBitmapId;  // a bitmap resource
  DWORD miscStatus;      // OLEMISC_ flags
  TypeLibraryId library;
  IID dispatchId;
  IID eventsId;
  SIZE initialSize;  // pixels
};

// CLSID_CColorPropPage, the colour page that development environments install.
inline constexpr CLSID kStockColorPage = {
    0x0BE35201, 0x8F91, 0x11CE, {0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};

// The verbs that every control offers in its container's menu.
enum Verb : LONG { kVerbEdit = OLEIVERB_PRIMARY, kVerbProperties };

}  // namespace korvo
