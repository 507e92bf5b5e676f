/*
 * Runs shape codes through the interpreter and checks the geometry that comes out. Trace takes
 * bytes or a glyph found in a font, runs them with a fresh budget, and returns the segments, their
 * box, the pen's travel and the final scale in a Traced. The first tests feed handwritten codes,
 * one command or limit at a time. The later ones use shapes that call each other, and then the
 * glyphs of the library fonts.
 */
#include "graphics/text/shape_interpreter.h"

#include <gmock/gmock.h>

#include "fonts/shape_codes.h"
#include "graphics/text/characters.h"
#include "tests/graphics/text/text_scene.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Receives the interpreter's segments, dropping z from the lines while the box grows by both ends
// of each. The travel begins at the origin, and Trace fills in its end after the run, since moves
// with the pen up produce no segment.
struct Traced final : CTextOutput {
  void Segment(const Point3D& from, const Point3D& to) override {
    lines.push_back({{from.x, from.y}, {to.x, to.y}});
    GrowBox3D(box, from);
    GrowBox3D(box, to);
  }

  WorldLine Diagonal() const { return {{box.min.x, box.min.y}, {box.max.x, box.max.y}}; }

  WorldLines lines;
  Box3D box;
  WorldLine travel;  // of the pen
  double scale = 0.0;
};

Traced Trace(const StyleFont& font, const SizedShape& shape, const Lettering& lettering = {},
             const ShapeDialect& dialect = {}) {
  Traced traced;
  // Each trace has its own budget, so a costly shape cannot use up the work of the next.
  CWorkBudget budget;
  CShapeInterpreter interpreter(dialect, lettering, budget, traced);
  interpreter.DrawShape(font, shape);
  traced.travel.to = {interpreter.pen.x, interpreter.pen.y};
  traced.scale = interpreter.scale;
  return traced;
}

Traced Trace(const std::vector<int>& codes, const Lettering& lettering = {},
             const ShapeDialect& dialect = {}, const StyleFont& font = {}) {
  // Negative displacements wrap to their byte form here: -3 becomes 253.
  const std::vector<std::uint8_t> bytes(codes.begin(), codes.end());
  return Trace(font, SizedShape{bytes}, lettering, dialect);
}

TEST(ShapeCodes, DrawTheStrokesTheyDescribe) {
  const struct {
    const char* what;
    std::vector<int> codes;
    WorldLines lines;
  } cases[] = {
      {"the pen starts up", {0x14, 1, 0x21, 0x2B}, {{{0, 1}, {2, 2}}, {{2, 2}, {1, 0}}}},
      {"displacements", {8, -3, 4, 1, 9, 1, 0, 0, -2, 0, 0}, {{{-3, 4}, {-2, 4}}, Bar(-2, 4, -2)}},
      {"scale", {1, 4, 200, 3, 50, 0x14}, {Bar(0, 0, 4)}},
      {"a divisor of 0", {1, 3, 0, 0x14}, {Bar(0, 0, 1)}},
      {"push and pop", {5, 0x30, 6, 1, 0x14}, {Bar(0, 0, 1)}},
      {"a fifth push ends it", {1, 5, 5, 5, 5, 0x14, 5, 0x14}, {Bar(0, 0, 1)}},
      {"a pop too many ends it", {1, 6, 0x14}, {}},
      {"code 0 ends it", {1, 0, 0x14}, {}},
      {"vertical only", {1, 14, 9, 1, 1, 2, 2, 0, 0, 14, 4, 3, 14, 2, 0x14}, {Bar(0, 0, 1)}},
      {"a skipped pop stays", {5, 0x30, 14, 6, 1, 0x14, 6, 0x14}, {Bar(3, 0, 1)}},
      {"no bulge", {1, 13, 0, 2, 0, 0, 0, 0x14}, {Bar(0, 0, 2), Bar(0, 2, 1)}},
  };
  // A vector byte holds the length in its high digit and the direction in its low one: 0x14 goes 1
  // up, 0x21 goes (2, 1) and 0x2B goes (-1, -2). Scales combine, so times 200 and then divided by
  // 50 makes 4. Code 14 skips one whole command in horizontal text, including all the pairs of a
  // code 9 up to its closing 0, 0; were a pair left over, it would run as commands.
  for (const auto& [what, codes, lines] : cases) {
    EXPECT_EQ(Trace(codes).lines, lines) << what;
  }
}

TEST(ShapeCodes, OperandsBeyondTheShapeAreNotRead) {
  for (int code = kDivideScale; code <= kBulgeArcs; ++code) {
    EXPECT_THAT(Trace({1, code}).lines, IsEmpty()) << code;
    // From kSubshape on, a single operand is either too few or names a shape that the empty font
    // lacks, so nothing may be drawn.
    if (code >= kSubshape) {
      EXPECT_THAT(Trace({1, code, 5}).lines, IsEmpty()) << code;
    }
  }
}

