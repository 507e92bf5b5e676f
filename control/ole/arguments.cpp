/*
 * Turns the VARIANT arguments of an automation call into the parameter types that methods take,
 * and carries results back. Bind comes first and settles where the data lives: behind a typed
 * pointer, in a variant passed by reference, or in a value of the object's own. Out::Set and
 * ShortList::First then act on that choice. Lists from scripts, whether SAFEARRAY, array object or
 * single value, all pass through Append, which coerces each element to short.
 */
#include "control/ole/arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>

#include "platform/win32/com/dispatch_client.h"

namespace korvo {
namespace {

// No count can ask for more.
constexpr long kLongestList = std::numeric_limits<short>::max();

// Whatever is not short, long or double counts as text, so a further numeric type needs a branch
// of its own, or Bind would expect a BSTR* for it.
template <typename Value>
constexpr VARTYPE kTypeOf = std::is_same_v<Value, short>    ? VT_I2
                            : std::is_same_v<Value, long>   ? VT_I4
                            : std::is_same_v<Value, double> ? VT_R8
                                                            : VT_BSTR;

template <typename Number>
void StoreTyped(void* target, Number value) {
  *static_cast<Number*>(target) = value;
}

// The new string is allocated before the old one is released, so a failed allocation leaves the
// caller's BSTR intact. The target must hold null or a valid BSTR, since its old value is freed.
void StoreTyped(void* target, const std::string& text) {
  const BSTR bytes = SysAllocStringByteLen(text.data(), static_cast<UINT>(text.size()));
  if (bytes == nullptr) throw std::bad_alloc();
  SysFreeString(std::exchange(*static_cast<BSTR*>(target), bytes));
}

}  // namespace

template <typename Value>
HRESULT Out<Value>::Bind(const VARIANT& argument, LCID locale) {
  if ((argument.vt & VT_BYREF) == 0) {
    // Coerced only to refuse an argument of the wrong kind. reference_ stays empty, which tells
    // Set to do nothing.
    Value ignored{};
    return Coerce(argument, locale, ignored);
  }
  const VARIANT* const variable = Dereference(argument);
  if (variable == nullptr) return DISP_E_TYPEMISMATCH;
  // A variant that only passes a reference on stands for the variable behind it.
  reference_ = (variable->vt & VT_BYREF) != 0 ? *variable : argument;
  // Set writes straight through a typed pointer, so its type must match exactly: a long* for an
  // Out<short> is refused, not converted. A variant takes any type, as its contents are replaced
  // as a whole.
  const bool fits =
      reference_.vt == (VT_BYREF | kTypeOf<Value>) || reference_.vt == (VT_BYREF | VT_VARIANT);
  return fits ? S_OK : DISP_E_TYPEMISMATCH;
}

template <typename Value>
void Out<Value>::Set(const Value& value) const {
  if (reference_.vt == VT_EMPTY) return;
  if (reference_.vt != (VT_BYREF | VT_VARIANT)) return StoreTyped(reference_.byref, value);
  // The old contents go last: releasing an object there may run a script.
  Variant contents(value);
  std::swap<VARIANT>(*reference_.pvarVal, contents);
}

// The template bodies are in this file alone, so other files can link only against the types
// instantiated here.
template class Out<short>;
template class Out<long>;
template class Out<double>;
template class Out<std::string>;

HRESULT Truth::Bind(const VARIANT& argument, LCID locale) {
  if (const HRESULT status = Coerce(argument, locale, value_); FAILED(status)) return status;
  const VARTYPE type = Dereference(argument)->vt & VT_TYPEMASK;
  double number = 0.0;
  // A bool no longer shows whether it came from NaN or infinity, so floating-point arguments are
  // coerced a second time, to double. Other types skip this: a VT_I4 of 5 is finite by its type.
  // Such a number still binds with S_OK, and the method has to ask IsFinite.
  finite_ = (type != VT_R4 && type != VT_R8) ||
            (SUCCEEDED(Coerce(argument, locale, number)) && std::isfinite(number));
  return S_OK;
}

HRESULT ShortList::Bind(const VARIANT& argument, LCID locale) {
  // The count is a separate argument and unknown here, so only the pointer is kept. The numbers
  // must stay in place until First copies them.
  if (argument.vt == (VT_BYREF | VT_I2)) {
    typed_ = argument.piVal;
    return S_OK;
  }
  const VARIANT* const given = Dereference(argument);
  if (given == nullptr) return DISP_E_TYPEMISMATCH;

  // A copy, since coercing an element may run a script that changes the original.
  Variant list;
  if (FAILED(VariantCopyInd(&list, const_cast<VARIANT*>(given)))) return DISP_E_TYPEMISMATCH;
  if ((list.vt & VT_ARRAY) != 0) return ReadSafeArray(list.parray, list.vt & VT_TYPEMASK, locale);
  if (list.vt == VT_DISPATCH) return ReadScriptArray(list.pdispVal, locale);
  return Append(list, locale);
}

// With 4, 7 and 9 from a script, a count of 2 gives 4 and 7, a count of 0 an empty list, and a
// count of 4 none.
std::optional<std::vector<short>> ShortList::First(short count) const {
  if (count < 0 || (typed_ == nullptr && count > std::ssize(values_))) return std::nullopt;
  const short* const first = typed_ != nullptr ? typed_ : values_.data();
  return std::vector(first, first + count);
}

// The element is added before it is coerced, so a failure leaves an extra zero behind. The callers
// therefore stop at the first failure and hand it up.
HRESULT ShortList::Append(const VARIANT& element, LCID locale) {
  return Coerce(element, locale, values_.emplace_back());
}

HRESULT ShortList::ReadSafeArray(SAFEARRAY* array, VARTYPE type, LCID locale) {
  if (array == nullptr) return S_OK;
  if (array->cDims != 1 || type == VT_RECORD) return DISP_E_TYPEMISMATCH;
  const ULONG count = std::min<ULONG>(array->rgsabound[0].cElements, kLongestList);
  // Each element is presented as a variant that refers into the array, so one Coerce serves all
  // element types. The address advances by the array's own element size: with 4-byte longs,
  // element 3 lies 12 bytes in.
  VARIANT element{};
  element.vt = VT_BYREF | type;
  for (ULONG i = 0; i < count; ++i) {
    element.byref = static_cast<std::uint8_t*>(array->pvData) + i * array->cbElements;
    if (const HRESULT status = Append(element, locale); FAILED(status)) return status;
  }
  return S_OK;
}

// A JScript array is an object with a length and a property for each index.
HRESULT ShortList::ReadScriptArray(IDispatch* array, LCID locale) {
  const DispatchClient object(array);
  const std::optional<long> length = object.Get(L"length").As<long>();
  if (!length) return DISP_E_TYPEMISMATCH;
  // The length was read once, so an array that grows while its elements are read does not prolong
  // the loop. A negative length gives an empty list, and a huge one stops at kLongestList.
  for (long i = 0; i < std::min(*length, kLongestList); ++i) {
    const DispatchResult element = object.Get(std::to_wstring(i).c_str());
    if (FAILED(element.status)) return DISP_E_TYPEMISMATCH;
    if (const HRESULT status = Append(element.value, locale); FAILED(status)) return status;
  }
  return S_OK;
}

}  // namespace korvo
