#pragma once

#include <type_traits>

#include "platform/win32/com/variant.h"

namespace korvo {

// One pass over a control's persistent properties that loads, saves or resets them.
class CPropExchange {
 public:
  // Also true for a reset.
  virtual bool IsLoading() const = 0;

  // Comes first. Data of a later major version is refused.
  void ExchangeVersion(WORD major, WORD minor) {
    const long current = MAKELONG(minor, major);
    long stored = current;
    Exchange(L"_Version", stored, current);
    if (HIWORD(stored) > major) Fail(E_FAIL);
  }

  // `Value` is short, long, bool, OleColor or std::string. What cannot be loaded gets `fallback`.
  template <typename Value>
  void Exchange(const wchar_t* name, Value& value, const std::type_identity_t<Value>& fallback) {
    if (!IsLoading()) return Write(name, value);
    const Variant standard(fallback);
    const std::optional<Variant> stored =
        SUCCEEDED(status_) ? Read(name, standard.vt) : std::nullopt;
    value = stored.value_or(standard).template As<Value>().value_or(fallback);
  }

  // The first failure.
  HRESULT Status() const { return status_; }

 protected:
  ~CPropExchange() = default;

  void Fail(HRESULT status) {
    if (SUCCEEDED(status_)) status_ = status;
  }

 private:
  virtual std::optional<Variant> Read(const wchar_t*, VARTYPE) { return std::nullopt; }
  virtual void Write(const wchar_t*, const Variant&) {}

  HRESULT status_ = S_OK;
};

}  // namespace korvo
