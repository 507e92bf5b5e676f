/*
 * Pins down the small pure functions that drawing rests on: transforms and directions, the colour
 * of an index, and the text of a length in each unit mode. The tests share no state and compare
 * results with fixed values, so a changed rounding or separator shows up here.
 */
#include <gtest/gtest.h>

#include <limits>

#include "drawing/colors.h"
#include "drawing/length_text.h"
#include "drawing/matrix.h"

namespace korvo {
namespace {

TEST(Matrix, InverseUndoesAnyTransform) {
  const Matrix4 matrix{{{{2, 1, 0, 0}, {-1, 3, 4, 0}, {5, 0, 1, 0}, {7, -8, 9, 1}}}};
  const Point3D moved = TransformPoint({1, 2, 3}, matrix);
  // Points are rows and the last matrix row is the shift: x = 1*2 + 2*(-1) + 3*5 + 7 = 22.
  EXPECT_EQ(moved, (Point3D{22, -1, 20}));
  EXPECT_TRUE(TransformPoint(moved, Matrix4Invert(matrix)).IsEqual({1, 2, 3}));
  EXPECT_EQ(TransformPoint({1, 2, 3}, Matrix4Multiply(matrix, matrix)),
            TransformPoint(moved, matrix));
}

TEST(Vectors, InterpolationAndDirection) {
  // A tiny fraction counts as the start itself, though plain arithmetic gives x = 1.000004.
  EXPECT_EQ(LerpPoint3D({1, 1}, {5, 9}, 0.000001), (Point3D{1, 1}));
  EXPECT_EQ(LerpPoint3D({1, 1}, {5, 9}, 0.25), (Point3D{2, 3}));
  EXPECT_EQ(VectorAngle2D({}, {}), -kQuarterTurn);
  EXPECT_EQ(VectorAngle2D({}, {0, 1}), kQuarterTurn);
  // Angles start at minus a quarter turn, so this direction gives 225 degrees and not -135.
  EXPECT_NEAR(VectorAngle2D({}, {-1, -1}), 5 * kEighthTurn, 1e-9);
  EXPECT_NEAR(VectorAngle2D({}, {1, -1}), -kEighthTurn, 1e-9);
}

TEST(Colors, FollowTheIndex) {
  const std::pair<ColorIndex, ColorRef> kCases[] = {
      {2, Rgb(255, 255, 0)},    {7, kBlack},
      {9, Rgb(130, 130, 130)},  {11, Rgb(255, 127, 127)},
      {13, Rgb(165, 82, 82)},   {19, Rgb(38, 19, 19)},
      {21, Rgb(255, 159, 127)}, {60, Rgb(191, 255, 0)},
      {100, Rgb(0, 255, 63)},   {140, Rgb(0, 191, 255)},
      {180, Rgb(63, 0, 255)},   {245, Rgb(127, 63, 79)},
      {250, Rgb(84, 84, 84)},   {255, kWhite},
      {-1, Rgb(212, 212, 212)},
  };
  for (const auto& [index, expected] : kCases) {
    EXPECT_EQ(ColorIndexToRgb(index), expected) << index;
  }
}

TEST(LengthText, FollowsTheUnitMode) {
  using enum UnitMode;
  // Architectural lengths round to sixteenths: 100.3 is 8 feet and 4.3 inches, and 0.3 * 16 = 4.8
  // becomes 5/16. Rounding can carry, so 11.99 turns into a whole foot. A mode without a name
  // gives the plain number.
  const struct {
    UnitMode mode;
    double length;
    const char* text;
  } kCases[] = {
      {kFractional, 3.5, "3 1/2\""},
      {kFractional, 0.25, "1/4\""},
      {kFractional, 3.97, "4\""},
      {kFractional, 0, "\""},
      {kFractional, 1e10, "10000000000\""},
      {kFractional, std::numeric_limits<double>::infinity(), "inf"},
      {kScientific, 1250, "1.250000E+03"},
      {kDecimal, 1.0 / 3, "0.333333"},
      {UnitMode{7}, 2.5, "2.5"},
      {kEngineering, 12.25, "1' 0.25\""},
      {kEngineering, 24, "2'"},
      {kEngineering, 3, "3\""},
      {kEngineering, 0, ""},
      {kArchitectural, 100.3, "8' 4-5/16\""},
      {kArchitectural, 12.5, "1' 1/2\""},
      {kArchitectural, 13, "1' 1\""},
      {kArchitectural, 3.5, "3-1/2\""},
      {kArchitectural, 11.99, "1'0\""},
      {kArchitectural, 0, "0\""},
  };
  for (const auto& sample : kCases) {
    EXPECT_EQ(FormatLength(sample.length, sample.mode), sample.text);
  }
}

TEST(LengthText, SurvivesLengthsWhoseInchesAreLostToRounding) {
  // From the third length, 4.9e16, a double no longer holds every whole inch. The loop ends when
  // the product overflows to infinity.
  for (double length = 1e15; std::isfinite(length); length *= 7) {
    EXPECT_TRUE(FormatLength(length, UnitMode::kArchitectural).ends_with('"')) << length;
  }
}

}  // namespace
}  // namespace korvo
