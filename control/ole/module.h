#pragma once

#include <string>
#include <string_view>

#include "platform/win32/com/com_ptr.h"

// The module that this code is linked into.
namespace korvo {

// Where the resources are.
HINSTANCE ModuleHandle();
std::wstring ModulePath();

// A string resource; empty when there is none.
std::wstring LoadText(UINT id);

// A copy that the receiver frees with CoTaskMemFree.
LPOLESTR AllocateTaskText(std::wstring_view text);

// Keeps the module loaded. Every object that a host can hold has one.
class ModuleLock {
 public:
  ModuleLock() { Acquire(); }
  ~ModuleLock() { Release(); }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;

  static void Acquire();
  static void Release();
  static bool IsHeld();
};

struct TypeLibraryId {
  GUID id;
  WORD major;
  WORD minor;
};

// The description of a class or an interface in a registered type library.
HRESULT LoadTypeInfo(const TypeLibraryId& library, LCID locale, REFGUID type, ITypeInfo** info);

}  // namespace korvo
