#pragma once

#include <vector>

#include "control/ole/control_class.h"
#include "platform/win32/com/com_object.h"

namespace korvo {

// A class that the module serves: how to make one and how to tell the registry.
class COleObjectFactory {
 public:
  // `Control` derives from COleControl and has the constant `kClass`. It is registered as safe for
  // scripting and for initialisation from a page.
  template <typename Control>
  static COleObjectFactory ForControl() {
    const auto create = [](IUnknown* outer) { return (new Control)->Start(outer); };
    return COleObjectFactory(Control::kClass.names, &Control::kClass, create);
  }

  // `Page` derives from COlePropertyPage.
  template <typename Page>
  static COleObjectFactory ForPropertyPage(const ClassNames& names) {
    const auto create = [](IUnknown*) { return Query<IUnknown>(MakeComObject<Page>()); };
    return COleObjectFactory(names, nullptr, create);
  }

  REFCLSID ClassId() const { return names_.classId; }
  HRESULT CreateInstance(IUnknown* outer, REFIID id, void** result) const;
  bool UpdateRegistry(bool registering) const;

 private:
  using Creator = ComPtr<IUnknown> (*)(IUnknown* outer);

  COleObjectFactory(const ClassNames& names, const ControlClass* control, Creator create)
      : names_(names), control_(control), create_(create) {}

  ClassNames names_;
  const ControlClass* control_;  // null for a property page
  Creator create_;
};

// What stands behind the four exports of an in-process server.
class COleControlModule {
 public:
  // The type library is the module's first TYPELIB resource.
  COleControlModule(const TypeLibraryId& library, std::vector<COleObjectFactory> factories)
      : library_(library), factories_(std::move(factories)) {}

  HRESULT RegisterServer() const;
  HRESULT UnregisterServer() const;
  HRESULT GetClassObject(REFCLSID classId, REFIID id, void** result) const;
  static HRESULT CanUnloadNow();

  // Gives back what Windows would keep after the module has gone.
  static void OnUnload();

 private:
  HRESULT UpdateRegistryAll(bool registering) const;

  TypeLibraryId library_;
  std::vector<COleObjectFactory> factories_;
};

}  // namespace korvo
