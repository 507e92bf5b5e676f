#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "platform/win32/windows.h"

namespace korvo::test {

// For the length of a scope, the loaded control calls `standIn` for a function of the system: one
// that would leave the process, or that cannot be made to fail.
class ImportHook {
 public:
  template <typename Function>
  ImportHook(std::string_view name, Function* standIn) : slot_(FindSlot(name)) {
    EXPECT_NE(slot_, nullptr) << "the control does not import " << name;
    original_ = Exchange(reinterpret_cast<ULONG_PTR>(standIn));
  }
  ~ImportHook() { Exchange(original_); }
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;

 private:
  template <typename Target>
  static Target* InControl(ULONG_PTR offset) {
    return reinterpret_cast<Target*>(reinterpret_cast<BYTE*>(GetModuleHandleA("KORVO50.OCX")) +
                                     offset);
  }

  static ULONG_PTR* FindSlot(std::string_view name) {
    const auto* const headers =
        InControl<IMAGE_NT_HEADERS>(InControl<IMAGE_DOS_HEADER>(0)->e_lfanew);
    const DWORD imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = InControl<IMAGE_IMPORT_DESCRIPTOR>(imports); library->Name != 0;
         ++library) {
      auto* slot = InControl<ULONG_PTR>(library->FirstThunk);
      for (auto* entry = InControl<ULONG_PTR>(library->OriginalFirstThunk); *entry != 0;
           ++entry, ++slot) {
        if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
            name == InControl<char>(*entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)))
          return slot;
      }
    }
    return nullptr;
  }

  ULONG_PTR Exchange(ULONG_PTR function) const {
    DWORD protection = 0;
    if (slot_ == nullptr || !VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection))
      return 0;
    return std::exchange(*slot_, function);
  }

  ULONG_PTR* slot_;
  ULONG_PTR original_ = 0;
};

}  // namespace korvo::test
