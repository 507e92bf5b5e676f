/*
 * Declares the facet through which scripts and containers call a control by name or number and
 * learn its types.
 */
#pragma once

#include "control/ole/facet.h"

namespace korvo {

// Properties and methods by the control's dispatch map, and the type information about them.
class CAutomation final : public Facet<IDispatch, IProvideClassInfo2> {
 public:
  using Facet::Facet;

  IUnknown* FindInterface(REFIID id);

  // IDispatch
  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  // Index 0 is the only one, in keeping with a count of 1.
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override;
  // `kind` may combine flags; one that asks for a write takes precedence.
  STDMETHODIMP Invoke(DISPID member, REFIID reserved, LCID locale, WORD kind,
                      DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                      UINT* badArgument) override;

  // IProvideClassInfo2
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
  // Knows only the default event interface; another kind gives E_INVALIDARG.
  STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

 private:
  // `exception` may be null, and the error code is then returned directly.
  HRESULT Put(const DispatchEntry& property, DispatchCall& call, EXCEPINFO* exception);
};

}  // namespace korvo
