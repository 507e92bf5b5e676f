#pragma once

#include <vector>

#include "platform/win32/com/variant.h"

namespace korvo {

struct DispatchResult {
  HRESULT status = S_OK;  // for a raised exception, its own code
  Variant value{};

  // None when the call failed or its value cannot be coerced.
  template <typename Value>
  std::optional<Value> As() const {
    return SUCCEEDED(status) ? value.As<Value>() : std::nullopt;
  }
};

// Calls an automation object as a script would. Without an object every call fails.
class DispatchClient {
 public:
  DispatchClient() = default;
  explicit DispatchClient(ComPtr<IDispatch> object) : object_(std::move(object)) {}

  DispatchResult Get(const wchar_t* property) const;
  HRESULT Put(const wchar_t* property, const Variant& value) const;
  DispatchResult Call(const wchar_t* method, std::vector<Variant> arguments = {}) const;

  // `kind` is a DISPATCH_ flag; the arguments come in the order of the declaration.
  DispatchResult Invoke(DISPID member, WORD kind, std::vector<Variant> arguments = {}) const;

 private:
  DispatchResult InvokeByName(const wchar_t* name, WORD kind, std::vector<Variant> arguments) const;

  ComPtr<IDispatch> object_;
};

}  // namespace korvo
