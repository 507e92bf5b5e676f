/*
 * Decides which menu commands are available and carries them out, using one table that joins each
 * ID to a rule and an action. IsCommandEnabled and RunCommand both search it through FindEnabled,
 * so what is grey in the menu cannot be run either. Actions change the drawing's view or the
 * redlines, switch the mouse mode, or open a dialog, mostly under a ModalScope.
 */
#include "control/input/commands.h"

#include <functional>
#include <utility>

#include "control/dialogs/dialogs.h"
#include "control/korvo_ctrl.h"
#include "control/services/hyperlink.h"
#include "control/services/printing.h"
#include "drawing/views/zoom.h"
#include "res/resource.h"

namespace korvo {
namespace {

using ModalScope = COleControl::ModalScope;

// When commands are enabled

bool Always(CKorvoCtrl&) {
  return true;
}

bool IsIdle(CKorvoCtrl& control) {
  return control.Mouse().Mode() == MouseMode::kIdle;
}

bool IdleWithDrawing(CKorvoCtrl& control) {
  return IsIdle(control) && control.Drawing() != nullptr;
}

// Null without a drawing, so callers have to test the result before they look at the view.
const CViewport* ActiveViewport(CKorvoCtrl& control) {
  if (control.Drawing() == nullptr) return nullptr;
  return control.Drawing()->State().AddressedViewport(control.Document().activeViewport);
}

bool CanZoom(CKorvoCtrl& control) {
  const CViewport* const viewport = ActiveViewport(control);
  return IsIdle(control) && viewport != nullptr && !viewport->view.perspective;
}

// Unlike CanZoom, this also holds when there is no drawing or no viewport. The action can
// therefore start without a drawing, and ChangeView has to test for one.
bool CanZoomBack(CKorvoCtrl& control) {
  const CViewport* const viewport = ActiveViewport(control);
  return IsIdle(control) && (viewport == nullptr || !viewport->view.perspective);
}

bool CanMeasure(CKorvoCtrl& control) {
  const CDrawingDoc& document = control.Document();
  // A negative viewport index is accepted only in paper space.
  return IdleWithDrawing(control) &&
         (document.activeViewport >= 0 || document.DrawingMode() == SpaceMode::kPaper);
}

// The rules built on this one may use Redlines() without a null test, provided that they call it
// first.
bool CanRedline(CKorvoCtrl& control) {
  return control.Redlines() != nullptr && control.Properties().enableRedlining;
}

bool IdleAndCanRedline(CKorvoCtrl& control) {
  return IsIdle(control) && CanRedline(control);
}

bool CanTakeTool(CKorvoCtrl& control) {
  // Besides the idle mode, any redlining mode will do, so the user can go from one tool straight
  // to another.
  return (IsIdle(control) || control.Mouse().IsRedlining()) && CanRedline(control);
}

bool CanEditRedlines(CKorvoCtrl& control) {
  // The order matters: CanTakeTool has made sure that there are redlines before they are counted.
  return CanTakeTool(control) && control.Redlines()->GetCount() > 0;
}

bool CanDeleteRedline(CKorvoCtrl& control) {
  return control.Mouse().IsRedlining() && control.Redlines() != nullptr &&
         (control.Properties().enableRedlining || control.Redlines()->HasSelection());
}

bool CanDeleteAllRedlines(CKorvoCtrl& control) {
  // CanEditRedlines alone would also allow this in the middle of redlining; the idle test rules
  // that out.
  return IsIdle(control) && CanEditRedlines(control);
}

// What they do. Their rule holds when they start, but no longer once a dialog has been open.

using Action = std::function<void(CKorvoCtrl&)>;

Action Enter(MouseMode mode) {
  return [mode](CKorvoCtrl& control) { control.Mouse().SetMode(mode); };
}

// Wraps a view function into an action on the active viewport, which is looked up when the command
// runs and not when the table is built. The function's result is not used: the control is
// repainted in any case.
Action ChangeView(std::function<ResultCode(CDrawingState&, int viewportIndex)> change) {
  return [change = std::move(change)](CKorvoCtrl& control) {
    CDrawing* const drawing = control.Drawing();
    if (drawing != nullptr) change(drawing->State(), control.Document().activeViewport);
    control.InvalidateControl();
  };
}

Action ZoomBy(double factor) {
  return ChangeView(
      [factor](CDrawingState& state, int viewport) { return ZoomScale(state, viewport, factor); });
}

Action TakeTool(RedlineType type) {
  return [type](CKorvoCtrl& control) {
    // Redlines() is not tested here, so a command with this action needs a rule that includes
    // CanRedline.
    control.Redlines()->BeginNew(type, control.Screen());
    control.Mouse().SetMode(MouseMode::kRedlineTool);
  };
}

void OnOpen(CKorvoCtrl& control) {
  constexpr std::string_view kFilter =
      "Drawing Files (*.dwg) |*.dwg|DXF Files (*.dxf)|*.dxf|CALS Group4|*.cal|"
      "All Files (*.*) | *.* ||";
  const ModalScope modal(control);
  if (const auto path = ShowOpenDialog(modal.Owner(), kFilter)) control.ShowLocalDrawing(*path);
}

void OnInfo(CKorvoCtrl& control) {
  // The temporary scope lasts until the end of the full expression, and so for as long as the
  // dialog is open.
  ShowDrawingInfo(ModalScope(control).Owner(), control.Document());
}

HelpSetting HelpOf(CKorvoCtrl& control) {
  // The callback refers to the control, so the setting must not be kept for longer than the
  // control lives. Asking for help fires an event to the host with the topic's number.
  return {control.Properties().enableHelp, [&control](HelpTopic topic) {
            control.FireEvent(kHelpEvent, {static_cast<short>(topic)});
          }};
}

// Any other result repaints, errors included. The dialogs also report a cancel when there is no
// drawing.
void RedrawUnlessCancelled(CKorvoCtrl& control, ResultCode result) {
  if (result != kErrorCancelled) control.InvalidateControl();
}

void OnLayers(CKorvoCtrl& control) {
  const ModalScope modal(control);
  RedrawUnlessCancelled(control,
                        ShowLayersDialog(modal.Owner(), control.Document(), HelpOf(control)));
}

void OnViewPoint(CKorvoCtrl& control) {
  const ModalScope modal(control);
  RedrawUnlessCancelled(control,
                        ShowViewPointDialog(modal.Owner(), control.Document(), HelpOf(control)));
}

void OnBlocks(CKorvoCtrl& control) {
  const ModalScope modal(control);
  RedrawUnlessCancelled(control, ShowBlocksDialog(modal.Owner(), control.Document()));
}

void OnNamedView(CKorvoCtrl& control) {
  control.Mouse().OnEditNamedView();
}

void OnZoomScale(CKorvoCtrl& control) {
  const ModalScope modal(control);
  // The dialog calls this on each OK whose text passes its own check. Success closes the dialog,
  // so a drawing that is gone ends it quietly, while a refused factor keeps it open for another
  // try.
  const auto zoom = [&control](double factor) {
    CDrawing* const drawing = control.Drawing();
    if (drawing == nullptr) return kSuccess;  // the host has closed it meanwhile
    return ZoomScale(drawing->State(), control.Document().activeViewport, factor);
  };
  if (ShowZoomScaleDialog(modal.Owner(), zoom)) control.InvalidateControl();
}

void OnRedliningSave(CKorvoCtrl& control) {
  control.MessageBoxOk(control.Document().WriteRedlineCopy()
                           ? "Redline information successfully saved"
                           : "Error in saving Redline information");
}

void OnRedliningEdit(CKorvoCtrl& control) {
  control.Mouse().SetMode(MouseMode::kRedlineSelection);
  control.Redlines()->StopSelection(control.Screen(), false);
}

void OnRedliningColor(CKorvoCtrl& control) {
  const ModalScope modal(control);
  // Without a window of its own the control uses the modal owner for the color dialog.
  const HWND over = control.Window() != nullptr ? control.Window() : modal.Owner();
  const std::optional<ColorRef> color = ShowColorDialog(over, Rgb(255, 0, 0));
  // Tested again because the redlines may have gone while the dialog was open.
  if (color && control.Redlines() != nullptr) {
    control.Redlines()->SetColor(*color, control.Screen());
  }
}

void OnRedliningDelete(CKorvoCtrl& control) {
  control.Mouse().DeleteSelectedRedline();
}

void OnRedliningDeleteAll(CKorvoCtrl& control) {
  // Nothing is repainted unless the deletion succeeded.
  if (control.Redlines()->DeleteAll() == kSuccess) control.InvalidateControl();
}

void OnProperties(CKorvoCtrl& control) {
  if (control.OnProperties(control.Window())) control.InvalidateControl();
}

void OnHelpContents(CKorvoCtrl& control) {
  WinHelpA(control.Window(), "Plotlens.hlp", HELP_CONTENTS, 0);
}

struct Command {
  int id;
  bool (*isEnabled)(CKorvoCtrl&);
  // A std::function, since some actions carry a value such as a mouse mode, a zoom factor or a
  // redline type, and others are member functions of the control. The rules carry nothing, so
  // plain pointers do for them.
  Action run;
};

// Get Redline, Send Redline and Delete Link are in the menu but not here, and so always grey.
const Command kCommands[] = {
    {ID_DRAWING_OPEN, Always, OnOpen},
    {ID_DRAWING_REDRAW, IdleWithDrawing, &CKorvoCtrl::InvalidateControl},
    {ID_DRAWING_PRINT, IdleWithDrawing, OnFilePrint},
    {ID_DRAWING_INFO, IdleWithDrawing, OnInfo},

    {ID_EDIT_LAYERS, IdleWithDrawing, OnLayers},
    {ID_EDIT_VIEW_POINT, CanZoom, OnViewPoint},
    {ID_EDIT_RESTORE_VIEWPORT, CanZoom, ChangeView(RestoreVPort)},
    {ID_EDIT_NAMED_VIEW, IdleWithDrawing, OnNamedView},
    {ID_EDIT_BLOCKS, IdleWithDrawing, OnBlocks},
    {ID_EDIT_COPY, IdleWithDrawing, Enter(MouseMode::kCopy)},

    {ID_ZOOM_WINDOW, CanZoom, Enter(MouseMode::kZoomWindow)},
    {ID_ZOOM_EXTENTS, CanZoom, ChangeView(ZoomExtents)},
    {ID_ZOOM_SCALE, CanZoom, OnZoomScale},
    {ID_ZOOM_LIMITS, CanZoom, ChangeView(ZoomAll)},
    {ID_ZOOM_IN, CanZoom, ZoomBy(2.0)},
    {ID_ZOOM_OUT, CanZoom, ZoomBy(0.5)},
    {ID_ZOOM_PREVIOUS, CanZoomBack, ChangeView(ZoomPrevious)},
    {ID_ZOOM_PAN, CanZoom, Enter(MouseMode::kPan)},

    {ID_REDLINE_SAVE, IdleAndCanRedline, OnRedliningSave},
    {ID_REDLINE_EDIT, CanEditRedlines, OnRedliningEdit},
    {ID_REDLINE_COLOR, CanRedline, OnRedliningColor},
    {ID_REDLINE_DELETE, CanDeleteRedline, OnRedliningDelete},
    {ID_REDLINE_DELETE_ALL, CanDeleteAllRedlines, OnRedliningDeleteAll},
    {ID_REDLINE_LINE, CanTakeTool, TakeTool(RedlineType::kLine)},
    {ID_REDLINE_POLYLINE, CanTakeTool, TakeTool(RedlineType::kPolyline)},
    {ID_REDLINE_CIRCLE, CanTakeTool, TakeTool(RedlineType::kCircle)},
    {ID_REDLINE_CIRCULAR_CLOUD, CanTakeTool, TakeTool(RedlineType::kCloud)},
    {ID_REDLINE_FREE_HAND_CLOUD, CanTakeTool, TakeTool(RedlineType::kFreehandCloud)},
    {ID_REDLINE_BOX, CanTakeTool, TakeTool(RedlineType::kBox)},
    {ID_REDLINE_NOTES, CanTakeTool, TakeTool(RedlineType::kText)},
    {ID_REDLINE_HIGHLIGHT, CanTakeTool, TakeTool(RedlineType::kHighlight)},
    {ID_REDLINE_LEADER, CanTakeTool, TakeTool(RedlineType::kLeader)},

    {ID_LINK_NEW, IdleAndCanRedline, TakeTool(RedlineType::kHyperlink)},
    {ID_LINK_GO_BACK, Always, OnHyperlinkGoBack},
    {ID_LINK_GO_FORWARD, Always, OnHyperlinkGoForward},

    {ID_MEASURE_DISTANCE, CanMeasure, Enter(MouseMode::kMeasure)},
    {ID_PROPERTIES, Always, OnProperties},
    {ID_HELP_CONTENTS, Always, OnHelpContents},
    {ID_HELP_ABOUT, Always, &CKorvoCtrl::AboutBox},
    {ID_WELCOME, Always, OnWelcome},
};

// Gives null both for an ID that is not in the table and for one whose rule fails now. The rule is
// evaluated on each call, and no result is remembered.
const Command* FindEnabled(CKorvoCtrl& control, int id) {
  for (const Command& command : kCommands) {
    if (command.id == id && command.isEnabled(control)) return &command;
  }
  return nullptr;
}

}  // namespace

bool IsCommandEnabled(CKorvoCtrl& control, int id) {
  return FindEnabled(control, id) != nullptr;
}

void RunCommand(CKorvoCtrl& control, int id) {
  // The rule is checked again at this point, because the control's state may have changed since
  // the menu was shown.
  if (const Command* const command = FindEnabled(control, id)) command->run(control);
}

}  // namespace korvo
