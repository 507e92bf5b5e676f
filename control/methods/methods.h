#pragma once

#include <type_traits>
#include <vector>

#include "control/korvo_ctrl.h"

// The control's automation methods, by subject. Many share the name of the engine's function that
// does their work.
namespace korvo::methods {

// Tables, blocks, entities and the document as a whole.
std::vector<DispatchEntry> DrawingMethods();
// Viewports and what they show.
std::vector<DispatchEntry> ViewMethods();
// What the next clicks do.
std::vector<DispatchEntry> MouseMethods();
// Markup.
std::vector<DispatchEntry> RedlineMethods();
// The printer and the clipboard.
std::vector<DispatchEntry> ServiceMethods();

// The frame of the active viewport moves at the next paint.
ResultCode SetActiveVPort(CKorvoCtrl& control, int viewport);

// A method that answers kErrorGeneral without a drawing. Its work is given what it asks for in its
// first parameter: the control, the drawing or the drawing's state.
template <typename Answer, typename Subject, typename... Parameters>
DispatchEntry DrawingMethod(DISPID id, const wchar_t* name,
                            Answer (*work)(Subject&, Parameters...)) {
  const auto guarded = [work](CKorvoCtrl& control, Parameters... arguments) -> Answer {
    CDrawing* const drawing = control.Drawing();
    if (drawing == nullptr) return kErrorGeneral;
    const std::tuple<CKorvoCtrl&, CDrawing&, CDrawingState&> subjects(control, *drawing,
                                                                      drawing->State());
    return work(std::get<std::remove_const_t<Subject>&>(subjects), arguments...);
  };
  return {id, name, false, MakeHandler<CKorvoCtrl, Parameters...>(guarded)};
}

// Ends a method that reports a box. It takes a copy, as setting an output may run a script.
inline ResultCode SetOutputs(Box2D box, Out<double> minX, Out<double> minY, Out<double> maxX,
                             Out<double> maxY) {
  minX.Set(box.min.x);
  minY.Set(box.min.y);
  maxX.Set(box.max.x);
  maxY.Set(box.max.y);
  return kSuccess;
}

}  // namespace korvo::methods
