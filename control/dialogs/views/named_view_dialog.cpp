/*
 * Runs the dialog that lists a drawing's named views and restores, creates, deletes or describes
 * them. The list box and views_ are kept in step: row 0 is the current view and row n is views_[n
 * - 1]. Changes stay in views_ until Commit writes them to the drawing state, records the outcome
 * and ends the dialog. Picking a window needs the dialog closed, so New can end it with
 * kPickWindow, and a later call with the picked window goes on from there.
 */
#include <utility>
#include <vector>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/views/new_view_dialog.h"
#include "control/dialogs/views/view_description_dialog.h"
#include "document/drawing_doc.h"
#include "drawing/views/zoom.h"
#include "res/resource.h"

namespace korvo {
namespace {

// Edits a copy of the drawing's named views, which every way out of the dialog writes back.
class CNamedViewDlg final : public CDialog {
 public:
  CNamedViewDlg(CDrawingState& state, int viewportIndex, std::optional<PickedWindow> picked)
      : CDialog(IDD_NAMED_VIEW),
        state_(state),
        viewportIndex_(viewportIndex),
        picked_(std::move(picked)),
        views_(state.namedViews) {}

  const NamedViewResult& Result() const { return result_; }

 private:
  void OnInitDialog() override {
    FillList();
    // Posted rather than called, so that New opens its own dialog only after this one has finished
    // initialising.
    if (picked_) PostMessageA(Window().Handle(), WM_COMMAND, IDC_VIEW_NEW, 0);
  }

  void OnOK() override { Commit({NamedViewEnd::kClosed}); }
  // Does nothing, so a cancel command leaves the dialog open and its edits in place.
  void OnCancel() override {}

  void OnClicked(int id) override {
    switch (id) {
      case IDC_VIEW_RESTORE:
        return OnRestoreView();
      case IDC_VIEW_NEW:
        return OnNew();
      case IDC_VIEW_DELETE:
        return OnDelete();
      case IDC_VIEW_DESCRIPTION:
        return OnDescription();
    }
  }

  void OnNotification(int id, int code) override {
    if (id == IDC_VIEW_LIST && code == LBN_SELCHANGE) EnableButtons();
  }

  void OnRestoreView() {
    const CNamedView* const view = SelectedView();
    // The row of the current view has nothing to restore, so the dialog just closes.
    if (view == nullptr) return Commit({NamedViewEnd::kClosed});
    CViewport* const viewport = state_.AddressedViewport(viewportIndex_);
    if (viewport != nullptr && view->SuitsSpaceOf(state_)) view->ShowIn(state_, *viewport);
    Commit({NamedViewEnd::kRestored});
  }

  void OnNew() {
    const CViewport* const viewport = state_.AddressedViewport(viewportIndex_);
    if (viewport == nullptr) return;
    // The addressed viewport is paper space itself only when it is the very object
    // state_.paperView, hence the comparison of addresses.
    const bool paperSpace = viewport == &state_.paperView;
    const std::string name = picked_ ? picked_->viewName : "";
    // The new dialog holds a reference to views_ and changes it on OK, so the list box has to be
    // refilled afterwards. Any other end leaves views_ as it was.
    CNewViewDlg dialog(CNamedView::FromView(name, PendingView(*viewport), paperSpace), views_);
    const int end = dialog.DoModal(Window().Handle());
    if (end == IDOK) FillList();
    if (end == CNewViewDlg::kSpecifyWindow) Commit({NamedViewEnd::kPickWindow, dialog.TypedName()});
  }

  void OnDelete() {
    if (SelectedView() == nullptr) return;
    // A selected view implies a row above 0, so the selection has a value here.
    const int row = *List().Selection();
    List().Send(LB_DELETESTRING, row);
    views_.erase(views_.begin() + (row - 1));
    // Deleting row 3 erases views_[2] and selects row 2; deleting row 1 falls back to the current
    // view.
    List().Select(row - 1);
    // Selecting from code sends no LBN_SELCHANGE, so the buttons must be updated by hand.
    EnableButtons();
  }

  void OnDescription() const {
    if (const CNamedView* const view = SelectedView()) {
      return ShowViewDescription(Window().Handle(), *view);
    }
    const View& current = state_.spaceMode == SpaceMode::kFloating
                              ? state_.paperViewports.GetAt(viewportIndex_).view
                              : state_.tiles.GetAt(viewportIndex_).view;
    ShowViewDescription(Window().Handle(),
                        CNamedView::FromView("Current Viewport", current, false));
  }

  // What New offers to name: the picked window where there is one, else the current view.
  View PendingView(const CViewport& viewport) const {
    if (!picked_) return viewport.view;
    if (viewport.view.perspective) {
      ShowMessageBox("Window selection not available in perspectivemode", "Korvo view");
      return viewport.view;
    }
    // A click without a drag spans no window, and a view of it could show nothing.
    const Point corner = picked_->corner;
    const Point opposite = picked_->oppositeCorner;
    if (corner.x == opposite.x || corner.y == opposite.y) return viewport.view;
    return ViewOfScreenWindow(viewport, corner, opposite);
  }

  CListBox List() const { return CListBox(Item(IDC_VIEW_LIST)); }

  // Null for the first row, which stands for the current view.
  const CNamedView* SelectedView() const {
    // No selection counts as row 0. The pointer leads into views_ and is valid only until that
    // vector changes.
    const int row = List().Selection().value_or(0);
    return row > 0 ? &views_.at(row - 1) : nullptr;
  }

  void FillList() const {
    List().Clear();
    List().AddRow("*Current*");
    // Rows must stay in the order of views_, because SelectedView and OnDelete find a view by its
    // row.
    for (const CNamedView& view : views_) {
      List().AddRow((view.paperSpace ? "PSPACE - " : "MSPACE - ") + view.name);
    }
    List().Select(0);
    EnableButtons();
  }

  void EnableButtons() const {
    const CNamedView* const view = SelectedView();
    // Restore stays enabled on the current view's row, where it only closes the dialog.
    Item(IDC_VIEW_RESTORE).Enable(view == nullptr || view->SuitsSpaceOf(state_));
    Item(IDC_VIEW_DELETE).Enable(view != nullptr);
  }

  void Commit(NamedViewResult result) {
    state_.namedViews = views_;
    result_ = std::move(result);
    // Every outcome ends with IDOK; what sets them apart is result_.
    End(IDOK);
  }

  CDrawingState& state_;
  int viewportIndex_;
  std::optional<PickedWindow> picked_;
  std::vector<CNamedView> views_;
  NamedViewResult result_;
};

}  // namespace

NamedViewResult ShowNamedViewDialog(HWND parent, CDrawingDoc& document,
                                    const std::optional<PickedWindow>& picked) {
  // The dialog keeps a reference to the drawing's state, so this shared pointer has to hold the
  // drawing until DoModal returns.
  const std::shared_ptr<CDrawing> drawing = document.ShareDrawing();
  if (!drawing || drawing->State().AddressedViewport(document.activeViewport) == nullptr) return {};
  CNamedViewDlg dialog(drawing->State(), document.activeViewport, picked);
  dialog.DoModal(parent);
  return dialog.Result();
}

}  // namespace korvo
