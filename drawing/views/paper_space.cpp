/*
 * Frames the paper sheet as a flat plan and fits the windows on it through which the model is
 * seen. A window's place on the screen is found by sending its paper rectangle through the paper
 * view, so the paper view has to be updated first and the windows after it.
 */
#include "drawing/views/paper_space.h"

#include "drawing/drawing_state.h"

namespace korvo {
namespace {

constexpr double kDefaultSheetWidth = 12.0;
constexpr double kDefaultSheetHeight = 9.0;
// The width of 35 mm film.
constexpr double kFloatingLensFactor = 1.0 / 36.0;

Box2D PaperRectOf(const ViewportRecord& record) {
  return Box2D::Around({record.center.x, record.center.y}, record.width, record.height);
}

}  // namespace

CPaperSpaceView::CPaperSpaceView(const CDrawingState& owner) : CViewport(owner) {
  view.Frame({{0.0, 0.0}, {kDefaultSheetWidth, kDefaultSheetHeight}});
  home = view;
}

void CPaperSpaceView::InitFromEntity(const ViewportRecord& record) {
  // InitFromViewData overwrites the view, so the sheet is kept for a record without a positive
  // width and height.
  const View sheet = view;
  InitFromViewData(record.view);
  view.Frame(record.width > 0.0 && record.height > 0.0
                 ? PaperRectOf(record)
                 : Box2D::Around(sheet.center, sheet.Width(), sheet.height));
  Update();
  // The home view was taken before the sheet was framed and made a plan, so it is taken again.
  home = view;
}

void CPaperSpaceView::Update() {
  view.direction = kZAxis;
  view.target = {};
  view.twist = 0.0;
  view.perspective = false;
  CViewport::Update();
}

// A side that nothing has set is that of a square as wide as the default sheet.
Box2D CPaperSpaceView::ProjectExtents() const {
  constexpr Box2D kUnset = CDrawingState::kNoPaperExtents;
  const Box2D& box = Owner().paperExtents;
  return {{box.min.x == kUnset.min.x ? 0.0 : box.min.x,  //
           box.min.y == kUnset.min.y ? 0.0 : box.min.y},
          {box.max.x == kUnset.max.x ? kDefaultSheetWidth : box.max.x,
           box.max.y == kUnset.max.y ? kDefaultSheetWidth : box.max.y}};
}

void CViewportEntity::InitFromEntity(const ViewportRecord& record) {
  InitFromViewData(record.view);
  paperRect = PaperRectOf(record);
  frameColor = record.color;
  frameLayer = record.layerIndex;
  SetFrozenLayers(record.frozenLayers);
}

void CViewportEntity::Update() {
  // A view without an aspect gets that of its paper window: 8 by 4 units give 2.
  if (view.aspect == 0.0) {
    view.aspect = paperRect.Height() == 0.0 ? 1.0 : paperRect.Width() / paperRect.Height();
  }
  const auto onScreen = [this](const Point2D& corner) {
    const Point3D point = Owner().paperView.WorldToScreen({corner.x, corner.y, 0.0});
    return Point2D{point.x, point.y};
  };
  BuildTransforms({onScreen(paperRect.min), onScreen(paperRect.max)}, kFloatingLensFactor);
}

}  // namespace korvo
