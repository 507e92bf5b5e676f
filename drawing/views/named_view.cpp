/*
 * Keeps the drawing's list of named views: builds them from file records or from what a viewport
 * shows, and creates, removes and displays them by name. The list lives in the drawing state, and
 * each operation searches it by the upper-case form of the name. Displaying a view hands it to
 * TakeSoundView, and the view it replaces goes into the viewport's history.
 */
#include "drawing/views/named_view.h"

#include <algorithm>
#include <utility>

#include "drawing/drawing_state.h"
#include "drawing/views/sound_view.h"
#include "platform/text.h"

namespace korvo {
namespace {

auto FindNamedView(CDrawingState& state, std::string_view name) {
  // Only the name asked for is converted; stored names are compared as they stand. CreateNamedView
  // therefore stores them in upper case.
  return std::ranges::find(state.namedViews, ToUpper(name), &CNamedView::name);
}

// Here a negative index is refused in paper space too.
CViewport* ViewportOf(CDrawingState& state, int index) {
  return index < 0 ? nullptr : state.AddressedViewport(index);
}

}  // namespace

CNamedView CNamedView::FromRecord(const ViewRecord& record) {
  return {.name = record.name,
          .view = TableView({.height = record.height,
                             .center = record.center,
                             .direction = record.direction,
                             .target = record.target,
                             .lens = record.lensLength,
                             .frontClip = record.frontClip,
                             .backClip = record.backClip,
                             .pan = {}},
                            record.twistAngle, record.viewMode),
          .width = record.width,
          .paperSpace = (record.flags & ViewRecord::kPaperSpace) != 0};
}

CNamedView CNamedView::FromView(std::string name, const View& view, bool paperSpace) {
  return {std::move(name), view, view.Width(), paperSpace};
}

bool CNamedView::SuitsSpaceOf(const CDrawingState& state) const {
  return paperSpace == (state.spaceMode == SpaceMode::kPaper);
}

View CNamedView::ShownView() const {
  View shown = view;
  // The aspect follows from the stored width, whatever the view held: width 8 and height 4 give 2.
  // A height of 0 gives 1 in place of a division by zero.
  shown.aspect = view.height == 0.0 ? 1.0 : width / view.height;
  return shown;
}

bool CNamedView::ShowIn(CDrawingState& state, CViewport& viewport) const {
  // Copied first because a successful TakeSoundView replaces the view. It is pushed only after
  // success, so a refused view leaves no entry in the history.
  const View before = viewport.view;
  if (!TakeSoundView(state, viewport, ShownView())) return false;
  viewport.PushHistory(before);
  return true;
}

bool IsViewName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestViewName;
}

ResultCode CreateNamedView(CDrawingState& state, int viewportIndex, std::string_view name) {
  if (!IsViewName(name)) return kErrorNoSuchView;
  const CViewport* viewport = ViewportOf(state, viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  // The look-up ignores case, so "Plan" is refused when "PLAN" exists.
  if (FindNamedView(state, name) != state.namedViews.end()) return kErrorViewExists;
  // Whether the view belongs to the sheet is told by the viewport's address, since the state has
  // one paper view.
  state.namedViews.push_back(
      CNamedView::FromView(ToUpper(name), viewport->view, viewport == &state.paperView));
  return kSuccess;
}

ResultCode RemoveNamedView(CDrawingState& state, std::string_view name) {
  const auto found = FindNamedView(state, name);
  if (found == state.namedViews.end()) return kErrorNoSuchView;
  state.namedViews.erase(found);
  return kSuccess;
}

ResultCode DisplayNamedView(CDrawingState& state, int viewportIndex, std::string_view name) {
  // The viewport is checked before the name, so when both are bad the answer is kErrorBadViewport.
  CViewport* viewport = ViewportOf(state, viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  const auto found = FindNamedView(state, name);
  // A view saved in the other space is reported as if it did not exist.
  if (found == state.namedViews.end() || !found->SuitsSpaceOf(state)) return kErrorNoSuchView;
  return found->ShowIn(state, *viewport) ? kSuccess : kErrorGeneral;
}

}  // namespace korvo