TEST(ShapeCodes, ArcsSpanTheirBoxesAndEndWhereTheyShould) {
  // An arc starts at the pen, so its centre is found backwards from the start angle. For octants 1
  // and 2 with radius 10 the start is at 45 degrees, which puts the centre at (-7.07, -7.07), the
  // end at (-14.14, 0) and the top at 10 - 7.07 = 2.93.
  const double root = 10 / std::sqrt(2.0);
  const double from = 22.5 * kDegreesToRadians;
  // The radius is 1 * 256 + 44 = 300, and each offset of 128 is half an octant. Between 22.5 and
  // 67.5 degrees x shrinks by as much as y grows, about 162.4.
  const double far = 300 * (std::cos(from) - std::sin(from));
  const struct {
    const char* what;
    std::vector<int> codes;
    WorldLine box;
    Point2D end;
  } cases[] = {
      {"a circle", {1, 10, 10, 0x00}, {{-20, -10}, {0, 10}}, {0, 0}},
      {"a clockwise circle", {1, 10, 10, 0x80}, {{-20, -10}, {0, 10}}, {0, 0}},
      {"octants 1 and 2", {1, 10, 10, 0x12}, {{-2 * root, 0}, {0, 10 - root}}, {-2 * root, 0}},
      {"clockwise from 4", {1, 10, 10, 0xC2}, {{0, 0}, {10, 10}}, {10, 10}},
      {"22.5 to 67.5 degrees", {1, 11, 128, 128, 1, 44, 0x02}, {{-far, 0}, {0, far}}, {-far, far}},
      {"and back", {1, 11, 128, 128, 1, 44, 0xA2}, {{0, -far}, {far, 0}}, {far, -far}},
      {"a counterclockwise bulge", {1, 12, 10, 0, 127}, {{0, -5}, {10, 0}}, {10, 0}},
      {"a clockwise bulge", {1, 12, 10, 0, -127}, {{0, 0}, {10, 5}}, {10, 0}},
  };
  // Bulge 127 over a chord of 10 is a half circle, 5 deep. Counterclockwise it hangs below the
  // chord, clockwise it rises above.
  for (const auto& [what, codes, box, end] : cases) {
    const Traced traced = Trace(codes);
    EXPECT_EQ(traced.Diagonal(), box) << what;
    EXPECT_EQ(traced.travel, (WorldLine{{}, end})) << what;
  }
}

TEST(ShapeCodes, ArcsAndVectorsPassThroughOneTransform) {
  const Lettering lettering{
      .xFactor = 2, .obliqueAngle = 45, .rotation = kQuarterTurn, .backwards = true};
  // (x, y) is widened and leans to 2x + y, is mirrored, and is turned to (-y, -2x - y).
  EXPECT_THAT(Trace({1, 8, 3, 4}, lettering).lines, ElementsAre(WorldLine{{}, {-4, -10}}));
  const WorldLines arc = Trace({1, 10, 5, 0x44}, lettering).lines;
  // Undoes the transform for each chord's end and checks that it lies on the circle of radius 5
  // about (5, 0). An arc whose radius alone was scaled would miss it, for the widened and slanted
  // circle is an ellipse.
  for (const WorldLine& chord : arc) {
    const double y = -chord.to.x;
    const double x = (-chord.to.y - y) / 2;
    EXPECT_NEAR(std::hypot(x - 5, y), 5, 1e-6);
  }
  EXPECT_EQ((WorldLine{{}, arc.back().to}), (WorldLine{{}, {0, -20}}));

  // The lean comes before the flip: (0, 4) leans to (4, 4) and then becomes (4, -4).
  const Lettering upsideDown{.obliqueAngle = 45, .upsideDown = true};
  EXPECT_THAT(Trace({1, 0x44}, upsideDown).lines, ElementsAre(WorldLine{{}, {4, -4}}));
}

