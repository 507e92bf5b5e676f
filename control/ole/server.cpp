/*
 * Connects COM's requests to the module with its list of factories. GetClassObject finds the
 * factory for a CLSID and wraps it in a CClassFactory, whose CreateInstance goes back to that
 * COleObjectFactory to make the object. Registration handles the type library first and then the
 * classes in list order, stopping at the first failure. ModuleLock's count decides whether the
 * module may be unloaded.
 */
#include "control/ole/server.h"

#include "control/ole/control_window.h"
#include "control/ole/guard.h"
#include "control/ole/registry.h"
#include "control/ole/session_watch.h"

namespace korvo {
namespace {

constexpr SYSKIND kSystemKind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;

class CClassFactory final : public ComObject<IClassFactory> {
 public:
  explicit CClassFactory(const COleObjectFactory& factory) : factory_(factory) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override {
    return Guarded(this, [&] { return factory_.CreateInstance(outer, id, result); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    lock ? ModuleLock::Acquire() : ModuleLock::Release();
    return S_OK;
  }

 private:
  ModuleLock lock_;
  // Refers to an element of the module's factories_, so that vector must neither change nor go
  // while a class factory lives.
  const COleObjectFactory& factory_;
};

// The category manager is a COM object, and an installer need not have started COM.
class ScopedApartment {
 public:
  // S_FALSE, for a thread that had already started COM, is a success too and needs its own
  // CoUninitialize. A thread in another apartment model gets a failure, which must not be
  // balanced.
  ScopedApartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
  ~ScopedApartment() {
    if (entered_) CoUninitialize();
  }
  ScopedApartment(const ScopedApartment&) = delete;
  ScopedApartment& operator=(const ScopedApartment&) = delete;

 private:
  bool entered_;
};

}  // namespace

HRESULT COleObjectFactory::CreateInstance(IUnknown* outer, REFIID id, void** result) const {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  // Only a control can be aggregated, and COM's rules make the outer object ask for IUnknown
  // first.
  if (outer != nullptr && (control_ == nullptr || id != IID_IUnknown)) return CLASS_E_NOAGGREGATION;
  // The temporary pointer drops its reference after the query, so the caller's reference is the
  // one that remains on success.
  return create_(outer)->QueryInterface(id, result);
}

bool COleObjectFactory::UpdateRegistry(bool registering) const {
  if (!registering) return UnregisterOleClass(names_);
  return control_ ? RegisterControlClass(*control_) : RegisterServerClass(names_);
}

HRESULT COleControlModule::RegisterServer() const {
  // Declared first so that it is destroyed last: `types` must be released before COM is shut down.
  const ScopedApartment apartment;
  std::wstring path = ModulePath();
  ComPtr<ITypeLib> types;
  if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, types.Put())) ||
      FAILED(RegisterTypeLib(types.Get(), path.data(), nullptr))) {
    return SELFREG_E_TYPELIB;
  }
  return UpdateRegistryAll(true);
}

HRESULT COleControlModule::UnregisterServer() const {
  const auto [id, major, minor] = library_;
  if (FAILED(UnRegisterTypeLib(id, major, minor, LOCALE_NEUTRAL, kSystemKind))) {
    // Removing what is not there is no failure.
    ComPtr<ITypeLib> remaining;
    // The library still loads from the registry, so the removal really failed.
    if (SUCCEEDED(LoadRegTypeLib(id, major, minor, LOCALE_NEUTRAL, remaining.Put()))) {
      return SELFREG_E_TYPELIB;
    }
  }
  return UpdateRegistryAll(false);
}

HRESULT COleControlModule::UpdateRegistryAll(bool registering) const {
  for (const COleObjectFactory& factory : factories_) {
    if (!factory.UpdateRegistry(registering)) return SELFREG_E_CLASS;
  }
  return S_OK;
}

HRESULT COleControlModule::GetClassObject(REFCLSID classId, REFIID id, void** result) const {
  for (const COleObjectFactory& factory : factories_) {
    if (factory.ClassId() == classId) {
      return MakeComObject<CClassFactory>(factory)->QueryInterface(id, result);
    }
  }
  return Refuse(result, CLASS_E_CLASSNOTAVAILABLE);
}

HRESULT COleControlModule::CanUnloadNow() {
  return ModuleLock::IsHeld() ? S_FALSE : S_OK;
}

void COleControlModule::OnUnload() {
  // Windows refuses to unregister a class that still has windows, so these must have been
  // destroyed by now.
  CControlWindow::UnregisterWindowClass();
  CSessionWatch::UnregisterWindowClass();
}

}  // namespace korvo
