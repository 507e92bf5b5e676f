#pragma once

#include <stdexcept>
#include <string>

#include "tools/host/container.h"

namespace korvo::host {

inline void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Fills the container with a new control and activates that, or throws a complaint.
inline void StartControl(CContainer& container, LONG verb) {
  const ComPtr<IOleObject> control = CreateControl();
  Require(bool{control}, "the control is not registered; run regsvr32 KORVO50.OCX");
  Require(SUCCEEDED(container.Embed(control, MakeComObject<CSite>(container.Window()))) &&
              SUCCEEDED(Query<IPersistStreamInit>(control)->InitNew()) &&
              SUCCEEDED(container.Activate(verb)),
          "the control could not be activated");
}

}  // namespace korvo::host
