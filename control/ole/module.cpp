#include "control/ole/module.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace korvo {
namespace {

std::atomic<long> lockCount = 0;

}  // namespace

HINSTANCE ModuleHandle() {
  // The module that holds this function's code, whether the control or a program linked with it.
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ModuleHandle), &module);
  return module;
}

std::wstring ModulePath() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(ModuleHandle(), path.data(), kLongestPath));
  return path;
}

std::wstring LoadText(UINT id) {
  // Asked for no characters, LoadString points at the resource itself.
  const wchar_t* text = L"";
  const int length = LoadStringW(ModuleHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

LPOLESTR AllocateTaskText(std::wstring_view text) {
  const auto copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (copy == nullptr) throw std::bad_alloc();
  *std::copy(text.begin(), text.end(), copy) = L'\0';
  return copy;
}

void ModuleLock::Acquire() {
  ++lockCount;
}

void ModuleLock::Release() {
  --lockCount;
}

bool ModuleLock::IsHeld() {
  return lockCount > 0;
}

HRESULT LoadTypeInfo(const TypeLibraryId& library, LCID locale, REFGUID type, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  ComPtr<ITypeLib> types;
  const HRESULT status =
      LoadRegTypeLib(library.id, library.major, library.minor, locale, types.Put());
  return FAILED(status) ? Refuse(info, status) : types->GetTypeInfoOfGuid(type, info);
}

}  // namespace korvo
