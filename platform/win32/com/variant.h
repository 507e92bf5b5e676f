#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dc.h"
#include "platform/win32/com/com_ptr.h"

// The values of automation. Text is single-byte on our side and UTF-16 in a variant.
namespace korvo {

std::wstring ToWide(std::string_view text);
// A null pointer is the empty text, as a null BSTR is.
std::string ToNarrow(const wchar_t* text);

// A VARIANT that owns its contents.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}
  Variant(short value);
  Variant(int value);
  Variant(long value);
  Variant(double value);
  Variant(bool value);
  Variant(OleColor value);
  Variant(const std::string& value);
  Variant(const char* value) : Variant(std::string(value)) {}

  // References to a caller's variables.
  Variant(short* target) : Variant(VT_I2, target) {}
  Variant(long* target) : Variant(VT_I4, target) {}
  Variant(double* target) : Variant(VT_R8, target) {}
  Variant(BSTR* target) : Variant(VT_BSTR, target) {}
  Variant(Variant* target) : Variant(VT_VARIANT, target) {}

  explicit Variant(const VARIANT& other);
  Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept;
  ~Variant() { VariantClear(this); }

  // Hands the contents over and is empty afterwards.
  VARIANT Detach();

  // None when the contents cannot be coerced.
  template <typename Value>
  std::optional<Value> As() const;

 private:
  Variant(VARTYPE type, void* target);
};

static_assert(sizeof(Variant) == sizeof(VARIANT), "an array of them is an array of VARIANTs");

// The variant that holds the value: `variant`, or the one it refers to. Null when a reference on
// the way is null.
const VARIANT* Dereference(const VARIANT& variant);

// Coerce by the rules of automation, reading text as `locale` writes it. On failure they answer a
// DISP_E_ code and leave `value` alone.
HRESULT Coerce(const VARIANT& source, LCID locale, short& value);
HRESULT Coerce(const VARIANT& source, LCID locale, int& value);
HRESULT Coerce(const VARIANT& source, LCID locale, long& value);
HRESULT Coerce(const VARIANT& source, LCID locale, double& value);
HRESULT Coerce(const VARIANT& source, LCID locale, bool& value);
HRESULT Coerce(const VARIANT& source, LCID locale, OleColor& value);
HRESULT Coerce(const VARIANT& source, LCID locale, std::string& value);

template <typename Value>
std::optional<Value> Variant::As() const {
  Value value{};
  if (FAILED(Coerce(*this, LOCALE_INVARIANT, value))) return std::nullopt;
  return value;
}

}  // namespace korvo
