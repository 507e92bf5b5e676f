#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/com/variant.h"

// The parameter types of automation methods beyond plain values. Each stands for one argument of
// the running call, and Bind answers a DISP_E_ code when that argument does not fit.
namespace korvo {

// An output: a typed pointer, or a variant passed by reference as script engines do. It is left
// as it was unless the method sets it. A plain value, which is all that JScript can pass, is
// accepted and receives nothing. `Value` is short, long, double or std::string.
//
// Text goes to a typed BSTR* as single-byte characters, and to a variant as ordinary UTF-16.
template <typename Value>
class Out {
 public:
  HRESULT Bind(const VARIANT& argument, LCID locale);
  void Set(const Value& value) const;

 private:
  VARIANT reference_{};  // empty for a plain value
};

// An output that brings a value in as well.
template <typename Value>
class InOut : public Out<Value> {
 public:
  HRESULT Bind(const VARIANT& argument, LCID locale) {
    const HRESULT status = Out<Value>::Bind(argument, locale);
    return FAILED(status) ? status : Coerce(argument, locale, value_);
  }

  Value Get() const { return value_; }

 private:
  Value value_{};
};

// A truth value, which automation makes of every number but 0. A number that is not finite is no
// value at all, and IsFinite tells it apart.
class Truth {
 public:
  HRESULT Bind(const VARIANT& argument, LCID locale);

  // Implicit, as it is handed on to functions that take a bool.
  operator bool() const { return value_; }
  bool IsFinite() const { return finite_; }

 private:
  bool value_ = false;
  bool finite_ = true;
};

// Numbers whose count is another argument: a typed short* to the first of them or, from a script,
// an array or a single value.
class ShortList {
 public:
  HRESULT Bind(const VARIANT& argument, LCID locale);

  // The first `count` numbers. None when that is negative or more than a script gave; the caller
  // behind a typed pointer is taken at its word.
  std::optional<std::vector<short>> First(short count) const;

 private:
  HRESULT Append(const VARIANT& element, LCID locale);
  HRESULT ReadSafeArray(SAFEARRAY* array, VARTYPE type, LCID locale);
  HRESULT ReadScriptArray(IDispatch* array, LCID locale);

  const short* typed_ = nullptr;
  std::vector<short> values_;
};

}  // namespace korvo