TEST(ShapeCodes, SubshapesComeFromTheFontAndItsBigFont) {
  TextScene scene;
  const TestShapes shapes = {{'a', {0x14, 4, 2, 0}}, {0x0301, {0x34, 0}}};
  const std::string big = BigFontFile({{0, {8, 0, 0, 4}}, {0x8140, {8, 4, 1, 0}}}, 0x81, 0x81);
  const StyleFont font = scene.fonts.GetStyleFont(scene.AddStyle(ShapesFile(shapes), big));
  const StyleFont unicode = scene.fonts.GetStyleFont(scene.AddStyle(UnicodeFontFile(shapes)));

  // It starts with the pen down, and its scale stays.
  EXPECT_THAT(Trace({7, 'a', 7, 'z', 1, 0x14}, {}, {}, font).lines,
              ElementsAre(Bar(0, 0, 1), Bar(0, 1, 2)));
  // Placed at (1, 2), half as wide and three times as high; then the pen is put back.
  EXPECT_THAT(Trace({7, 0, 0x81, 0x40, 1, 2, 2, 3, 1, 0x14}, {}, {}, font).lines,
              ElementsAre(WorldLine{{1, 2}, {3, 5}}, Bar(0, 0, 1)));
  // The big font has no 0x7040. Unlike the missing z above, this also keeps the vector after it
  // from being drawn.
  EXPECT_THAT(Trace({7, 0, 0x70, 0x40, 0, 0, 1, 1, 1, 0x14}, {}, {}, font).lines, IsEmpty());
  // In a Unicode font a subshape's number takes two bytes, high byte first, so 3, 1 is 0x0301 and
  // 0, 'a' is the letter.
  EXPECT_THAT(Trace({7, 3, 1, 7, 0, 'a'}, {}, {}, unicode).lines,
              ElementsAre(Bar(0, 0, 3), Bar(0, 3, 1)));
}

TEST(ShapeCodes, AShapeMadeOfItselfComesToAnEnd) {
  TextScene scene;
  // Calls itself 100 times at every level: three levels down that is already a million calls, so a
  // limit on depth alone would not end it in reasonable time.
  TestShape swarm{'b', {}};
  for (int i = 0; i < 100; ++i) {
    swarm.codes.insert(swarm.codes.end(), {7, 'b'});
  }
  const TableIndex style = scene.AddStyle(ShapesFile({{'a', {0x14, 7, 'a', 0}}, swarm}));
  const StyleFont font = scene.fonts.GetStyleFont(style);
  EXPECT_LT(Trace({7, 'a'}, {}, {}, font).lines.size(), 100u);
  EXPECT_THAT(Trace({7, 'b'}, {}, {}, font).lines, IsEmpty());
}

std::vector<int> CodesOfLibraryFont(std::string_view name) {
  const bool latin = !name.starts_with("GREEK") && name != "GDT";
  std::vector<int> codes = {kDegreeSign, kPlusMinusSign, kDiameterSign, 0x2205};
  for (int code = ' '; code <= 0xFF; ++code) {
    // Codes 130 to 159 are asked of no font, and those from 160 up only of the fonts with Latin
    // letters.
    if (code <= 129 || (latin && code >= 0xA0)) codes.push_back(code);
  }
  return codes;
}

TEST(LibraryFonts, AreCompleteAndDrawAlikeInEveryRenderer) {
  TextScene scene;
  // A glyph that draws alike with the pen starting down and no room to push sets its pen itself
  // and does without the stack.
  constexpr ShapeDialect kStrict{.startsPenDown = true, .stackCapacity = 0};
  for (const char* name :
       {"TXT",     "MONOTXT", "SIMPLEX", "ROMANS",  "ROMAND",  "ROMANC",  "ROMANT",
        "COMPLEX", "ITALIC",  "ITALICC", "ITALICT", "SCRIPTS", "SCRIPTC", "GREEKS",
        "GREEKC",  "GOTHICE", "GOTHICG", "GOTHICI", "ISOCP",   "GDT",     "ARIAL.TTF"}) {
    const CTextFont font(StyleFont{scene.fonts.ResolveStyleFont(name)});
    for (const int code : CodesOfLibraryFont(name)) {
      SCOPED_TRACE(testing::Message() << name << ' ' << code);
      const std::optional<SizedShape> glyph = font.FindCharacter(code);
      ASSERT_TRUE(glyph);
      const Traced traced = Trace(font.Shapes(), *glyph);
      EXPECT_EQ(traced.lines.empty(), code == ' ' || code == 0xA0);
      EXPECT_EQ(traced.lines, Trace(font.Shapes(), *glyph, {}, kStrict).lines);
      // A scale left changed would carry over into whatever follows, as it does after a subshape.
      EXPECT_EQ(traced.scale, 1.0);
      EXPECT_NEAR(traced.travel.to.y, 0.0, 1e-9);
      EXPECT_GT(traced.travel.to.x, 0.2);
      if (std::string_view(name) == "MONOTXT") {
        EXPECT_NEAR(traced.travel.to.x, 1.0, 1e-9);
      }
      // In vertical text the pen ends straight below its start, 4/3 of the capital height down,
      // like the bar font's 8 units for capitals of 6.
      EXPECT_EQ(Trace(font.Shapes(), *glyph, {.vertical = true}).travel, Bar(0, 0, -4.0 / 3));
    }
    const Box3D capital = Trace(font.Shapes(), *font.FindCharacter('E')).box;
    EXPECT_NEAR(capital.min.y, 0.0, 1e-9) << name;
    EXPECT_NEAR(capital.max.y, 1.0, 1e-9) << name;
  }
}

}  // namespace
}  // namespace korvo::test
