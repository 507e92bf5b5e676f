#pragma once

#include <array>
#include <cstdint>

#include "drawing/work_budget.h"
#include "fonts/shape_font.h"
#include "graphics/text/text_output.h"

namespace korvo {

// What the renderers differ in.
struct ShapeDialect {
  static constexpr int kMaxStackCapacity = 4;

  bool startsPenDown = false;
  bool keepsStack = false;  // from one shape to the next
  int stackCapacity = kMaxStackCapacity;
  bool signedScale = false;  // the operands of the two scale codes
  bool twoByteSubshapes = true;
};

// The glyph transform, apart from the size.
struct Lettering {
  double xFactor = 1.0;
  double yFactor = 1.0;
  double obliqueAngle = 0.0;  // degrees
  double rotation = 0.0;      // radians
  bool backwards = false;
  bool upsideDown = false;
  bool vertical = false;
};

// A shape that is ready to be drawn.
struct SizedShape {
  ByteSpan codes;
  double divisor = 1.0;  // the shape units that make up the size
};

// Runs shape codes: each shape starts where the one before left the pen. Arcs pass through the same
// transform as vectors. Whatever the codes, it stays within them and within the work budget.
class CShapeInterpreter {
 public:
  CShapeInterpreter(const ShapeDialect& dialect, const Lettering& lettering, CWorkBudget& budget,
                    CTextOutput& output);

  Point3D pen;
  double sizeFactor = 1.0;
  double scale = 1.0;  // changed by shape codes, for the shapes that follow too

  // Subshapes are taken from `font`.
  void DrawShape(const StyleFont& font, const SizedShape& shape);

  // The step across the baseline, towards the tops of the letters, of that many text heights.
  Point3D Rise(double heights) const;

 private:
  // A shape that is being run.
  struct Frame {
    const StyleFont& font;
    ByteCursor codes;
    double divisor;
    Point2D xUnit;  // where a shape unit leads the pen, at scale 1
    Point2D yUnit;
    int depth;
    bool penDown;
    bool skip = false;  // the command is read but has no effect
  };

  void Run(Frame frame);
  // These give false when the shape is at its end.
  bool RunCommand(Frame& frame, std::uint8_t code);
  bool PushPosition();
  bool PopPosition(const Frame& frame);
  bool DrawSubshape(Frame& frame);
  bool DrawTwoByteSubshape(Frame& frame);

  void ChangeScale(Frame& frame, bool divide);
  void DrawVector(const Frame& frame, std::uint8_t vector);
  void DrawDisplacements(Frame& frame, bool isList, bool withBulge);
  void DrawShapeArc(Frame& frame, bool fractional);
  void DrawBulgeArc(const Frame& frame, const Point2D& chord, int bulge);
  void DrawArc(const Frame& frame, const Point2D& fromCenter, double sweep, const Point2D& chord);
  void EmitStroke(const Frame& frame, const Point2D& displacement);

  ShapeDialect dialect_;
  CWorkBudget& budget_;
  CTextOutput& output_;
  Point2D xAxis_;
  Point2D yAxis_;
  Point2D upAxis_;  // upright, where the letters may lean
  bool vertical_;
  std::array<Point3D, ShapeDialect::kMaxStackCapacity> stack_;
  int stackSize_ = 0;
};

}  // namespace korvo
