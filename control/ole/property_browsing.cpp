#include "control/ole/property_browsing.h"

#include <type_traits>

namespace korvo {
namespace {

// Fills one of COM's counted arrays, which the caller frees, with an element for each item.
template <typename CountedArray, typename Item>
void HandOut(std::span<const Item> items, CountedArray& array, auto toElement) {
  using Element = std::remove_pointer_t<decltype(array.pElems)>;
  array = {0, static_cast<Element*>(CoTaskMemAlloc(items.size() * sizeof(Element)))};
  if (array.pElems == nullptr) throw std::bad_alloc();
  for (const Item& item : items) {
    array.pElems[array.cElems] = toElement(item);
    ++array.cElems;
  }
}

}  // namespace

STDMETHODIMP CPropertyBrowsing::GetPages(CAUUID* pages) {
  if (pages == nullptr) return E_POINTER;
  return Guarded([&] {
    const std::vector<CLSID> ids = control_.GetPropPageIDs();
    HandOut(std::span(ids), *pages, std::identity());
    return S_OK;
  });
}

// Browsers take a failure as the sign to show the value in their own way.
STDMETHODIMP CPropertyBrowsing::GetDisplayString(DISPID property, BSTR* text) {
  if (text == nullptr) return E_POINTER;
  return Guarded([&] {
    const std::optional<std::wstring> shown = control_.OnGetDisplayString(property);
    if (!shown) return Refuse(text, E_NOTIMPL);
    *text = SysAllocString(shown->c_str());
    return *text != nullptr ? S_OK : E_OUTOFMEMORY;
  });
}

STDMETHODIMP CPropertyBrowsing::MapPropertyToPage(DISPID property, CLSID* page) {
  if (page == nullptr) return E_POINTER;
  const std::optional<CLSID> found = control_.OnMapPropertyToPage(property);
  *page = found.value_or(CLSID_NULL);
  return found ? S_OK : PERPROP_E_NOPAGEAVAILABLE;
}

STDMETHODIMP CPropertyBrowsing::GetPredefinedStrings(DISPID property, CALPOLESTR* texts,
                                                     CADWORD* cookies) {
  if (texts == nullptr || cookies == nullptr) return E_POINTER;
  *texts = {};
  *cookies = {};
  return Guarded([&] {
    const std::span<const PredefinedString> choices = control_.OnGetPredefinedStrings(property);
    if (choices.empty()) return E_NOTIMPL;
    HandOut(choices, *texts, [](const auto& choice) { return AllocateTaskText(choice.text); });
    HandOut(choices, *cookies, [](const auto& choice) { return choice.cookie; });
    return S_OK;
  });
}

STDMETHODIMP CPropertyBrowsing::GetPredefinedValue(DISPID property, DWORD cookie, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  return Guarded([&] {
    std::optional<Variant> found = control_.OnGetPredefinedValue(property, cookie);
    return found ? Return(value, found->Detach()) : E_INVALIDARG;
  });
}

}  // namespace korvo
