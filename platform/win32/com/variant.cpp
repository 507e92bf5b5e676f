/*
 * Moves values between C++ types and VARIANTs, and text between UTF-16 and the ANSI code page. The
 * constructors fill in a type tag and its value; the Coerce overloads go the other way. All
 * integers and colours are coerced as a double first, then rounded and checked against their
 * range, while double, bool and text go straight to ChangeType. ChangeType has Dereference refuse
 * null references before the system converts.
 */
#include "platform/win32/com/variant.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

namespace korvo {
namespace {

HRESULT ChangeType(const VARIANT& source, LCID locale, VARTYPE type, Variant& result) {
  const VARIANT* const value = Dereference(source);
  if (value == nullptr) return DISP_E_TYPEMISMATCH;
  const HRESULT status = VariantChangeTypeEx(&result, const_cast<VARIANT*>(value), locale, 0, type);
  // Callers get two failure codes: overflow stays as it is, and whatever else went wrong becomes a
  // type mismatch.
  return SUCCEEDED(status) || status == DISP_E_OVERFLOW ? status : DISP_E_TYPEMISMATCH;
}

// Rounds as automation does, halves to the even neighbour.
HRESULT CoerceInteger(const VARIANT& source, LCID locale, double min, double max,
                      std::int64_t& value) {
  double real = 0.0;
  if (const HRESULT status = Coerce(source, locale, real); FAILED(status)) return status;
  // 2.5 becomes 2 and 3.5 becomes 4. Rounding comes before the range check, so for a short 32767.4
  // passes as 32767, while 32767.5 becomes 32768 and overflows.
  real = std::nearbyint(real);
  // Put this way round, the test also turns away a NaN, for which both comparisons are false;
  // casting one to an integer is undefined.
  if (!(real >= min && real <= max)) return DISP_E_OVERFLOW;
  value = static_cast<std::int64_t>(real);
  return S_OK;
}

// `Lowest` and `Highest` are the types whose limits bound the accepted range.
template <typename Lowest, typename Highest, typename Value>
HRESULT CoerceWithin(const VARIANT& source, LCID locale, Value& value) {
  std::int64_t integer = 0;
  const HRESULT status = CoerceInteger(source, locale, std::numeric_limits<Lowest>::min(),
                                       std::numeric_limits<Highest>::max(), integer);
  if (SUCCEEDED(status)) value = static_cast<Value>(integer);
  return status;
}

}  // namespace

std::wstring ToWide(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // The first call has no buffer and just measures, the second converts. As the length is passed
  // in, the text needs no terminator and the result counts none.
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string ToNarrow(const wchar_t* text) {
  // lstrlenW answers 0 for a null pointer.
  const int length = lstrlenW(text);
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

Variant::Variant(short value) : Variant() {
  vt = VT_I2;
  iVal = value;
}

Variant::Variant(int value) : Variant(long{value}) {}

Variant::Variant(long value) : Variant() {
  vt = VT_I4;
  lVal = value;
}

Variant::Variant(double value) : Variant() {
  vt = VT_R8;
  dblVal = value;
}

Variant::Variant(bool value) : Variant() {
  vt = VT_BOOL;
  // VARIANT_TRUE is -1, so a plain conversion of the bool, which gives 1, would not do.
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

// Signed, as Basic has no unsigned numbers.
Variant::Variant(OleColor value) : Variant(static_cast<long>(value)) {}

Variant::Variant(const std::string& value) : Variant() {
  bstrVal = SysAllocString(ToWide(value).c_str());
  if (bstrVal == nullptr) throw std::bad_alloc();
  // Set after the allocation has succeeded: the delegated constructor is complete by then, so a
  // throw runs the destructor, which must still find an empty variant.
  vt = VT_BSTR;
}

Variant::Variant(VARTYPE type, void* target) : Variant() {
  // VariantClear frees nothing behind a VT_BYREF, so the target stays the caller's and has to
  // outlive its use here.
  vt = type | VT_BYREF;
  byref = target;
}

Variant::Variant(const VARIANT& other) : Variant() {
  // VariantCopy clears its destination first, so that has to be a valid variant already, which the
  // delegation to Variant() ensures.
  if (VariantCopy(this, const_cast<VARIANT*>(&other)) == E_OUTOFMEMORY) throw std::bad_alloc();
}

Variant& Variant::operator=(Variant other) noexcept {
  // Swapped as plain VARIANTs, since swapping as Variant would call this operator again without
  // end. The old contents are freed with `other`.
  std::swap<VARIANT>(*this, other);
  return *this;
}

VARIANT Variant::Detach() {
  return std::exchange<VARIANT>(*this, {});
}

const VARIANT* Dereference(const VARIANT& variant) {
  constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;
  const VARIANT* const value = variant.vt == kVariantReference ? variant.pvarVal : &variant;
  // One step is followed; a reference to a further variant reference is refused.
  if (value == nullptr || value->vt == kVariantReference) return nullptr;
  return (value->vt & VT_BYREF) != 0 && value->byref == nullptr ? nullptr : value;
}

HRESULT Coerce(const VARIANT& source, LCID locale, short& value) {
  return CoerceWithin<short, short>(source, locale, value);
}

HRESULT Coerce(const VARIANT& source, LCID locale, int& value) {
  return CoerceWithin<int, int>(source, locale, value);
}

HRESULT Coerce(const VARIANT& source, LCID locale, long& value) {
  return CoerceWithin<long, long>(source, locale, value);
}

// Hosts pass system colours signed or unsigned.
HRESULT Coerce(const VARIANT& source, LCID locale, OleColor& value) {
  // The range runs from the lowest long to the highest DWORD, so 0x8000000F is accepted both as
  // -2147483633 and as 2147483663.
  return CoerceWithin<long, DWORD>(source, locale, value);
}

HRESULT Coerce(const VARIANT& source, LCID locale, double& value) {
  Variant result;
  const HRESULT status = ChangeType(source, locale, VT_R8, result);
  if (SUCCEEDED(status)) value = result.dblVal;
  return status;
}

HRESULT Coerce(const VARIANT& source, LCID locale, bool& value) {
  Variant result;
  const HRESULT status = ChangeType(source, locale, VT_BOOL, result);
  if (SUCCEEDED(status)) value = result.boolVal != VARIANT_FALSE;
  return status;
}

HRESULT Coerce(const VARIANT& source, LCID locale, std::string& value) {
  Variant result;
  const HRESULT status = ChangeType(source, locale, VT_BSTR, result);
  if (SUCCEEDED(status)) value = ToNarrow(result.bstrVal);
  return status;
}

}  // namespace korvo
