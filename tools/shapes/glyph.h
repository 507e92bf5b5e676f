#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/point3d.h"

// Glyphs as polylines, in the units of the Hershey fonts: y runs upwards from the baseline.
namespace korvo::shapes {

inline constexpr double kCapitalHeight = 21.0;
inline constexpr double kDescent = 7.0;

using Stroke = std::vector<Point2D>;

// The box of some strokes; all zeros when there are none.
struct Ink {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;

  double Width() const { return right - left; }
  Point2D Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

struct Glyph {
  std::vector<Stroke> strokes;
  double advance = 0.0;

  Ink GetInk() const;

  // These change the strokes and leave the advance.
  Glyph& Move(double dx, double dy);
  Glyph& Scale(double xFactor, double yFactor);
  Glyph& Add(const Glyph& other);
};

// Glyphs by name. A name that is one character, in UTF-8, goes into the font; the others are parts
// that such glyphs are made of.
using Face = std::map<std::string, Glyph>;

}  // namespace korvo::shapes
