#pragma once

#include "platform/dc.h"

// The figures that markup is made of and the tests that pick them, all in device pixels.
namespace korvo {

void DrawSegment(CDC& dc, Point from, Point to);

// The outline of the rectangle that two opposite corners span.
void DrawOutline(CDC& dc, Point corner, Point opposite);

// The complete circle.
void DrawCircle(CDC& dc, Point center, int radius, Point rim);

// Ten half circles that stand outwards on the circle through `rim`.
void DrawCloud(CDC& dc, Point center, Point rim);
// How far they stand out from a circle of that radius.
int CloudScallopHeight(Point center, int radius);

// An arc that bulges by a third of its chord: downwards when `to` lies right of `from`.
void DrawScallop(CDC& dc, Point from, Point to);

// Filled with `fill` and outlined with the pen. Nothing when the shaft is too short to carry it.
void DrawArrowhead(CDC& dc, Point tip, Point shaftEnd, ColorRef fill);

int PixelDistance(Point from, Point to);

// A segment without length is a point, still within reach.
bool IsNearSegment(Point point, Point from, Point to);
bool IsNearGrip(Point point, Point grip);

}  // namespace korvo
