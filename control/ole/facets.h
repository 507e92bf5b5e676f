/*
 * Gathers the facets of a control, each implementing some of its interfaces, and finds the one
 * that answers for an interface identifier.
 */
#pragma once

#include "control/ole/automation.h"
#include "control/ole/embedding.h"
#include "control/ole/event_source.h"
#include "control/ole/in_place_object.h"
#include "control/ole/persistence.h"
#include "control/ole/property_browsing.h"
#include "control/ole/view_object.h"

namespace korvo {

// All the interfaces of a control. Only the framework looks in here.
struct COleControl::Facets {
  // The event source and the embedding read control.Class() while they are built, so it must
  // already work at this point.
  explicit Facets(COleControl& control)
      : automation(control),
        events(control),
        embedding(control),
        inPlace(control),
        view(control),
        persistence(control),
        browsing(control) {}

  // All facets are asked before the loop starts. Where two know the same identifier, the earlier
  // in the list wins, so its order matters.
  IUnknown* FindInterface(REFIID id) {
    for (IUnknown* const found :
         {automation.FindInterface(id), events.FindInterface(id), embedding.FindInterface(id),
          inPlace.FindInterface(id), view.FindInterface(id), persistence.FindInterface(id),
          browsing.FindInterface(id)}) {
      if (found != nullptr) return found;
    }
    return nullptr;
  }

  CAutomation automation;
  CEventSource events;
  CEmbedding embedding;
  CInPlaceObject inPlace;
  CViewObject view;
  CPersistence persistence;
  CPropertyBrowsing browsing;
};

}  // namespace korvo
