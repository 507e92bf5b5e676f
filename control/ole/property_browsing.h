#pragma once

#include "control/ole/facet.h"

namespace korvo {

// What a development environment asks in order to show and edit a control's properties.
class CPropertyBrowsing final : public Facet<ISpecifyPropertyPages, IPerPropertyBrowsing> {
 public:
  using Facet::Facet;

  // ISpecifyPropertyPages
  STDMETHODIMP GetPages(CAUUID* pages) override;

  // IPerPropertyBrowsing
  STDMETHODIMP GetDisplayString(DISPID property, BSTR* text) override;
  STDMETHODIMP MapPropertyToPage(DISPID property, CLSID* page) override;
  STDMETHODIMP GetPredefinedStrings(DISPID property, CALPOLESTR* texts, CADWORD* cookies) override;
  STDMETHODIMP GetPredefinedValue(DISPID property, DWORD cookie, VARIANT* value) override;
};

}  // namespace korvo
