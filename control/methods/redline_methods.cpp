/*
 * Gives scripts the means to add, change, count, select and save markup. RedlineMethod wraps each
 * function in a guard that is checked at every call, then hands it the control or the markup
 * manager. Four templates turn flat script arguments into points and pass them to the manager
 * function named as their template argument, so the shapes need no bodies of their own.
 */
#include <algorithm>
#include <optional>

#include "control/methods/methods.h"

namespace korvo::methods {
namespace {

using Manager = CRedlineManager;

// A method that answers kErrorGeneral without a drawing and while EnableRedlining is off. Its work
// is given what it asks for in its first parameter: the control or the markup.
template <typename Subject, typename... Parameters>
DispatchEntry RedlineMethod(DISPID id, const wchar_t* name,
                            ResultCode (*work)(Subject&, Parameters...)) {
  const auto guarded = [work](CKorvoCtrl& control, Parameters... arguments) {
    // Looked up at each call and not kept, since another drawing may have been opened since the
    // last one.
    Manager* const markup = control.Redlines();
    if (markup == nullptr || !control.Properties().enableRedlining) return kErrorGeneral;
    // The tuple holds references to both candidates and the work's first parameter type picks one.
    // A function that asks for anything else does not compile.
    return work(std::get<Subject&>(std::tie(control, *markup)), arguments...);
  };
  return {id, name, false, MakeHandler<CKorvoCtrl, Parameters...>(guarded)};
}

// Each of these serves an Add method or, with an identifier as `Id`, the matching Modify method.

template <auto place, typename... Id>
ResultCode Between(Manager& markup, Id... id, short x1, short y1, short x2, short y2) {
  // With an empty Id, the arguments 1, 2, 3, 4 become AddLine({1, 2}, {3, 4}); with Id as short
  // and 7 in front, they become ModifyLine(7, {1, 2}, {3, 4}).
  return (markup.*place)(id..., {x1, y1}, {x2, y2});
}

template <auto place, typename... Id>
ResultCode WithText(Manager& markup, Id... id, short x1, short y1, short x2, short y2,
                    const std::string& text) {
  return (markup.*place)(id..., {x1, y1}, {x2, y2}, text);
}

template <auto place, typename... Id>
ResultCode Around(Manager& markup, Id... id, short x, short y, short radius) {
  return (markup.*place)(id..., {x, y}, radius);
}

template <auto place, typename... Id>
ResultCode Through(Manager& markup, Id... id, short count, const ShortList& xList,
                   const ShortList& yList) {
  // A negative count is treated as 0, so the reserve below never gets a negative size.
  count = std::max<short>(count, 0);
  const std::optional<std::vector<short>> xs = xList.First(count);
  const std::optional<std::vector<short>> ys = yList.First(count);
  // Both lists have to yield count numbers; otherwise the call fails before the manager is
  // touched, and no shape is made from half the points.
  if (!xs || !ys) return kErrorGeneral;
  std::vector<Point> vertices;
  vertices.reserve(count);
  for (int index = 0; index < count; ++index) {
    vertices.push_back({(*xs)[index], (*ys)[index]});
  }
  return (markup.*place)(id..., vertices);
}

ResultCode DeleteRedline(Manager& markup, short id) {
  return markup.Delete(id);
}

// Asks for the drawing and is registered with DrawingMethod, so it clears the markup even while
// EnableRedlining is off.
ResultCode DeleteAllRedlining(CDrawing& drawing) {
  return drawing.Redlines().DeleteAll();
}

ResultCode EnumerateRedline(Manager& markup, short id) {
  // Answers the type of the one redline with this identifier; nothing is listed.
  return markup.GetType(id);
}

ResultCode GetRedlineCount(Manager& markup) {
  return markup.GetCount();
}

// Takes the control because the manager needs its screen as well. Redlines() can be used without a
// check, as the guard in RedlineMethod has just found it not null; calling this by another route
// would lose that.
ResultCode ModifyRedLiningColor(CKorvoCtrl& control, short id, long color) {
  return control.Redlines()->ModifyColor(id, color, control.Screen());
}

ResultCode SetRedLiningColor(CKorvoCtrl& control, long color) {
  control.Redlines()->SetColor(color, control.Screen());
  return kSuccess;
}

// 1 when the file was written, else 0.
ResultCode SaveRedline(CKorvoCtrl& control) {
  return control.Document().WriteRedlineFile() ? 1 : 0;
}

ResultCode StartRedLiningSelection(CKorvoCtrl& control) {
  control.Mouse().SetMode(MouseMode::kRedlineSelection);
  return kSuccess;
}

ResultCode StopRedLiningSelection(CKorvoCtrl& control) {
  // Fails unless the mouse is in a redlining mode, so an entity selection under way is not
  // disturbed.
  if (!control.Mouse().IsRedlining()) return kErrorGeneral;
  // The manager ends its selection first, and only then does the mouse go idle.
  control.Redlines()->StopSelection(control.Screen(), true);
  control.Mouse().SetMode(MouseMode::kIdle);
  return kSuccess;
}

}  // namespace

// The short after a manager function is the Id type and marks the Modify form; without it, the
// same template makes the Add form. ModifyRedFreehandCloud and ModifyRedPolyLine both run
// ModifyPolyLine, so a change to that function affects both.
std::vector<DispatchEntry> RedlineMethods() {
  return {
      RedlineMethod(43, L"AddRedLine", Between<&Manager::AddLine>),
      RedlineMethod(44, L"AddRedCircle", Around<&Manager::AddCircle>),
      RedlineMethod(45, L"AddRedBox", Between<&Manager::AddBox>),
      RedlineMethod(46, L"AddRedCloud", Around<&Manager::AddCloud>),
      RedlineMethod(47, L"AddRedText", WithText<&Manager::AddText>),
      RedlineMethod(48, L"ModifyRedLine", Between<&Manager::ModifyLine, short>),
      RedlineMethod(49, L"ModifyRedPolyLine", Through<&Manager::ModifyPolyLine, short>),
      RedlineMethod(50, L"ModifyRedCircle", Around<&Manager::ModifyCircle, short>),
      RedlineMethod(51, L"ModifyRedCloud", Around<&Manager::ModifyCloud, short>),
      RedlineMethod(52, L"ModifyRedBox", Between<&Manager::ModifyBox, short>),
      RedlineMethod(53, L"ModifyRedText", WithText<&Manager::ModifyText, short>),
      RedlineMethod(54, L"DeleteRedline", DeleteRedline),
      RedlineMethod(55, L"EnumerateRedline", EnumerateRedline),
      RedlineMethod(56, L"AddRedPolyLine", Through<&Manager::AddPolyLine>),
      RedlineMethod(64, L"GetRedlineCount", GetRedlineCount),
      RedlineMethod(72, L"StartRedLiningSelection", StartRedLiningSelection),
      RedlineMethod(73, L"StopRedLiningSelection", StopRedLiningSelection),
      RedlineMethod(74, L"ModifyRedLiningColor", ModifyRedLiningColor),
      RedlineMethod(75, L"SetRedLiningColor", SetRedLiningColor),
      DrawingMethod(84, L"DeleteAllRedlining", DeleteAllRedlining),
      RedlineMethod(86, L"AddRedLeader", Through<&Manager::AddLeader>),
      RedlineMethod(87, L"ModifyRedLeader", Through<&Manager::ModifyLeader, short>),
      RedlineMethod(89, L"SaveRedline", SaveRedline),
      RedlineMethod(90, L"AddRedHighlight", Between<&Manager::AddHighlight>),
      RedlineMethod(91, L"ModifyRedHighlight", Between<&Manager::ModifyHighlight, short>),
      RedlineMethod(97, L"AddRedFreehandCloud", Through<&Manager::AddFreehandCloud>),
      RedlineMethod(98, L"ModifyRedFreehandCloud", Through<&Manager::ModifyPolyLine, short>),
  };
}

}  // namespace korvo::methods
