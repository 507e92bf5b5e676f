#pragma once

#include <array>

#include "platform/point3d.h"

namespace korvo {

// Indexed [row][column]; a new one is the identity. Points are row vectors (x, y, z, 1), so row 3
// holds the translation and the product A·B applies A first.
struct Matrix4 {
  using Row = std::array<double, 4>;

  std::array<Row, 4> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  Row& operator[](int row) { return rows[row]; }
  const Row& operator[](int row) const { return rows[row]; }
  bool operator==(const Matrix4&) const = default;

  // The first three elements of a row: an axis, or the translation.
  Point3D GetRow(int row) const { return {rows[row][0], rows[row][1], rows[row][2]}; }
  void SetRow(int row, const Point3D& value) {
    rows[row] = {value.x, value.y, value.z, rows[row][3]};
  }
};

Matrix4 Matrix4Multiply(const Matrix4& a, const Matrix4& b);

// The elements are not finite when the matrix has no inverse.
Matrix4 Matrix4Invert(const Matrix4& matrix);

// Leaves out the translation.
inline Point3D TransformVector(const Point3D& v, const Matrix4& m) {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

inline Point3D TransformPoint(const Point3D& point, const Matrix4& matrix) {
  return TransformVector(point, matrix) + matrix.GetRow(3);
}

// The point at `fraction` of the way; `from` itself for a fraction within 1e-5 of 0.
Point3D LerpPoint3D(const Point3D& from, const Point3D& to, double fraction);

// The direction in the xy plane, in [-pi/2, 3pi/2). Less than 1e-5 across counts as vertical.
double VectorAngle2D(const Point3D& from, const Point3D& to);

}  // namespace korvo
