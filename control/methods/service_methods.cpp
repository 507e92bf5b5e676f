/*
 * Supplies the dispatch entries for copying to the clipboard and printing, each tying a fixed id
 * and a script name to its handler.
 */
#include "control/methods/methods.h"
#include "control/services/clipboard.h"
#include "control/services/printing.h"

namespace korvo::methods {

std::vector<DispatchEntry> ServiceMethods() {
  return {
      Method(61, L"CopyToClipboard", CopyToClipboard),
      Method(93, L"Print", Print),
      Method(94, L"PrintVport", PrintVport),
  };
}

}  // namespace korvo::methods
