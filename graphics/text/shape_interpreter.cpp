/*
 * Runs the byte codes of font shapes and turns them into line segments. DrawShape builds a frame
 * with the font, the codes and the axes scaled to the size; Run feeds the codes one by one to
 * RunCommand, and subshapes run in frames of their own. The pen, the scale and the position stack
 * belong to the interpreter, so they carry over between a shape and its subshapes, while the
 * pen-down state belongs to the frame. All movement along strokes and arcs ends in EmitStroke.
 */
#include "graphics/text/shape_interpreter.h"

#include <cmath>

#include "fonts/shape_codes.h"

namespace korvo {
namespace {

constexpr int kMaxSubshapeDepth = 8;
// A quarter turn is drawn with 12 chords.
constexpr double kChordsPerTurn = 48.0;
constexpr double kHalfCircleBulge = 127.0;
constexpr double kOffsetsPerOctant = 256.0;

// In units of the work budget. Strokes that are drawn pay for themselves besides.
constexpr std::int64_t kSetUpCost = 6;
constexpr std::int64_t kCodesPerWorkUnit = 4;
constexpr std::int64_t kArcCost = 4;

// A vector's sixteen directions, counterclockwise round the unit square.
constexpr Point2D kDirections[] = {{1, 0},  {1, 0.5},   {1, 1},   {0.5, 1},    //
                                   {0, 1},  {-0.5, 1},  {-1, 1},  {-1, 0.5},   //
                                   {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1},  //
                                   {0, -1}, {0.5, -1},  {1, -1},  {1, -0.5}};

Point2D Scaled(const Point2D& vector, double factor) {
  return {vector.x * factor, vector.y * factor};
}

Point2D Difference(const Point2D& to, const Point2D& from) {
  return {to.x - from.x, to.y - from.y};
}

Point2D UnitVector(double angle) {
  return {std::cos(angle), std::sin(angle)};
}

// By the angle of the unit vector `turn`.
Point2D Turned(const Point2D& vector, const Point2D& turn) {
  // Multiplies as complex numbers do, so that it needs no further sine or cosine.
  return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

// A unicode font numbers a subshape in two bytes, the high one first. Null, with nothing read,
// when the bytes name no shape that way.
const Shape* ReadUnicodeSubshape(const StyleFont& font, ByteCursor& codes) {
  if (font.font == nullptr || !font.font->IsUnicode()) return nullptr;
  // Reads ahead on a copy; the caller's cursor moves on only once a shape has been found, so that
  // the bytes can still be read the other way.
  ByteCursor ahead = codes;
  const int high = ahead.U8();
  const int code = high << 8 | ahead.U8();
  const Shape* shape = ahead.Ok() && code != kInformationShape ? font.GetShape(code) : nullptr;
  if (shape != nullptr) codes = ahead;
  return shape;
}

// The width of a big font's characters; `fallback` when it tells none.
double CellWidth(const StyleFont& font, double fallback) {
  constexpr std::size_t kWidthByte = 3;
  const Shape* information = font.GetGlyph(0, 0).glyph;
  if (information == nullptr || information->codes.size() <= kWidthByte) return fallback;
  // A width of 0 counts as untold, since the caller divides by the result.
  return information->codes[kWidthByte] != 0 ? information->codes[kWidthByte] : fallback;
}

}  // namespace

CShapeInterpreter::CShapeInterpreter(const ShapeDialect& dialect, const Lettering& lettering,
                                     CWorkBudget& budget, CTextOutput& output)
    : dialect_(dialect), budget_(budget), output_(output), vertical_(lettering.vertical) {
  budget_.Spend(kSetUpCost);
  const double xFactor = lettering.backwards ? -lettering.xFactor : lettering.xFactor;
  const double yFactor = lettering.upsideDown ? -lettering.yFactor : lettering.yFactor;
  // Letters lean the way the text runs, however it is mirrored.
  const double lean = std::tan(lettering.obliqueAngle * kDegreesToRadians) * lettering.yFactor;
  const Point2D turn = UnitVector(lettering.rotation);
  xAxis_ = Turned({xFactor, 0.0}, turn);
  yAxis_ = Turned({xFactor < 0.0 ? -lean : lean, yFactor}, turn);
  upAxis_ = Turned({0.0, yFactor}, turn);
}

// Follows the text size but not `scale`, which the codes of a shape may have changed.
Point3D CShapeInterpreter::Rise(double heights) const {
  const Point2D step = Scaled(upAxis_, heights * sizeFactor);
  return {step.x, step.y, 0.0};
}

void CShapeInterpreter::DrawShape(const StyleFont& font, const SizedShape& shape) {
  // Otherwise a position that an earlier shape pushed and never popped could be popped by this
  // one.
  if (!dialect_.keepsStack) stackSize_ = 0;
  // With a size of 10 and a divisor of 20, one unit of the shape's codes is 0.5 long.
  const double unit = sizeFactor / shape.divisor;
  Run({font, ByteCursor(shape.codes), shape.divisor, Scaled(xAxis_, unit), Scaled(yAxis_, unit), 0,
       dialect_.startsPenDown});
}

void CShapeInterpreter::Run(Frame frame) {
  // 40 bytes of codes cost 11 units. The depth limit ends shapes that call themselves, directly or
  // through others.
  const std::int64_t cost = 1 + frame.codes.Remaining() / kCodesPerWorkUnit;
  if (!budget_.Spend(cost) || frame.depth > kMaxSubshapeDepth) return;
  while (!frame.codes.AtEnd()) {
    const std::uint8_t code = frame.codes.U8();
    // False ends this frame alone: a shape that called it as a subshape goes on behind the call.
    if (!RunCommand(frame, code)) return;
    // Holds for the one command that follows. That command is still run, because its operands have
    // to be read for the cursor to reach the next code.
    frame.skip = code == kVerticalOnly && !vertical_;
  }
}

bool CShapeInterpreter::RunCommand(Frame& frame, std::uint8_t code) {
  switch (code) {
    case kEndOfShape:
      return false;
    case kPushPosition:
      return PushPosition();
    case kPopPosition:
      return PopPosition(frame);
    case kSubshape:
      return DrawSubshape(frame);
    case kPenDown:
    case kPenUp:
      if (!frame.skip) frame.penDown = code == kPenDown;
      break;
    case kDivideScale:
    case kMultiplyScale:
      ChangeScale(frame, code == kDivideScale);
      break;
    case kDisplacement:
    case kDisplacements:
      DrawDisplacements(frame, code == kDisplacements, /*withBulge=*/false);
      break;
    case kBulgeArc:
    case kBulgeArcs:
      DrawDisplacements(frame, code == kBulgeArcs, /*withBulge=*/true);
      break;
    case kOctantArc:
    case kFractionalArc:
      DrawShapeArc(frame, code == kFractionalArc);
      break;
    case kVerticalOnly:
      break;
    default:
      if (!frame.skip) DrawVector(frame, code);
  }
  return true;
}

// A skipped push or pop still moves the stack, so that the two stay paired.
bool CShapeInterpreter::PushPosition() {
  // A full stack ends the shape, as does a pop from an empty one.
  if (stackSize_ == dialect_.stackCapacity) return false;
  stack_[stackSize_++] = pen;
  return true;
}

bool CShapeInterpreter::PopPosition(const Frame& frame) {
  if (stackSize_ == 0) return false;
  --stackSize_;
  if (!frame.skip) pen = stack_[stackSize_];
  return true;
}

bool CShapeInterpreter::DrawSubshape(Frame& frame) {
  const Shape* shape = ReadUnicodeSubshape(frame.font, frame.codes);
  if (shape == nullptr) {
    const std::uint8_t code = frame.codes.U8();
    // Without two-byte subshapes in the dialect a zero is passed over and the shape goes on behind
    // it.
    if (code == 0) return !dialect_.twoByteSubshapes || DrawTwoByteSubshape(frame);
    shape = frame.font.GetShape(code);
  }
  if (shape != nullptr && !frame.skip) {
    // The subshape starts with its pen down whatever the caller's state is, and that state is
    // unchanged when it returns.
    Run({frame.font, ByteCursor(shape->codes), frame.divisor, frame.xUnit, frame.yUnit,
         frame.depth + 1, /*penDown=*/true});
  }
  return true;
}

bool CShapeInterpreter::DrawTwoByteSubshape(Frame& frame) {
  // Each operand is read in a statement of its own, which fixes the order in which the bytes are
  // taken.
  const std::uint8_t lead = frame.codes.U8();
  const std::uint8_t trail = frame.codes.U8();
  const double x = frame.codes.I8();
  const double y = frame.codes.I8();
  const double width = frame.codes.I8();
  const double height = frame.codes.I8();
  if (!frame.codes.Ok() || frame.skip) return true;

  const Point3D startPen = pen;
  const double startScale = scale;
  EmitStroke(frame, {x, y});
  const GlyphLookup lookup = frame.font.GetGlyph(lead, trail);
  if (lookup.glyph != nullptr) {
    // The glyph is stretched to the given cell: a width of 8 in a font whose characters are 16
    // wide halves it across.
    Run({frame.font, ByteCursor(lookup.glyph->codes), frame.divisor,
         Scaled(frame.xUnit, width / CellWidth(frame.font, frame.divisor)),
         Scaled(frame.yUnit, height / frame.divisor), frame.depth + 1, /*penDown=*/true});
  }
  // The glyph leaves no trace on what follows: the pen goes back to where it was ahead of the
  // offset, and the scale to its earlier value.
  pen = startPen;
  scale = startScale;
  return lookup.isTwoByte;
}

void CShapeInterpreter::ChangeScale(Frame& frame, bool divide) {
  // Read ahead of the test for skipping, so that the operand is not taken for a command.
  const int operand = dialect_.signedScale ? frame.codes.I8() : frame.codes.U8();
  if (!frame.codes.Ok() || frame.skip) return;
  if (!divide) {
    scale *= operand;
  } else if (operand != 0) {
    scale /= operand;
  }
}

void CShapeInterpreter::DrawVector(const Frame& frame, std::uint8_t vector) {
  // The high four bits are the length and the low four the direction: 0x24 goes 2 units straight
  // up. A diagonal is measured along its sides, so 0x22 goes 2 across and 2 up.
  EmitStroke(frame, Scaled(kDirections[vector & 0x0F], vector >> 4));
}

void CShapeInterpreter::DrawDisplacements(Frame& frame, bool isList, bool withBulge) {
  do {
    const double dx = frame.codes.I8();
    const double dy = frame.codes.I8();
    // The pair of zeros that ends a list has no bulge byte behind it, so this comes before the
    // bulge is read.
    if (isList && dx == 0.0 && dy == 0.0) return;
    const int bulge = withBulge ? frame.codes.I8() : 0;
    // `continue` goes to the loop's condition: a single displacement ends there, and a list reads
    // its next pair.
    if (!frame.codes.Ok() || frame.skip) continue;
    if (bulge != 0) {
      DrawBulgeArc(frame, {dx, dy}, bulge);
    } else {
      EmitStroke(frame, {dx, dy});
    }
  } while (isList);
}

// The last operand holds the sense (bit 7: clockwise), the octant to start at and the number of
// octants. The offsets are measured into the first and into the last of them.
void CShapeInterpreter::DrawShapeArc(Frame& frame, bool fractional) {
  // The operands come in this order: both offsets and the high byte of the radius, which the plain
  // octant arc lacks, then the low byte and the octants.
  const double startOffset = fractional ? frame.codes.U8() / kOffsetsPerOctant : 0.0;
  const double endOffset = fractional ? frame.codes.U8() / kOffsetsPerOctant : 0.0;
  const int radiusHigh = fractional ? frame.codes.U8() : 0;
  const int radius = radiusHigh << 8 | frame.codes.U8();
  const int octants = frame.codes.U8();
  if (!frame.codes.Ok() || frame.skip) return;

  const double sense = (octants & 0x80) != 0 ? -1.0 : 1.0;
  const int firstOctant = octants >> 4 & 7;
  // A count of 0 stands for the full circle. The operand 0x12 starts at octant 1, which is 45
  // degrees, and sweeps two octants, or 90 degrees, counterclockwise.
  const int count = (octants & 0x0F) != 0 ? octants & 0x0F : 8;
  // The end offset tells how much of the last octant is used, and 0 means all of it. Two octants
  // with offsets of 0.25 and 0.5 leave 2 - 0.25 - 0.5 = 1.25.
  double length = count - startOffset - (endOffset != 0.0 ? 1.0 - endOffset : 0.0);
  // When the end lies behind the start within the same octant, the arc goes the long way round:
  // one octant with offsets of 0.75 and 0.25 gives -0.5, which becomes 7.5.
  if (length < 0.0) length += 8.0;

  const double startAngle = (firstOctant + sense * startOffset) * kEighthTurn;
  const double sweep = sense * length * kEighthTurn;
  const Point2D start = Scaled(UnitVector(startAngle), radius);
  const Point2D end = Scaled(UnitVector(startAngle + sweep), radius);
  DrawArc(frame, start, sweep, Difference(end, start));
}

// A positive bulge runs counterclockwise.
void CShapeInterpreter::DrawBulgeArc(const Frame& frame, const Point2D& chord, int bulge) {
  // A bulge of 127 gives a tangent of 1, so the sweep is half a turn and the centre lies in the
  // middle of the chord. The bulge must not be 0, as the next line divides by the tangent;
  // DrawDisplacements draws a straight stroke for that.
  const double tangent = bulge / kHalfCircleBulge;  // of a quarter of the sweep
  const double centerToLeft = (1.0 - tangent * tangent) / (4.0 * tangent);  // in chords
  const Point2D fromCenter{-chord.x / 2 + chord.y * centerToLeft,
                           -chord.y / 2 - chord.x * centerToLeft};
  DrawArc(frame, fromCenter, 4.0 * std::atan(tangent), chord);
}

// The pen lies at `fromCenter` and ends exactly `chord` further on.
void CShapeInterpreter::DrawArc(const Frame& frame, const Point2D& fromCenter, double sweep,
                                const Point2D& chord) {
  const int chords = static_cast<int>(std::round(std::abs(sweep) / kFullTurn * kChordsPerTurn));
  Point2D reached = fromCenter;
  // With the pen up, too little budget or a single chord, the links are left out and the stroke
  // below goes straight to the end, so the pen arrives at the same place either way.
  if (budget_.Spend(kArcCost + chords / kCodesPerWorkUnit) && frame.penDown && chords > 1) {
    const Point2D turn = UnitVector(sweep / chords);
    for (int link = 1; link < chords; ++link) {
      const Point2D next = Turned(reached, turn);
      EmitStroke(frame, Difference(next, reached));
      reached = next;
    }
  }
  // The last link is whatever is missing to the chord, which takes up the rounding of the turns
  // before it.
  EmitStroke(frame, Difference(chord, Difference(reached, fromCenter)));
}

void CShapeInterpreter::EmitStroke(const Frame& frame, const Point2D& displacement) {
  const auto [dx, dy] = Scaled(displacement, scale);
  const Point3D from = pen;
  // The pen moves even when it is up, and its z stays as it was.
  pen.x += dx * frame.xUnit.x + dy * frame.yUnit.x;
  pen.y += dx * frame.xUnit.y + dy * frame.yUnit.y;
  if (frame.penDown) output_.Segment(from, pen);
}

}  // namespace korvo
