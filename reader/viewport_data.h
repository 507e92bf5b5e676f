#pragma once

#include "reader/entity_bodies.h"

namespace korvo {

// Fills a viewport's view and frozen layers from its extended data, from the application whose
// first item is the string MVIEW. It stops at the first item that is not the expected one.
void ReadViewData(ViewportRecord& viewport);

}  // namespace korvo
