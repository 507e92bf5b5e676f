/*
 * Paints the tripod, the compass and the axes picture at fixed pixel sizes around the center of
 * the rectangle that each is given. Axis ends and arrow points are worked out as offsets from that
 * center, and Offset turns them into pixels. Nothing is kept between calls, so the caller passes
 * the direction again for each paint.
 */
#include "control/dialogs/views/view_point_pictures.h"

#include <cmath>
#include <numbers>

#include "control/dialogs/painting.h"
#include "control/dialogs/views/view_direction.h"

namespace korvo {
namespace {

constexpr int kAxisLength = 50;
constexpr int kTripodReach = 60;
constexpr int kCompassRadius = 50;
constexpr double kArrowSize = 10.0;

// Offsets here have y downwards.
POINT Offset(POINT origin, const Point2D& offset) {
  return {TruncateToPixel(origin.x + offset.x), TruncateToPixel(origin.y + offset.y)};
}

// The third axis runs down and to the left at 45 degrees, at its full length: 50 towards the
// viewer gives (-35.4, 35.4), which is again 50 pixels long.
Point2D ObliqueProject(double across, double down, double towards) {
  const double slant = towards / std::numbers::sqrt2;
  return {across - slant, down + slant};
}

void DrawCross(HDC dc, POINT at, int reach) {
  // The end lies one pixel past the reach, as a GDI line leaves out its last point. With reach 2
  // at (10, 10) this stroke goes from (8, 8) to (13, 13).
  DrawStrokes(dc, {{at.x - reach, at.y - reach}, {at.x + reach + 1, at.y + reach + 1}});
  DrawStrokes(dc, {{at.x + reach, at.y - reach}, {at.x - reach - 1, at.y + reach + 1}});
}

void DrawLetterX(HDC dc, POINT at) {
  DrawCross(dc, at, 4);
}

void DrawLetterY(HDC dc, POINT at) {
  DrawStrokes(dc, {{at.x + 1, at.y - 1}, {at.x + 11, at.y - 11}});
  // The short arm ends at (6, -6), which is the middle of the long stroke.
  DrawStrokes(dc, {{at.x + 1, at.y - 11}, {at.x + 6, at.y - 6}});
}

void DrawLetterZ(HDC dc, POINT at) {
  DrawStrokes(dc,
              {{at.x + 1, at.y}, {at.x + 11, at.y}, {at.x + 1, at.y + 10}, {at.x + 11, at.y + 10}});
}

// A triangle just beyond `tip` that points along `angle`.
void DrawArrowHead(HDC dc, POINT tip, double angle) {
  // For angle 0 both c and s are about 7.07. The base corners then lie at (3.5, 3.5) and (3.5,
  // -3.5) from the tip and the apex at (14.1, 0), so the triangle points right.
  const double c = kArrowSize * std::cos(angle + kEighthTurn);
  const double s = kArrowSize * std::sin(angle + kEighthTurn);
  const POINT oneSide = Offset(tip, {c / 2, s / 2});
  const POINT otherSide = Offset(tip, {s / 2, -c / 2});
  const POINT apex = Offset(tip, {c + s, s - c});
  DrawStrokes(dc, {oneSide, apex, otherSide, oneSide});
}

void DrawDirection(HDC dc, POINT center, const Point3D& direction) {
  const Point3D pixels = direction * (1.0 / kAxesUnitsPerPixel);
  const Point2D tip = ObliqueProject(pixels.x, -pixels.y, pixels.z / std::numbers::sqrt2);
  // A tip on the center, as for a zero direction, has no angle of its own. The arrow then points
  // straight up, which is a negative angle because y grows downwards.
  const bool isAtCenter = tip == Point2D{};
  DrawArrowHead(dc, Offset(center, tip), isAtCenter ? -kQuarterTurn : std::atan2(tip.y, tip.x));

  for (const Point2D& component :
       {Point2D{pixels.x, 0.0}, Point2D{0.0, -pixels.y}, ObliqueProject(0.0, 0.0, pixels.z)}) {
    DrawCross(dc, Offset(center, component), 2);
  }
}

RECT Square(POINT center, int reach) {
  return {center.x - reach, center.y - reach, center.x + reach, center.y + reach};
}

}  // namespace

// The dialog measures drag offsets from this same point, so a change here moves the pictures and
// the mouse handling together. Odd sums round down: edges 10 and 111 give 60.
POINT CenterOf(const RECT& place) {
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

void DrawTripod(HDC dc, const RECT& place, const Point3D& direction) {
  const POINT center = CenterOf(place);
  DrawSwatch(dc, Square(center, kTripodReach), kWhite);

  const auto drawAxis = [&](const Point2D& unit) {
    // The tripod's y points up, hence the minus sign: (0, 1) ends 50 pixels above the center. The
    // end is returned so that the axis letter can be placed there.
    const POINT end = Offset(center, {kAxisLength * unit.x, -kAxisLength * unit.y});
    DrawStrokes(dc, {center, end});
    return end;
  };
  const Tripod tripod = TripodSeenFrom(direction);
  DrawLetterX(dc, drawAxis(tripod.x));
  DrawLetterY(dc, drawAxis(tripod.y));
  DrawLetterZ(dc, drawAxis(tripod.z));
}

void DrawCompass(HDC dc, const RECT& place) {
  const POINT center = CenterOf(place);
  const RECT bounds = Square(center, kCompassRadius);
  DrawStrokes(dc, {{bounds.left, center.y}, {bounds.right, center.y}});
  DrawStrokes(dc, {{center.x, bounds.top}, {center.x, bounds.bottom}});
  for (const int radius : {kCompassHorizonRadius, kCompassRadius}) {
    const auto [left, top, right, bottom] = Square(center, radius);
    // With the same start and end point, Arc draws the whole circle. It fills nothing, so the
    // cross lines drawn before it stay visible.
    Arc(dc, left, top, right, bottom, right, bottom, right, bottom);
  }
}

void DrawAxesPicture(HDC dc, const RECT& place, const Point3D& direction) {
  const GdiObject<HPEN> dotted(CreatePen(PS_DOT, 1, kBlack));
  const GdiObject<HPEN> red(CreatePen(PS_SOLID, 1, Rgb(255, 0, 0)));
  // Declared after the pens and so destroyed before them: a pen cannot be deleted while it is
  // still selected into a DC. The clipping set below must end here too, because InvertFrame later
  // draws outside the paper on the same DC.
  const ScopedDCState state(dc);
  RECT paper = place;
  InflateRect(&paper, -4, -4);
  FillSolidRect(dc, paper, kWhite);
  // Long directions reach far beyond the picture and are cut off at the edge of the paper.
  IntersectClipRect(dc, paper.left, paper.top, paper.right, paper.bottom);

  const POINT center = CenterOf(place);
  const auto at = [center](int across, int down, int towards) {
    return Offset(center,
                  ObliqueProject(across * kAxisLength, down * kAxisLength, towards * kAxisLength));
  };
  SelectObject(dc, dotted.get());
  DrawStrokes(dc, {at(-1, 0, -1), at(1, 0, -1), at(1, 0, 1), at(-1, 0, 1), at(-1, 0, -1)});
  for (const POINT end : {at(1, 0, 0), at(0, 1, 0), at(0, 0, -1)}) {
    DrawStrokes(dc, {center, end});
  }

  // This pen stays selected for the letters and the direction's arrow and crosses as well.
  SelectObject(dc, red.get());
  for (const POINT end : {at(-1, 0, 0), at(0, -1, 0), at(0, 0, 1)}) {
    DrawStrokes(dc, {center, end});
  }
  DrawLetterX(dc, at(1, 0, 0));
  DrawLetterY(dc, at(0, 1, 0));
  DrawLetterZ(dc, at(0, 0, 1));
  DrawDirection(dc, center, direction);
}

// Inverts what is already on the screen, so it has to come after the pictures are painted. Its
// inset of 2 lies outside the paper's inset of 4, so filling the paper does not cover it.
void InvertFrame(HDC dc, const RECT& place) {
  RECT frame = place;
  InflateRect(&frame, -2, -2);
  const auto [left, top, right, bottom] = frame;
  PatBlt(dc, left, top, right - left, 1, DSTINVERT);
  PatBlt(dc, right, top + 1, 1, bottom - top, DSTINVERT);
  PatBlt(dc, left, bottom, right - left, 1, DSTINVERT);
  PatBlt(dc, left, top + 1, 1, bottom - top, DSTINVERT);
}

}  // namespace korvo
