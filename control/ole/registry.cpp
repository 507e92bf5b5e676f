/*
 * Writes and removes the entries under HKEY_CLASSES_ROOT that describe one class to COM. The
 * registering functions build a flat list of values under the CLSID and ProgID keys, and Write
 * stores them in order until one fails. A control gets the plain server entries first, then its
 * categories and its extra entries. Nothing is rolled back, so a failed registration leaves behind
 * what was written before it.
 */
#include "control/ole/registry.h"

#include <comcat.h>
#include <objsafe.h>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace korvo {
namespace {

struct RegistryValue {
  std::wstring key;
  std::wstring text{};
  const wchar_t* name = nullptr;  // null: the key's default value
};

std::wstring GuidText(REFGUID guid) {
  // The narrow literal's sizeof counts its 38 characters and the terminator, giving the 39 wide
  // characters that StringFromGUID2 needs.
  std::array<wchar_t, sizeof "{00000000-0000-0000-0000-000000000000}"> text{};
  StringFromGUID2(guid, text.data(), text.size());
  return text.data();
}

std::wstring ClassKey(REFCLSID classId) {
  return L"CLSID\\" + GuidText(classId);
}

bool Write(std::initializer_list<RegistryValue> values) {
  return std::all_of(values.begin(), values.end(), [](const RegistryValue& value) {
    // RegSetKeyValueW counts bytes and wants the terminator included: "Apartment" gives (9 + 1) *
    // 2 = 20. An empty text still writes its terminator, which creates a key such as Insertable
    // that counts by its presence alone.
    const auto size = static_cast<DWORD>((value.text.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CLASSES_ROOT, value.key.c_str(), value.name, REG_SZ,
                           value.text.c_str(), size) == ERROR_SUCCESS;
  });
}

bool RemoveKey(const std::wstring& key) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is already gone counts as removed, so unregistering twice succeeds.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// A control works without its categories, so a failure here is not reported.
void JoinCategory(REFCLSID classId, CATID category, const wchar_t* description) {
  constexpr LCID kEnglish = 0x409;
  ComPtr<ICatRegister> manager;
  if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                              IID_ICatRegister, manager.PutVoid()))) {
    return;
  }
  CATEGORYINFO info{category, kEnglish, {}};
  // Cuts a description that is too long for the fixed array and still terminates it.
  lstrcpynW(info.szDescription, description, std::size(info.szDescription));
  if (SUCCEEDED(manager->RegisterCategories(1, &info))) {
    manager->RegisterClassImplCategories(classId, 1, &category);
  }
}

// The verb's name, its menu flags and OLEVERBATTRIB_ONCONTAINERMENU.
RegistryValue VerbValue(const std::wstring& classKey, Verb verb, const std::wstring& name) {
  return {classKey + L"\\Verb\\" + std::to_wstring(verb), name + L",0,2"};
}

}  // namespace

bool RegisterServerClass(const ClassNames& names) {
  const std::wstring key = ClassKey(names.classId);
  const std::wstring progId = names.progId;
  return Write({
      {key, LoadText(names.userTypeNameId)},
      {key + L"\\InprocServer32", ModulePath()},
      {key + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
      {key + L"\\ProgID", progId},
      {progId, LoadText(names.userTypeNameId)},
      {progId + L"\\CLSID", GuidText(names.classId)},
  });
}

bool RegisterControlClass(const ControlClass& control) {
  if (!RegisterServerClass(control.names)) return false;
  REFCLSID classId = control.names.classId;
  JoinCategory(classId, CATID_SafeForScripting, L"Controls that are safely scriptable");
  JoinCategory(classId, CATID_SafeForInitializing,
               L"Controls safely initializable from persistent data");

  const std::wstring key = ClassKey(classId);
  const std::wstring progId = control.names.progId;
  const auto [library, major, minor] = control.library;
  // The subkey 1 of MiscStatus holds the flags for DVASPECT_CONTENT, whose value is 1; the 0 in
  // MiscStatus itself serves the other aspects.
  return Write({
      {progId + L"\\Insertable"},
      {key + L"\\Insertable"},
      {key + L"\\Control"},
      {key + L"\\ToolboxBitmap32", ModulePath() + L", " + std::to_wstring(control.toolboxBitmapId)},
      {key + L"\\MiscStatus", L"0"},
      {key + L"\\MiscStatus\\1", std::to_wstring(control.miscStatus)},
      {key + L"\\TypeLib", GuidText(library)},
      {key + L"\\Version", std::to_wstring(major) + L"." + std::to_wstring(minor)},
      VerbValue(key, kVerbEdit, L"&Edit"),
      VerbValue(key, kVerbProperties, L"&Properties..."),
  });
}

// Deletes both trees with their subkeys, so a control's extra entries need no list here. If the
// CLSID tree cannot be removed, the ProgID tree is left alone.
bool UnregisterOleClass(const ClassNames& names) {
  return RemoveKey(ClassKey(names.classId)) && RemoveKey(names.progId);
}

}  // namespace korvo
