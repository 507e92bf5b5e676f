/*
 * Finds the arguments of an automation call by their declared position, stores its result and
 * reports which argument was at fault. The templates of the header read each parameter through
 * Find and pass the outcome of its conversion through Blame.
 */
#include "control/ole/dispatch_map.h"

namespace korvo {

void DispatchCall::SetResult(Variant value) const {
  if (result_ != nullptr) *result_ = value.Detach();
}

// The named arguments come first in the array, then the others from last to first.
const VARIANT* DispatchCall::Find(UINT position) const {
  const UINT unnamedCount = parameters_.cArgs - parameters_.cNamedArgs;
  const VARIANT* argument = nullptr;
  // With three arguments of which one is named, position 0 is rgvarg[2] and position 1 is
  // rgvarg[1]; rgvarg[0] holds the named one.
  if (position < unnamedCount) argument = &parameters_.rgvarg[parameters_.cArgs - 1 - position];
  for (UINT i = 0; argument == nullptr && i < parameters_.cNamedArgs; ++i) {
    const DISPID name = parameters_.rgdispidNamedArgs[i];
    // A property assignment names its new value DISPID_PROPERTYPUT instead of giving a position.
    if (name == static_cast<DISPID>(position) || name == DISPID_PROPERTYPUT) {
      argument = &parameters_.rgvarg[i];
    }
  }
  const bool leftOut =
      argument != nullptr && argument->vt == VT_ERROR && argument->scode == DISP_E_PARAMNOTFOUND;
  return leftOut ? nullptr : argument;
}

HRESULT DispatchCall::Blame(const VARIANT& argument, HRESULT status) const {
  if (FAILED(status) && badArgument_ != nullptr) {
    *badArgument_ = static_cast<UINT>(&argument - parameters_.rgvarg);
  }
  return status;
}

}  // namespace korvo
