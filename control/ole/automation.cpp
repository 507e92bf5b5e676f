/*
 * Answers the IDispatch and class information requests made of a control. Names and ids are looked
 * up in the control's dispatch map, while parameter names and type descriptions come from its type
 * library. Invoke validates the request, finds the entry by id and runs its handler. Writing a
 * property goes through Put, which may need the container's consent first and announces the change
 * afterwards.
 */
#include "control/ole/automation.h"

#include <algorithm>

#include "control/ole/facets.h"

namespace korvo {
namespace {

// The first match wins, so an entry that repeats an earlier id or name is not reached. Null means
// no match.
const DispatchEntry* FindEntry(DispatchMap map, auto matches) {
  const auto entry = std::find_if(map.begin(), map.end(), matches);
  return entry != map.end() ? &*entry : nullptr;
}

// Named arguments are part of the total, so they cannot outnumber it. An array pointer may be null
// only when its count is 0.
bool IsWellFormed(const DISPPARAMS& parameters) {
  return parameters.cNamedArgs <= parameters.cArgs &&
         (parameters.cArgs == 0 || parameters.rgvarg != nullptr) &&
         (parameters.cNamedArgs == 0 || parameters.rgdispidNamedArgs != nullptr);
}

// DISP_E_EXCEPTION tells the caller to look in `exception` for the real code. Without that
// structure the code itself is the only way to report the cause. The caller frees the description.
HRESULT Raise(HRESULT code, const wchar_t* description, EXCEPINFO* exception) {
  if (exception == nullptr) return code;
  *exception = {};
  exception->scode = code;
  exception->bstrDescription = SysAllocString(description);
  return DISP_E_EXCEPTION;
}

}  // namespace

IUnknown* CAutomation::FindInterface(REFIID id) {
  // A client that asks for the control's own dispatch interface by its id gets the IDispatch
  // pointer, as such an interface is called through Invoke.
  if (id == control_.Class().dispatchId) return static_cast<IDispatch*>(this);
  return InterfaceOf<IDispatch, IProvideClassInfo, IProvideClassInfo2>(this, id);
}

STDMETHODIMP CAutomation::GetTypeInfoCount(UINT* count) {
  return Return(count, 1);
}

STDMETHODIMP CAutomation::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  if (index != 0) return Refuse(info, DISP_E_BADINDEX);
  return LoadTypeInfo(control_.Class().library, locale, control_.Class().dispatchId, info);
}

STDMETHODIMP CAutomation::GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                                        DISPID* ids) {
  if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  return Guarded([&] {
    // Filled first, so that the ids read as unknown on each failure after this point.
    std::fill_n(ids, count, DISPID_UNKNOWN);
    if (count > 1) {
      // Only the type library knows the names of parameters.
      ComPtr<ITypeInfo> info;
      const HRESULT status = GetTypeInfo(0, locale, info.Put());
      return FAILED(status) ? status : info->GetIDsOfNames(names, count, ids);
    }
    // A lone name is looked up in the map without regard to case, so "zoomall" finds ZoomAll. A
    // null name matches nothing and ends as DISP_E_UNKNOWNNAME.
    const DispatchEntry* const entry =
        FindEntry(control_.GetDispatchMap(), [&](const DispatchEntry& candidate) {
          return names[0] != nullptr &&
                 CompareStringOrdinal(candidate.name, -1, names[0], -1, TRUE) == CSTR_EQUAL;
        });
    return entry != nullptr ? Return(ids, entry->id) : DISP_E_UNKNOWNNAME;
  });
}

STDMETHODIMP CAutomation::Invoke(DISPID member, REFIID reserved, LCID locale, WORD kind,
                                 DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                 UINT* badArgument) {
  if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (parameters == nullptr || !IsWellFormed(*parameters)) return E_INVALIDARG;
  return Guarded([&] {
    const DispatchEntry* const entry =
        FindEntry(control_.GetDispatchMap(),
                  [&](const DispatchEntry& candidate) { return candidate.id == member; });
    if (entry == nullptr) return DISP_E_MEMBERNOTFOUND;

    DispatchCall call(*parameters, locale, result, badArgument);
    // Writes are sorted out first, because a property has separate handlers for reading and
    // writing. A write to a method finds no member.
    if ((kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
      return entry->isProperty ? Put(*entry, call, exception) : DISP_E_MEMBERNOTFOUND;
    }
    const WORD fittingKind = entry->isProperty ? DISPATCH_PROPERTYGET : DISPATCH_METHOD;
    // A bit test, not a comparison, since script engines that cannot tell a method from a property
    // read set both flags at once.
    if ((kind & fittingKind) == 0) return DISP_E_MEMBERNOTFOUND;
    // The caller's variant may be uninitialised, so it is made empty without freeing anything. It
    // stays empty if the handler stores no result.
    if (result != nullptr) VariantInit(result);
    return entry->call(control_, call);
  });
}

HRESULT CAutomation::Put(const DispatchEntry& property, DispatchCall& call, EXCEPINFO* exception) {
  if (!property.put) return Raise(CTL_E_SETNOTSUPPORTED, L"Property is read-only", exception);
  // Of the properties that a container can bind to a data source, it may also forbid a change.
  if (property.id == DISPID_BACKCOLOR && !control_.Parts().events.RequestEdit(property.id)) {
    return Raise(CTL_E_SETNOTPERMITTED, L"Property cannot be set", exception);
  }
  const HRESULT status = property.put(control_, call);
  // Only a successful write is announced. This goes by the handler's status, so writing the value
  // already held is announced as well.
  if (SUCCEEDED(status)) control_.NotifyPropertyChanged(property.id);
  return status;
}

STDMETHODIMP CAutomation::GetClassInfo(ITypeInfo** info) {
  // Describes the class as a whole by its class id, where GetTypeInfo describes its dispatch
  // interface.
  return LoadTypeInfo(control_.Class().library, LOCALE_NEUTRAL, control_.GetClassID(), info);
}

STDMETHODIMP CAutomation::GetGUID(DWORD kind, GUID* guid) {
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  return Return(guid, control_.Class().eventsId);
}

}  // namespace korvo
