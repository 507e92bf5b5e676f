/*
 * Measures glyphs and changes them in place; the changing methods return the glyph itself, so
 * chained calls act on it one after another.
 */
#include "tools/shapes/glyph.h"

namespace korvo::shapes {

Ink Glyph::GetInk() const {
  Box3D box;
  for (const Stroke& stroke : strokes) {
    for (const Point2D& point : stroke) {
      GrowBox3D(box, Point3D{point.x, point.y});
    }
  }
  return box.IsValid() ? Ink{box.min.x, box.min.y, box.max.x, box.max.y} : Ink{};
}

Glyph& Glyph::Move(double dx, double dy) {
  for (Stroke& stroke : strokes) {
    for (Point2D& point : stroke) {
      point = {point.x + dx, point.y + dy};
    }
  }
  return *this;
}

Glyph& Glyph::Scale(double xFactor, double yFactor) {
  for (Stroke& stroke : strokes) {
    for (Point2D& point : stroke) {
      point = {point.x * xFactor, point.y * yFactor};
    }
  }
  return *this;
}

Glyph& Glyph::Add(const Glyph& other) {
  // `other` must be a different glyph, since a vector cannot insert a range of its own elements;
  // its advance is ignored.
  strokes.insert(strokes.end(), other.strokes.begin(), other.strokes.end());
  return *this;
}

}  // namespace korvo::shapes
