/*
 * Draws the frames and the coordinate icons that lie over the viewports. The public functions
 * fetch viewports by index from the drawing state, and the two that draw for all of them stop at
 * the first null or at a fixed limit. They select a pen that contrasts with the background for as
 * long as one viewport's lines take, while DrawViewportBorder draws with whatever the given
 * surface has selected. Icons are laid out from the lower-left corner in screen units and turned
 * into device pixels point by point.
 */
#include "drawing/views/viewport_frames.h"

#include <cstdlib>
#include <initializer_list>

#include "drawing/colors.h"
#include "drawing/drawing_state.h"

namespace korvo {
namespace {

// Pixels of the screen from the viewport's lower-left corner.
constexpr double kAxesInset = 15.0;
constexpr double kBoxInset = 3.0;

// A file can have tens of thousands of viewports. Only the first get a frame and an icon.
constexpr int kMostDecorated = 1024;

Pen PenOn(const CDrawingState& state, ColorRef color) {
  return {ContrastingColor(color, state.background)};
}

void DrawOutline(CDC& dc, const Rect& rect) {
  dc.MoveTo({rect.left, rect.bottom});
  dc.LineTo({rect.right, rect.bottom});
  dc.LineTo({rect.right, rect.top});
  dc.LineTo({rect.left, rect.top});
  dc.LineTo({rect.left, rect.bottom});
}

// The pen has to stay in scope until the outline is drawn, since DrawOutline selects none of its
// own.
void DrawFrame(const CDrawingState& state, const CViewport& viewport, ColorRef color) {
  const ScopedPen pen(state.DC(), PenOn(state, color));
  DrawOutline(state.DC(), viewport.DeviceRect());
}

ColorRef FrameColor(const CDrawingState& state, const CViewportEntity& viewport) {
  if (viewport.frameColor != kColorByLayer) {
    // Numbers that are not positive, other than the by-layer one, have no entry looked up and fall
    // back to black.
    return viewport.frameColor > 0 ? ColorIndexToRgb(viewport.frameColor) : kBlack;
  }
  const ColorIndex layerColor = state.layers.GetAt(viewport.frameLayer).color;
  // A layer's color number may carry a minus sign, which is dropped here: -3 and 3 give the same
  // frame.
  return ColorIndexToRgb(static_cast<ColorIndex>(std::abs(layerColor)));
}

// Two hollow arrows with their letters, lying in the world's xy plane.
void DrawAxesIcon(const CViewport& viewport, CDC& dc, ColorRef color) {
  const Box2D& screen = viewport.ScreenRect();
  // The icon scales with the viewport. For a width of 600 the shaft is 60 long and 20 wide and the
  // head adds 15, so each arrow reaches 75 from the origin.
  const double l = 0.1 * screen.Width();    // the length of a shaft
  const double t = screen.Width() / 30.0;   // its width
  const double k = 0.025 * screen.Width();  // the length of a head
  // clang-format off
  const Point2D segments[][2] = {
      // The x arrow, its head and its letter.
      {{0, 0}, {0, t}}, {{0, t}, {l, t}}, {{l, 0}, {0, 0}},
      {{l, t}, {l, 1.25 * t}}, {{l, 1.25 * t}, {l + k, 0.5 * t}},
      {{l + k, 0.5 * t}, {l, -0.25 * t}}, {{l, -0.25 * t}, {l, 0}},
      {{l / 2, 0.75 * t}, {l - k, 0.25 * t}}, {{l / 2, 0.25 * t}, {l - k, 0.75 * t}},
      // The same for y.
      {{0, 0}, {0, l}}, {{t, l}, {t, 0}}, {{t, 0}, {0, 0}},
      {{0, l}, {-0.25 * t, l}}, {{-0.25 * t, l}, {0.5 * t, l + k}},
      {{0.5 * t, l + k}, {1.25 * t, l}}, {{1.25 * t, l}, {t, l}},
      {{0.25 * t, 0.75 * l}, {0.5 * t, 0.625 * l}}, {{0.25 * t, 0.5 * l}, {0.75 * t, 0.75 * l}},
  };
  // clang-format on

  const auto turned = [&viewport](const Point2D& point) {
    // ViewRotate can move the origin as well as turn about it. Subtracting the image of the origin
    // leaves the turn alone, so the icon does not drift with the view's target.
    return viewport.ViewRotate({point.x, point.y, 0.0}) - viewport.ViewRotate({});
  };
  // An axis that points left or down pushes the icon away from the corner.
  Point2D offset;
  for (const Point3D& end : {turned({l, 0}), turned({0, l})}) {
    if (end.x < offset.x) offset.x -= end.x;
    if (end.y < offset.y) offset.y -= end.y;
  }
  // Scaled by the surface's dots per pixel, so that the gap keeps its apparent size on a finer
  // output.
  const double inset = kAxesInset * dc.DotsPerPixel();
  const auto onDevice = [&](const Point2D& point) {
    const Point3D seen = turned(point);
    return viewport.TruncateToDevice(
        {offset.x + seen.x + screen.min.x + inset, offset.y + seen.y + screen.min.y + inset});
  };
  for (const auto& [from, to] : segments) {
    dc.MoveTo(onDevice(from));
    dc.LineTo(onDevice(to));
    // Sets the end pixel itself, so that it shows whether or not LineTo paints the point it stops
    // at.
    dc.SetPixel(onDevice(to), color);
  }
}

// The front, the top and one side of a box.
void DrawPerspectiveIcon(const CViewport& viewport, CDC& dc) {
  const Box2D& screen = viewport.ScreenRect();
  const auto drawPath = [&](std::initializer_list<Point2D> path) {
    for (const Point2D& point : path) {
      const Point pixel =
          viewport.TruncateToDevice({screen.min.x + point.x, screen.min.y + point.y});
      // The loop variable refers into the list itself, so its address tells the first point, which
      // only moves the pen. Looping over copies would break this test.
      if (&point == path.begin()) {
        dc.MoveTo(pixel);
      } else {
        dc.LineTo(pixel);
      }
    }
  };
  // With a width of 600 and one dot per pixel, the size is 40 and the inset 3: the front face runs
  // from 3 to 43, and the back edges lie at 33 and 60.
  const double size = screen.Width() / 15.0;
  const double inset = kBoxInset * dc.DotsPerPixel();
  const double low = inset;
  const double high = inset + size;
  const double backLow = inset + 0.75 * size;
  const double backHigh = 1.5 * size;
  drawPath({{low, low}, {high, low}, {high, high}, {low, high}, {low, low}});
  drawPath({{high, high}, {backHigh, backHigh}, {backLow, backHigh}, {low, high}});
  drawPath({{backHigh, backHigh}, {backHigh, backLow}, {high, low}});
}

void DrawUcsIcon(const CDrawingState& state, const CViewport& viewport) {
  // Kept in a variable because the axes icon also sets single pixels, which need the pen's
  // adjusted color and not the black asked for.
  const Pen pen = PenOn(state, kBlack);
  const ScopedPen selected(state.DC(), pen);
  if (viewport.view.perspective) {
    DrawPerspectiveIcon(viewport, state.DC());
  } else {
    DrawAxesIcon(viewport, state.DC(), pen.color);
  }
}

}  // namespace

void DrawViewportBorders(CDrawingState& state) {
  for (int index = 0; index < kMostDecorated; ++index) {
    const CViewport* viewport = state.ModelViewport(index);
    if (viewport == nullptr) return;
    if (state.spaceMode != SpaceMode::kTiled) {
      // The same index picks the viewport and the entity that gives its frame color, so the two
      // lists must stay in step. Outside tiled mode the frame is drawn even if the viewport is
      // off.
      DrawFrame(state, *viewport, FrameColor(state, state.paperViewports.GetAt(index)));
    } else if (viewport->on) {
      DrawFrame(state, *viewport, kBlack);
    }
  }
}

ResultCode DrawViewportBorder(CDrawingState& state, int viewportIndex, CDC& dc) {
  const CViewport* viewport = state.ModelViewport(viewportIndex);
  if (viewport == nullptr || state.spaceMode == SpaceMode::kPaper) return kErrorGeneral;
  const Rect frame = viewport->DeviceRect();
  // Grown by one on each side: a frame from 10 to 110 is outlined from 9 to 111, so this outline
  // does not cover the viewport's own.
  DrawOutline(dc, {frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1});
  return kSuccess;
}

void DrawUcsIcons(CDrawingState& state) {
  if (state.spaceMode == SpaceMode::kPaper) return;
  for (int index = 0; index < kMostDecorated; ++index) {
    const CViewport* viewport = state.ModelViewport(index);
    if (viewport == nullptr) return;
    if (viewport->on) DrawUcsIcon(state, *viewport);
  }
}

}  // namespace korvo
