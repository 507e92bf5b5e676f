#pragma once

#include "control/ole/control.h"
#include "control/ole/guard.h"
#include "platform/win32/com/com_object.h"

namespace korvo {

// Some of a control's interfaces. They share the control's identity and its lifetime.
template <typename... Interfaces>
class Facet : public Interfaces... {
 public:
  explicit Facet(COleControl& control) : control_(control) {}
  Facet(const Facet&) = delete;
  Facet& operator=(const Facet&) = delete;

  STDMETHODIMP QueryInterface(REFIID id, void** result) override {
    return control_.Identity()->QueryInterface(id, result);
  }
  STDMETHODIMP_(ULONG) AddRef() final { return control_.Identity()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() final { return control_.Identity()->Release(); }

  IUnknown* FindInterface(REFIID id) { return InterfaceOf<Interfaces...>(this, id); }

 protected:
  ~Facet() = default;

  // Wraps each method that can throw, compute or call the host.
  template <typename Body>
  HRESULT Guarded(Body&& body) const {
    return korvo::Guarded(control_.Identity(), body);
  }

  COleControl& control_;
};

}  // namespace korvo
