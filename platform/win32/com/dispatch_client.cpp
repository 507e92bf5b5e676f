/*
 * Calls members of an automation object by name or by DISPID. Get, Put and Call differ in the kind
 * of call and share InvokeByName, which asks the object for the DISPID of the name and hands over
 * to Invoke. Invoke packs the arguments, makes the call and folds a raised exception into the
 * status.
 */
#include "platform/win32/com/dispatch_client.h"

#include <algorithm>

namespace korvo {

DispatchResult DispatchClient::Get(const wchar_t* property) const {
  return InvokeByName(property, DISPATCH_PROPERTYGET, {});
}

HRESULT DispatchClient::Put(const wchar_t* property, const Variant& value) const {
  return InvokeByName(property, DISPATCH_PROPERTYPUT, {value}).status;
}

DispatchResult DispatchClient::Call(const wchar_t* method, std::vector<Variant> arguments) const {
  return InvokeByName(method, DISPATCH_METHOD, std::move(arguments));
}

DispatchResult DispatchClient::Invoke(DISPID member, WORD kind,
                                      std::vector<Variant> arguments) const {
  // The callee may drop the reference that this client holds.
  const ComPtr<IDispatch> object = object_;
  if (!object) return {E_NOINTERFACE};

  // IDispatch wants the arguments last first: a, b, c goes out as c, b, a.
  std::reverse(arguments.begin(), arguments.end());
  DISPID newValue = DISPID_PROPERTYPUT;
  const bool isPut = kind == DISPATCH_PROPERTYPUT;
  // A property put has to label its new value with DISPID_PROPERTYPUT. The label belongs to the
  // first element, which after the reversal is the last argument given.
  DISPPARAMS parameters{arguments.data(), isPut ? &newValue : nullptr,
                        static_cast<UINT>(arguments.size()), isPut ? 1u : 0u};
  DispatchResult result;
  EXCEPINFO exception{};
  UINT badArgument = 0;
  result.status = object->Invoke(member, IID_NULL, LOCALE_INVARIANT, kind, &parameters,
                                 &result.value, &exception, &badArgument);
  if (result.status == DISP_E_EXCEPTION && FAILED(exception.scode)) result.status = exception.scode;
  for (const BSTR text :
       {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile}) {
    // The caller owns these strings; SysFreeString ignores those that stayed null.
    SysFreeString(text);
  }
  return result;
}

DispatchResult DispatchClient::InvokeByName(const wchar_t* name, WORD kind,
                                            std::vector<Variant> arguments) const {
  if (!object_) return {E_NOINTERFACE};
  DISPID member = DISPID_UNKNOWN;
  const HRESULT status =
      object_->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_INVARIANT, &member);
  if (FAILED(status)) return {status};
  return Invoke(member, kind, std::move(arguments));
}

}  // namespace korvo
