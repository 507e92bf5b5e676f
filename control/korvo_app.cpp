// The module: the classes that it serves and the entry points that Windows and COM call.

#include "control/korvo_ctrl.h"
#include "control/ole/guard.h"
#include "control/ole/server.h"
#include "control/pages/color_page.h"
#include "control/pages/pages.h"
#include "res/resource.h"

namespace korvo {
namespace {

// Runs once, while the single CKorvoApp is constructed.
std::vector<COleObjectFactory> Factories() {
  return {
      COleObjectFactory::ForControl<CKorvoCtrl>(),
      COleObjectFactory::ForPropertyPage<CGeneralPage>(
          {kGeneralPageId, L"KORVO.GeneralPage.32", IDS_GENERAL_PAGE}),
      COleObjectFactory::ForPropertyPage<CMyPropertyPage2>(
          {kConfigurePageId, L"KORVO.CMyPropertyPage2.32", IDS_CONFIGURE_PAGE}),
      COleObjectFactory::ForPropertyPage<CConfigure>(
          {kLtscalePageId, L"KORVO.CConfigure.32", IDS_LTSCALE_PAGE}),
      COleObjectFactory::ForPropertyPage<CColorPage>(
          {kColorPageId, L"KORVO.ColorPage.32", IDS_COLOR_PAGE}),
  };
}

class CKorvoApp final : public COleControlModule {
 public:
  static const CKorvoApp& Instance() {
    // Built at the first call that needs it, not while the DLL is loading, and only once even if
    // several threads call together. Should construction throw, the next call tries again.
    static const CKorvoApp kInstance;
    return kInstance;
  }

 private:
  CKorvoApp() : COleControlModule(kKorvoLibrary, Factories()) {}
};

}  // namespace
}  // namespace korvo

using korvo::CKorvoApp;
using korvo::Guarded;

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding) {
  // The pointer is null when the module is unloaded and not null when the whole process ends. By
  // then the other threads are gone, perhaps with locks held, so cleaning up is skipped.
  if (reason == DLL_PROCESS_DETACH && processIsEnding == nullptr) CKorvoApp::OnUnload();
  return TRUE;
}

STDAPI DllRegisterServer() {
  // Instance() is called inside the lambda, so an exception from building the factories is also
  // raised within Guarded.
  return Guarded(nullptr, [] { return CKorvoApp::Instance().RegisterServer(); });
}

STDAPI DllUnregisterServer() {
  return Guarded(nullptr, [] { return CKorvoApp::Instance().UnregisterServer(); });
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result) {
  return Guarded(nullptr,
                 [&] { return CKorvoApp::Instance().GetClassObject(classId, id, result); });
}

STDAPI DllCanUnloadNow() {
  // A static call, so the question does not itself build the module object.
  return CKorvoApp::CanUnloadNow();
}
