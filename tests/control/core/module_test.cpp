/*
 * Tests the control as a DLL: what it registers, when it can be unloaded, and whether it runs in a
 * container other than the test host. ReadClasses looks into HKEY_CLASSES_ROOT, and CanUnload asks
 * the module's own export. The registration test removes the control from the registry and must
 * put it back, since the other tests create the control through that registration.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "control/identifiers.h"
#include "tests/control/core/drawings.h"
#include "tests/support/control_host.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

constexpr char kModule[] = "KORVO50.OCX";

std::string GuidText(REFGUID guid) {
  // The text of a GUID has 38 characters with its braces, and the terminator makes 39.
  wchar_t text[40];
  StringFromGUID2(guid, text, std::size(text));
  return ToNarrow(text);
}

// None when the key does not exist.
std::optional<std::string> ReadClasses(const std::string& key, const char* name = nullptr) {
  HKEY opened = nullptr;
  if (RegOpenKeyA(HKEY_CLASSES_ROOT, key.c_str(), &opened) != ERROR_SUCCESS) return std::nullopt;
  // Stays empty when the key exists without such a string value, so a caller can tell that from a
  // key that is missing.
  char text[1024] = "";
  DWORD size = sizeof text;
  RegGetValueA(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, text, &size);
  RegCloseKey(opened);
  return text;
}

template <typename Function>
Function* Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool CanUnload() {
  // GetModuleHandleA adds no reference, so asking does not itself keep the module loaded. The
  // module must be loaded at this point, or there is no export to call.
  return Export<HRESULT WINAPI()>(GetModuleHandleA(kModule), "DllCanUnloadNow")() == S_OK;
}

TEST(Module, Regsvr32RemovesAndRestoresTheRegistration) {
  const OleSession session;
  const std::string key = "CLSID\\" + GuidText(kKorvoClassId);
  const std::string library = "TypeLib\\" + GuidText(kKorvoLibrary.id) + "\\1.0";
  const std::string safeForScripting = "{7DD95801-9882-11CF-9FA9-00AA006C42C4}";
  const std::string safeForInitializing = "{7DD95802-9882-11CF-9FA9-00AA006C42C4}";
  const std::string page = "KORVO.CConfigure.32";
  // Read first, because unregistering removes this key and the path is needed to register again.
  const std::string path = ReadClasses(key + "\\InprocServer32").value();

  EXPECT_EQ(std::system(("regsvr32 /s /u \"" + path + "\"").c_str()), 0);
  for (const std::string& gone : {key, library, std::string("KORVO50.KorvoCtrl.1"), page}) {
    EXPECT_FALSE(ReadClasses(gone)) << gone;
  }
  EXPECT_FALSE(host::CreateControl());
  // The category is shared with other controls, so it has to remain when this one is removed.
  EXPECT_EQ(ReadClasses("Component Categories\\" + safeForScripting, "409"),
            "Controls that are safely scriptable");

  ASSERT_EQ(std::system(("regsvr32 /s \"" + path + "\"").c_str()), 0);
  EXPECT_TRUE(host::CreateControl());
  EXPECT_EQ(ReadClasses(page + "\\CLSID"), GuidText(kLtscalePageId));
  EXPECT_EQ(ReadClasses(key), "BRIX Korvo Sightbox Ver 1.0");
  EXPECT_EQ(ReadClasses(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(ReadClasses(key + "\\ToolboxBitmap32"), path + ", 6215");
  // The registry holds the flags as decimal text, here 131473.
  EXPECT_EQ(ReadClasses(key + "\\MiscStatus\\1"), std::to_string(0x20191));
  for (const std::string& present : {library, key + "\\Control", key + "\\Insertable",
                                     key + "\\Implemented Categories\\" + safeForScripting,
                                     key + "\\Implemented Categories\\" + safeForInitializing}) {
    EXPECT_TRUE(ReadClasses(present)) << present;
  }
}

TEST(Module, CanBeUnloadedOnceEverythingIsReleased) {
  const TempFolder folder;
  ControlHost host;
  ASSERT_EQ(host.Open(folder.Write("plate.dxf", Plate(kRedIndex).Ascii())), 0);
  // The enumerator is kept past the release of the host, to show that one outstanding object is
  // enough to hold the module.
  ComPtr<IEnumConnectionPoints> points;
  host.As<IConnectionPointContainer>()->EnumConnectionPoints(points.Put());
  char windowClass[64];
  // The class name and the module handle are taken while the window and the module still exist,
  // for the lookup after unloading.
  GetClassNameA(host.Window(), windowClass, sizeof windowClass);
  const HMODULE module = GetModuleHandleA(kModule);

  host.Release();
  EXPECT_FALSE(CanUnload());
  points.Reset();
  EXPECT_TRUE(CanUnload());

  // A delay of 0 unloads at once instead of after the usual wait.
  CoFreeUnusedLibrariesEx(0, 0);
  EXPECT_EQ(GetModuleHandleA(kModule), nullptr);
  WNDCLASSA leftOver;
  // Windows does not remove the classes of a DLL when it is unloaded, so the control must have
  // unregistered its own.
  EXPECT_FALSE(GetClassInfoA(module, windowClass, &leftOver));
}

TEST(Module, ShowsADrawingInTheContainerOfTheActiveTemplateLibrary) {
  const OleSession session;
  const TempFolder folder;
  const HMODULE atl = LoadLibraryA("atl.dll");
  ASSERT_TRUE(Export<BOOL WINAPI()>(atl, "AtlAxWinInit")());
  // A window of this class reads its title as the name of the control to create.
  const HWND window = CreateWindowW(L"AtlAxWin", host::kKorvoProgId, WS_POPUP | WS_VISIBLE, 0, 0,
                                    400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ComPtr<IUnknown> control;
  ASSERT_EQ(Export<HRESULT WINAPI(HWND, IUnknown**)>(atl, "AtlAxGetControl")(window, control.Put()),
            S_OK);

  DispatchClient(Query<IDispatch>(control))
      .Put(L"DrawingName", folder.Write("plate.dxf", Plate(kRedIndex).Ascii()));
  DispatchClient(Query<IDispatch>(control)).Put(L"SaveRedlineOnExit", false);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // The control paints in its own window, a child of the container's.
  const CPicture picture = PictureOf(GetWindow(window, GW_CHILD));
  EXPECT_EQ(picture.At(200, 150), kRed);
  // The tolerance of 400 equals one row of pixels along each of the four sides of 100.
  EXPECT_NEAR(picture.Count(kRed), 100 * 100, 400);

  DestroyWindow(window);
  // The container and this pointer each hold the control, so both must let go before the module
  // can be unloaded.
  control.Reset();
  EXPECT_TRUE(CanUnload());
}

}  // namespace
}  // namespace korvo::test
