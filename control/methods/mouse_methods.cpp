/*
 * Lets a script choose what the mouse does next by setting the mode of the control's mouse object.
 * Starting an entity selection needs an open drawing; stopping one and starting a rubber band do
 * not.
 */
#include "control/methods/methods.h"

namespace korvo::methods {
namespace {

constexpr short kSelectInserts = 1;
constexpr short kSelectEntities = 16;

ResultCode StartEntitySelection(CKorvoCtrl& control, short selection) {
  if (selection != kSelectEntities && selection != kSelectInserts) return kErrorGeneral;
  control.Mouse().SetMode(selection == kSelectEntities ? MouseMode::kEntitySelection
                                                       : MouseMode::kInsertSelection);
  return kSuccess;
}

ResultCode StopEntitySelection(CKorvoCtrl& control) {
  const MouseMode mode = control.Mouse().Mode();
  // Any other mode is left running and reported as an error, so this call cannot cut short a
  // redline selection, which StopRedLiningSelection ends.
  if (mode != MouseMode::kEntitySelection && mode != MouseMode::kInsertSelection) {
    return kErrorGeneral;
  }
  control.Mouse().SetMode(MouseMode::kIdle);
  return kSuccess;
}

ResultCode StartRubberBand(CKorvoCtrl& control, short kind) {
  control.Mouse().StartRubberBand(static_cast<CRubberBand::Kind>(kind));
  return kSuccess;
}

}  // namespace

std::vector<DispatchEntry> MouseMethods() {
  return {
      Method(76, L"StopEntitySelection", StopEntitySelection),
      DrawingMethod(77, L"StartEntitySelection", StartEntitySelection),
      Method(95, L"StartRubberBand", StartRubberBand),
  };
}

}  // namespace korvo::methods
