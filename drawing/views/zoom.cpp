#include "drawing/views/zoom.h"

#include <cmath>

#include "drawing/drawing_state.h"
#include "platform/system.h"

namespace korvo {
namespace {

// The view that shows `window`, a part of the viewport's eye plane, with its target at the origin.
View ViewOfWindow(const CViewport& viewport, const Box2D& window) {
  View view = viewport.view;
  view.Frame(window);
  view.target = {};
  view.pan = {};
  // A twist turns about the target, so moving that shifts the whole plane.
  const Point3D shift = viewport.ViewRotate({});
  view.center = {view.center.x - shift.x, view.center.y - shift.y};
  return view;
}

// What is flat along an axis is given room to be seen in.
Box2D WithArea(Box2D box) {
  constexpr double kFlat = 1e-10;
  if (std::abs(box.Height()) < kFlat) box.max.y += 1.0;
  if (std::abs(box.Width()) < kFlat) {
    box.min.x -= box.Height() / 2;
    box.max.x += box.Height() / 2;
  }
  return box;
}

View ViewOfLimits(const CDrawingState& state, const CViewport& viewport) {
  const Box2D& limits = state.limits;
  const Point3D& direction = viewport.view.direction;
  const bool isPlan = direction.x == 0.0 && direction.y == 0.0;
  if (!isPlan || !limits.Holds(state.extents)) return ViewOfExtents(viewport);
  const Box3D box{{limits.min.x, limits.min.y, 0.0}, {limits.max.x, limits.max.y, 0.0}};
  return ViewOfWindow(viewport, WithArea(viewport.ProjectBox(box)));
}

// Remembers the view and, unless it is in perspective, replaces it by `newView(viewport)`.
template <typename NewView>
ResultCode Zoom(CDrawingState& state, CViewport* viewport, NewView newView) {
  if (viewport == nullptr) return kErrorBadViewport;
  viewport->PushHistory();
  if (!viewport->view.perspective) {
    viewport->view = newView(*viewport);
    state.UpdateViewport(*viewport);
  }
  return kSuccess;
}

}  // namespace

View ViewOfExtents(const CViewport& viewport) {
  return ViewOfWindow(viewport, WithArea(viewport.ProjectExtents()));
}

View ViewOfScreenWindow(const CViewport& viewport, Point corner, Point opposite) {
  const auto inEyePlane = [&viewport](double x, double y) {
    const Point3D eye = viewport.ViewRotate(viewport.ScreenToWorld({x, y, 0.0}));
    return Point2D{eye.x, eye.y};
  };
  return ViewOfWindow(viewport,
                      {inEyePlane(corner.x, corner.y), inEyePlane(opposite.x, opposite.y)});
}

ResultCode ZoomExtents(CDrawingState& state, int viewportIndex) {
  return Zoom(state, state.AddressedViewport(viewportIndex), ViewOfExtents);
}

// The limits are those of model space, so the paper view is never meant.
ResultCode ZoomAll(CDrawingState& state, int viewportIndex) {
  return Zoom(state, state.PointedViewport(viewportIndex),
              [&state](const CViewport& viewport) { return ViewOfLimits(state, viewport); });
}

ResultCode ZoomWindow(CDrawingState& state, int viewportIndex, Point corner, Point opposite) {
  if (corner.x == opposite.x || corner.y == opposite.y) return kErrorGeneral;
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  const ResultCode result = Zoom(state, viewport, [=](const CViewport& zoomed) {
    return ViewOfScreenWindow(zoomed, corner, opposite);
  });
  // Last of all, for the host may close the drawing while the message is up.
  if (viewport != nullptr && viewport->view.perspective) {
    ShowMessage("Zoomwindow not available in perspectivemode", "Korvo view",
                MessageOwner::kFocusWindow);
  }
  return result;
}

ResultCode ZoomScale(CDrawingState& state, int viewportIndex, double factor) {
  if (factor <= 0.0 || !std::isfinite(factor)) return kErrorGeneral;
  return Zoom(state, state.AddressedViewport(viewportIndex), [factor](const CViewport& viewport) {
    View view = viewport.view;
    view.height *= 1.0 / factor;
    return view;
  });
}

ResultCode ZoomPrevious(CDrawingState& state, int viewportIndex) {
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  if (!viewport->PopHistory()) return kErrorNoPreviousView;
  state.UpdateViewport(*viewport);
  return kSuccess;
}

ResultCode Pan(CDrawingState& state, int viewportIndex, double dx, double dy) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return kErrorGeneral;
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport != nullptr && viewport->view.perspective) return kSuccess;
  return Zoom(state, viewport, [dx, dy](const CViewport& panned) {
    View view = panned.view;
    view.pan = {view.pan.x + dx, view.pan.y + dy};
    return view;
  });
}

ResultCode RestoreVPort(CDrawingState& state, int viewportIndex) {
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport == nullptr) return kErrorBadViewport;
  viewport->PushHistory();
  View& view = viewport->view;
  const View& home = viewport->home;
  view.direction = home.direction;
  view.target = home.target;
  view.center = home.center;
  view.height = home.height;
  view.aspect = home.aspect;
  view.pan = {};
  state.UpdateViewport(*viewport);
  return kSuccess;
}

ResultCode SetViewPoint(CDrawingState& state, int viewportIndex, const Point3D& direction) {
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport == nullptr || viewport == &state.paperView) return kErrorBadViewport;
  viewport->PushHistory();
  viewport->view.direction = direction;
  viewport->Update();
  if (!viewport->view.perspective) {
    viewport->view = ViewOfExtents(*viewport);
    viewport->Update();
  }
  return kSuccess;
}

}  // namespace korvo
