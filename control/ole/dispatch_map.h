#pragma once

#include <cmath>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>

#include "control/ole/arguments.h"

// The table behind a control's IDispatch. Argument types are deduced from the functions:
// short, int, long, double, bool, OleColor, std::string or its view, and those of arguments.h.
namespace korvo {

class COleControl;

// The arguments and the result of one IDispatch::Invoke.
class DispatchCall {
 public:
  DispatchCall(const DISPPARAMS& parameters, LCID locale, VARIANT* result, UINT* badArgument)
      : parameters_(parameters), locale_(locale), result_(result), badArgument_(badArgument) {}

  // Fills one variable for each parameter, in the order of the declaration.
  template <typename... Values>
  HRESULT Read(Values&... values) {
    if (parameters_.cArgs != sizeof...(Values)) return DISP_E_BADPARAMCOUNT;
    HRESULT status = S_OK;
    [[maybe_unused]] UINT position = 0;
    ((status = SUCCEEDED(status) ? ReadAt(position++, values) : status), ...);
    return status;
  }

  void SetResult(Variant value) const;

 private:
  // Null when the caller left it out.
  const VARIANT* Find(UINT position) const;
  HRESULT Blame(const VARIANT& argument, HRESULT status) const;

  template <typename Value>
  HRESULT ReadAt(UINT position, Value& value) const {
    const VARIANT* const argument = Find(position);
    if (argument == nullptr) return DISP_E_PARAMNOTOPTIONAL;
    if constexpr (requires { value.Bind(*argument, locale_); }) {
      return Blame(*argument, value.Bind(*argument, locale_));
    } else {
      return Blame(*argument, Coerce(*argument, locale_, value));
    }
  }

  const DISPPARAMS& parameters_;
  LCID locale_;
  VARIANT* result_;
  UINT* badArgument_;
};

struct DispatchEntry {
  using Handler = std::function<HRESULT(COleControl&, DispatchCall&)>;

  DISPID id;
  const wchar_t* name;
  bool isProperty;
  Handler call;   // the method, or the reading of the property
  Handler put{};  // none for a method or a read-only property
};

using DispatchMap = std::span<const DispatchEntry>;

// The variable that holds an argument during the call.
template <typename Parameter>
using ArgumentFor =
    std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string,
                       std::conditional_t<std::is_same_v<Parameter, bool>, Truth, Parameter>>;

// Arguments that may hold a number that is not finite, which is no value: reals, the variables
// that bring one in, and those that know whether they were given one.
template <typename Argument>
concept BringsReal = requires(const Argument& argument) {
  requires std::is_floating_point_v<decltype(argument.Get())>;
};

template <typename Argument>
concept KnowsIfFinite = requires(const Argument& argument) {
  argument.IsFinite();
};

template <typename Argument>
constexpr bool kTakesReal =
    std::is_floating_point_v<Argument> || BringsReal<Argument> || KnowsIfFinite<Argument>;

template <typename Argument>
bool IsFiniteArgument(const Argument& argument) {
  if constexpr (std::is_floating_point_v<Argument>) {
    return std::isfinite(argument);
  } else if constexpr (BringsReal<Argument>) {
    return std::isfinite(argument.Get());
  } else if constexpr (KnowsIfFinite<Argument>) {
    return argument.IsFinite();
  } else {
    return true;
  }
}

// What a control's method answers when it refuses its arguments. It names the arguments too, so
// that it is looked up only for a control whose calls can take a number.
template <typename Control, typename... Arguments>
constexpr auto kRefusalOf = Control::kRefusedArgument;

// Makes a handler of anything that can be called with the control and `Parameters`.
//
// A call that is handed a number that is not finite does not reach the control: a property keeps
// its value, and a method answers the control's `kRefusedArgument`.
template <typename Control, typename... Parameters>
DispatchEntry::Handler MakeHandler(auto function) {
  return [function](COleControl& base, DispatchCall& call) {
    const auto invoke = [&](auto&... values) -> HRESULT {
      if (const HRESULT status = call.Read(values...); FAILED(status)) return status;
      auto& control = static_cast<Control&>(base);
      using Answer = decltype(std::invoke(function, control, values...));
      if constexpr ((kTakesReal<std::remove_cvref_t<decltype(values)>> || ...)) {
        if (!(IsFiniteArgument(values) && ...)) {
          if constexpr (std::is_arithmetic_v<Answer>) {
            call.SetResult(static_cast<Answer>(kRefusalOf<Control, decltype(values)...>));
          } else if constexpr (!std::is_void_v<Answer>) {
            return DISP_E_OVERFLOW;
          }
          return S_OK;
        }
      }
      if constexpr (std::is_void_v<Answer>) {
        std::invoke(function, control, values...);
      } else {
        call.SetResult(std::invoke(function, control, values...));
      }
      return S_OK;
    };
    std::tuple<ArgumentFor<std::remove_cvref_t<Parameters>>...> values;
    return std::apply(invoke, values);
  };
}

template <typename Control, typename Answer, typename... Parameters>
DispatchEntry::Handler HandlerFor(Answer (Control::*function)(Parameters...)) {
  return MakeHandler<Control, Parameters...>(function);
}

template <typename Control, typename Answer, typename... Parameters>
DispatchEntry::Handler HandlerFor(Answer (Control::*function)(Parameters...) const) {
  return MakeHandler<Control, Parameters...>(function);
}

template <typename Control, typename Answer, typename... Parameters>
DispatchEntry::Handler HandlerFor(Answer (*function)(Control&, Parameters...)) {
  return MakeHandler<Control, Parameters...>(function);
}

// `function` is a member function of the control, or a free one that takes the control first.
DispatchEntry Method(DISPID id, const wchar_t* name, auto function) {
  return {id, name, false, HandlerFor(function)};
}

DispatchEntry ReadOnlyProperty(DISPID id, const wchar_t* name, auto get) {
  return {id, name, true, HandlerFor(get)};
}

DispatchEntry AccessorProperty(DISPID id, const wchar_t* name, auto get, auto set) {
  return {id, name, true, HandlerFor(get), HandlerFor(set)};
}

// A field of what the control's Properties() returns; `onChanged` runs after each assignment.
template <typename Control, typename Fields, typename Value>
DispatchEntry Property(DISPID id, const wchar_t* name, Value Fields::*field,
                       void (Control::*onChanged)()) {
  const auto get = [field](Control& control) { return control.Properties().*field; };
  const auto set = [field, onChanged](Control& control, const Value& value) {
    control.Properties().*field = value;
    (control.*onChanged)();
  };
  return {id, name, true, MakeHandler<Control>(get), MakeHandler<Control, Value>(set)};
}

}  // namespace korvo
