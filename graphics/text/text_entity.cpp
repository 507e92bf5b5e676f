/*
 * Sends the strokes of a text to the screen or to a measurement. Both ways go through the derived
 * class's Trace: Draw hands it an output that draws each segment by way of the entity, and
 * OwnReach one that keeps only the greatest distance from Origin. The helpers below let derived
 * classes judge legibility, find angles in their plane and choose a font.
 */
#include "graphics/text/text_entity.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_state.h"
#include "fonts/shape_font_table.h"

namespace korvo {
namespace {

class CExtentsOutput final : public CTextOutput {
 public:
  explicit CExtentsOutput(const Point3D& origin) : origin_(origin) {}

  void Segment(const Point3D& from, const Point3D& to) override {
    // A straight segment is farthest from the origin at one of its ends, so no point between them
    // needs a look.
    farthestSquared_ = std::max({farthestSquared_, DistanceSquared(from), DistanceSquared(to)});
  }

  double Farthest() const { return std::sqrt(farthestSquared_); }

 private:
  double DistanceSquared(const Point3D& point) const {
    return DotProduct(point - origin_, point - origin_);
  }

  Point3D origin_;
  double farthestSquared_ = 0.0;
};

}  // namespace

class CTextEntity::CScreenOutput final : public CTextOutput {
 public:
  explicit CScreenOutput(CTextEntity& entity) : entity_(entity) {}

  void Segment(const Point3D& from, const Point3D& to) override {
    entity_.DrawThickSegment(from, to);
  }

  void SetColor(ColorIndex color) override {
    entity_.ResolveColor(color == kFileColorByLayer ? kColorByLayer : color);
  }

  bool IsLowerThan(double pixels, const Point3D& place, double height) const override {
    return entity_.IsLowerThan(pixels, place, height);
  }

 private:
  CTextEntity& entity_;
};

void CTextEntity::Draw() {
  // Sets the colour for strokes that come before the output's first SetColor.
  ResolveColor();
  CScreenOutput output(*this);
  Trace(output);
}

std::optional<Reach> CTextEntity::OwnReach() const {
  const Point3D origin = Origin();
  if (!reachRadius_) {
    CExtentsOutput output(origin);
    Trace(output);
    const double radius = output.Farthest() + SubstituteReach();
    // A trace cut short by the budget may have missed the farthest stroke, so its radius is
    // neither returned nor kept.
    if (State().budget.IsExhausted()) return std::nullopt;
    reachRadius_ = radius;
  }
  return Reach{origin, *reachRadius_};
}

// A viewport that has no size yet is there to measure the drawing, which takes the real letters.
bool CTextEntity::IsLowerThan(double pixels, const Point3D& place, double height) const {
  if (Viewport().Scale() == 0.0) return false;
  const Point3D foot = Viewport().WorldToScreen(OcsToWcs(place));
  const Point3D head = Viewport().WorldToScreen(OcsToWcs(place + kYAxis * height));
  // Depth is left out: a foot at (10, 10) and a head at (10, 13) are 3 pixels apart, which is
  // lower than 4.
  return Point3D{head.x - foot.x, head.y - foot.y}.Length() < pixels;
}

double CTextEntity::AngleInPlane(const Point3D& worldDirection) const {
  const Point3D direction = WcsToOcs(worldDirection);
  if (direction.x == 0.0 && direction.y == 0.0) return 0.0;
  return std::atan2(direction.y, direction.x);
}

StyleFont CTextEntity::FontOfStyle(TableIndex style) const {
  CShapeFontTable* fonts = State().shapeFonts;
  if (fonts == nullptr) return {};
  if (style >= 0 && State().textStyles.Count() > 0) return fonts->GetStyleFont(style);
  return {fonts->ResolveStyleFont(CShapeFontTable::kDefaultFont), nullptr, /*isStandIn=*/true};
}

}  // namespace korvo
