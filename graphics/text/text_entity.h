#pragma once

#include <cmath>
#include <optional>

#include "drawing/entity/entity.h"
#include "fonts/shape_font.h"
#include "graphics/text/text_output.h"

namespace korvo {

// The base of the kinds that are drawn from shape fonts. They ignore line types and cannot be
// picked.
class CTextEntity : public CEntity {
 protected:
  using CEntity::CEntity;

  void Draw() override;
  std::optional<Reach> OwnReach() const override;

  // Sends the entity's strokes to `output`, whose colour is the record's at first.
  virtual void Trace(CTextOutput& output) const = 0;

  // The point that the strokes start from.
  virtual Point3D Origin() const = 0;

  // How far from there the lines and boxes can reach that stand in for the glyphs.
  virtual double SubstituteReach() const { return 0.0; }

  // Whether text of that height at that place shows lower than `pixels` in the current viewport.
  bool IsLowerThan(double pixels, const Point3D& place, double height) const;

  // The angle in the entity's plane of a direction in the world; 0 for one across the plane.
  double AngleInPlane(const Point3D& worldDirection) const;

  // The font of a text style. Text that has no style to ask is drawn in the default font.
  StyleFont FontOfStyle(TableIndex style) const;

 private:
  class CScreenOutput;

  // Only a font knows how far its shapes reach, so they are traced for it, once.
  mutable std::optional<double> reachRadius_;
};

// A style that gives no width factor does not narrow its text to nothing.
constexpr double UsableWidthFactor(double styleFactor) {
  return styleFactor != 0.0 ? styleFactor : 1.0;
}

// The unit vectors along a line of text, and across it towards the tops of its letters.
struct TextAxes {
  explicit TextAxes(double rotation)
      : along{std::cos(rotation), std::sin(rotation)}, up{-along.y, along.x} {}

  Point3D along;
  Point3D up;
};

}  // namespace korvo
