#include "drawing/views/zoom.h"

#include <cmath>

#include "drawing/drawing_state.h"
#include "drawing/views/sound_view.h"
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

// What is flat along an axis is given room to be seen in, as much on either side.
Box2D WithArea(Box2D box) {
  constexpr double kFlat = 1e-10;
  constexpr double kFlatHeight = 1.0;
  if (std::abs(box.Height()) < kFlat) {
    box.min.y -= kFlatHeight / 2;
    box.max.y += kFlatHeight / 2;
  }
  if (std::abs(box.Width()) < kFlat) {
    box.min.x -= box.Height() / 2;
    box.max.x += box.Height() / 2;
  }
  return box;
}

// The window in which a box that is to be seen whole is drawn on the pixels within the frame,
// which the screen rectangle's edges need not meet: from the first of them, so that what is to
// spare lies at the right or at the top, as everywhere.
Box2D WithinFrame(const CViewport& viewport, const Box2D& box) {
  constexpr double kFramePixels = 1.0;
  const Box2D& screen = viewport.ScreenRect();
  const Box2D frame = viewport.FrameLines();
  const Box2D inside{{frame.min.x + kFramePixels, frame.min.y + kFramePixels},
                     {frame.max.x - kFramePixels, frame.max.y - kFramePixels}};
  if (inside.Width() <= 0.0 || inside.Height() <= 0.0) return box;
  const double scale = std::min(inside.Width() / box.Width(), inside.Height() / box.Height());
  if (!std::isfinite(scale) || scale <= 0.0) return box;
  return {{box.min.x - (inside.min.x - screen.min.x) / scale,
           box.min.y - (inside.min.y - screen.min.y) / scale},
          {box.max.x + (screen.max.x - inside.max.x) / scale,
           box.max.y + (screen.max.y - inside.max.y) / scale}};
}

View ViewOfLimits(const CDrawingState& state, const CViewport& viewport) {
  const Box2D& limits = state.limits;
  const Point3D& direction = viewport.view.direction;
  const bool isPlan = direction.x == 0.0 && direction.y == 0.0;
  if (!isPlan || !limits.Holds(state.ShownExtents())) return ViewOfExtents(viewport);
  const Box3D box{{limits.min.x, limits.min.y, 0.0}, {limits.max.x, limits.max.y, 0.0}};
  return ViewOfWindow(viewport, WithArea(viewport.ProjectBox(box)));
}

// Replaces the view by `newView(viewport)`, which may try views on the viewport to find it, and
// remembers the one it replaced.
template <typename NewView>
ResultCode ChangeView(CDrawingState& state, CViewport* viewport, NewView newView) {
  if (viewport == nullptr) return kErrorBadViewport;
  const View before = viewport->view;
  const View after = newView(*viewport);
  viewport->view = before;
  if (!TakeSoundView(state, *viewport, after)) return kErrorGeneral;
  viewport->PushHistory(before);
  return kSuccess;
}

// A change of view that a view in perspective only remembers.
template <typename NewView>
ResultCode Zoom(CDrawingState& state, CViewport* viewport, NewView newView) {
  if (viewport != nullptr && viewport->view.perspective) {
    viewport->PushHistory();
    return kSuccess;
  }
  return ChangeView(state, viewport, newView);
}

// Gives a viewport that has lost its mapping the first sound view of: its extents as it looks at
// them, its extents in a plan, and a unit about the world's origin. The lost view is not
// remembered, for it could not be shown again.
ResultCode Recover(CDrawingState& state, CViewport& viewport) {
  View plain;
  plain.height = 1.0;
  plain.direction = kZAxis;
  const auto framed = [&state, &viewport](const View& looking) {
    const View before = viewport.view;
    viewport.view = looking;
    state.UpdateViewport(viewport);
    const View extents = ViewOfExtents(viewport);
    viewport.view = before;
    return TakeSoundView(state, viewport, extents);
  };
  const bool recovered =
      framed(viewport.view) || framed(plain) || TakeSoundView(state, viewport, plain);
  return recovered ? kSuccess : kErrorGeneral;
}

}  // namespace

View ViewOfExtents(const CViewport& viewport) {
  return ViewOfWindow(viewport, WithinFrame(viewport, WithArea(viewport.ProjectExtents())));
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
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport != nullptr && !viewport->IsMappingSound()) return Recover(state, *viewport);
  return Zoom(state, viewport, ViewOfExtents);
}

// The limits are those of model space, so the paper view is never meant.
ResultCode ZoomAll(CDrawingState& state, int viewportIndex) {
  return Zoom(state, state.PointedViewport(viewportIndex),
              [&state](const CViewport& viewport) { return ViewOfLimits(state, viewport); });
}

ResultCode ZoomWindow(CDrawingState& state, int viewportIndex, Point corner, Point opposite,
                      Asker asker) {
  if (corner.x == opposite.x || corner.y == opposite.y) return kErrorGeneral;
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  const bool inPerspective = viewport != nullptr && viewport->view.perspective;
  // A script waits for its answer and nobody may be there to close a message.
  if (inPerspective && asker == Asker::kScript) return kErrorGeneral;
  const ResultCode result = Zoom(state, viewport, [=](const CViewport& zoomed) {
    return ViewOfScreenWindow(zoomed, corner, opposite);
  });
  // Last of all, for the host may close the drawing while the message is up.
  if (inPerspective) {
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
  return ChangeView(state, viewport, [dx, dy](const CViewport& panned) {
    View view = panned.view;
    view.pan = {view.pan.x + dx, view.pan.y + dy};
    return view;
  });
}

// The twist, the lens and the perspective stay.
ResultCode RestoreVPort(CDrawingState& state, int viewportIndex) {
  return ChangeView(state, state.AddressedViewport(viewportIndex), [](const CViewport& viewport) {
    View view = viewport.view;
    const View& home = viewport.home;
    view.direction = home.direction;
    view.target = home.target;
    view.center = home.center;
    view.height = home.height;
    view.aspect = home.aspect;
    view.pan = {};
    return view;
  });
}

// A parallel view is then fitted to the extents; one in perspective keeps looking as it did.
ResultCode SetViewPoint(CDrawingState& state, int viewportIndex, const Point3D& direction) {
  CViewport* viewport = state.AddressedViewport(viewportIndex);
  if (viewport == nullptr || viewport == &state.paperView) return kErrorBadViewport;
  if (!direction.IsFinite()) return kErrorGeneral;
  return ChangeView(state, viewport, [&direction](CViewport& turned) {
    turned.view.direction = direction;
    turned.Update();
    return turned.view.perspective ? turned.view : ViewOfExtents(turned);
  });
}

}  // namespace korvo
