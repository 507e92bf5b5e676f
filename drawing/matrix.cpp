/*
 * Multiplies and inverts 4x4 matrices, interpolates between points and measures angles, in
 * functions that share no state and leave their arguments unchanged.
 */
#include "drawing/matrix.h"

#include <cmath>

namespace korvo {
namespace {

constexpr int kSize = 4;
constexpr double kNegligible = 1e-5;

// The signed determinant of what is left of `m` without one row and one column.
double Cofactor(const Matrix4& m, int row, int column) {
  // Steps over the removed row and column: without row 1, the indices 0, 1, 2 read rows 0, 2, 3.
  const auto at = [&](int r, int c) { return m[r < row ? r : r + 1][c < column ? c : c + 1]; };
  const double minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                       at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                       at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
  return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

Matrix4 Matrix4Multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 product;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      product[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] +
                             a[row][2] * b[2][column] + a[row][3] * b[3][column];
    }
  }
  return product;
}

Matrix4 Matrix4Invert(const Matrix4& matrix) {
  double determinant = 0.0;
  for (int column = 0; column < kSize; ++column) {
    determinant += matrix[0][column] * Cofactor(matrix, 0, column);
  }
  Matrix4 inverse;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      // Row and column change places here, as the inverse is the transposed cofactors over the
      // determinant. A determinant of 0 is not caught and yields infinities or NaN.
      inverse[column][row] = Cofactor(matrix, row, column) / determinant;
    }
  }
  return inverse;
}

Point3D LerpPoint3D(const Point3D& from, const Point3D& to, double fraction) {
  if (std::abs(fraction) < kNegligible) return from;
  // Equals from * (1 - fraction) + to * fraction: for 0.25 it is (from * 3 + to) * 0.25. The test
  // above keeps the division from a fraction of 0.
  return (from * ((1.0 - fraction) / fraction) + to) * fraction;
}

double VectorAngle2D(const Point3D& from, const Point3D& to) {
  const double dx = to.x - from.x;
  if (std::abs(dx) < kNegligible) return to.y > from.y ? kQuarterTurn : -kQuarterTurn;
  const double angle = std::atan((to.y - from.y) / dx);
  // The arctangent covers only the right half-plane, so a step of (-1, 1) gives -pi/4 and needs
  // half a turn more to reach 3pi/4.
  return to.x < from.x ? angle + kHalfTurn : angle;
}

}  // namespace korvo
