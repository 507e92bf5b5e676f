#pragma once

#include <cstdint>

namespace korvo {

// The commands of a shape, each a byte followed by its operands. Any higher byte is a vector: its
// length in the high four bits and its direction in the low four.
enum ShapeCode : std::uint8_t {
  kEndOfShape = 0,
  kPenDown = 1,
  kPenUp = 2,
  kDivideScale = 3,    // divisor
  kMultiplyScale = 4,  // factor
  kPushPosition = 5,
  kPopPosition = 6,
  kSubshape = 7,        // shape; or 0, lead byte, trail byte, x, y, width, height
  kDisplacement = 8,    // dx, dy
  kDisplacements = 9,   // such pairs, up to 0, 0
  kOctantArc = 10,      // radius, octants
  kFractionalArc = 11,  // start offset, end offset, radius in two bytes, octants
  kBulgeArc = 12,       // dx, dy, bulge
  kBulgeArcs = 13,      // such triples, up to 0, 0
  kVerticalOnly = 14,   // the next command counts only in vertical text
};

// Where fonts keep the drafting signs. Older fonts have them 129 lower, at 127 to 129.
enum SignCode : std::uint16_t { kDegreeSign = 256, kPlusMinusSign = 257, kDiameterSign = 258 };

constexpr int OlderSignCode(SignCode sign) {
  return sign - 129;
}

}  // namespace korvo
