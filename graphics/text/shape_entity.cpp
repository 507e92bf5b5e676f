/*
 * Draws a single shape by its number: looks it up in the font of its style, sets up an interpreter
 * from the record and runs the shape's codes from the insertion point.
 */
#include "graphics/text/shape_entity.h"

#include "drawing/drawing_state.h"
#include "graphics/text/shape_interpreter.h"

namespace korvo {

void CShapeEntity::Trace(CTextOutput& output) const {
  const auto& record = Body<ShapeRecord>();
  const StyleFont font = FontOfStyle(record.fontIndex);
  const Shape* shape = font.GetShape(record.shapeNumber);
  // What a stand-in font has under the number is some letter.
  if (shape == nullptr || font.isStandIn) return;

  // The rotation is converted to radians here, but the oblique angle stays in degrees, because the
  // interpreter converts it itself.
  const Lettering lettering{.xFactor = record.size,
                            .yFactor = record.size,
                            .obliqueAngle = record.obliqueAngle,
                            .rotation = record.rotation * kDegreesToRadians};
  CShapeInterpreter interpreter(ShapeDialect{}, lettering, State().budget, output);
  interpreter.pen = Origin();
  interpreter.sizeFactor = record.widthFactor;
  interpreter.DrawShape(font, {shape->codes});
}

}  // namespace korvo
