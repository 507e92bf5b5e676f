/*
 * Reads block names, block references and dimensions from the bits of a DWG object. The type of
 * the object decides how much is read: an insert has array fields only in its multiple form, and a
 * dimension has a common part followed by points whose number and order depend on its type. The
 * function that reads these points also returns the type number for the record.
 */
#include "reader13/converters/dwg_bodies.h"

namespace korvo {
namespace {

// The values 0 to 6 exclude one another, while 64 and 128 are flags added on top: an ordinate of x
// is 6 | 64 = 70.
enum DimensionType : std::int16_t {
  kLinear = 0,
  kAligned = 1,
  kTwoLineAngle = 2,
  kDiameter = 3,
  kRadius = 4,
  kThreePointAngle = 5,
  kOrdinate = 6,
  kOrdinateOfX = 64,
  kTextMovedByUser = 128,
};

// The lowest bit says so, except in the one value that release 13 itself writes for a y.
bool IsOrdinateOfX(std::uint8_t flags) {
  // 37 is odd, so the lowest bit alone would make it an x. Thus 1 gives x, while 36 and 37 give y.
  constexpr std::uint8_t kOrdinateOfY = 37;
  return (flags & 1) != 0 && flags != kOrdinateOfY;
}

// The comma fold runs from left to right, so the points are read in the order of the arguments.
// That order is the order in the file and must not be rearranged.
template <typename... Points>
void ReadPointsInto(CObjectReader& in, Points&... points) {
  ((points = in.Read3BitDouble()), ...);
}

// Returns the dimension's type.
int ReadDefiningPoints(CObjectReader& in, DimensionRecord& dim) {
  switch (in.GetType()) {
    case ObjectType::kOrdinateDimension:
      ReadPointsInto(in, dim.definitionPoint, dim.defPoint2, dim.defPoint3);
      return IsOrdinateOfX(in.ReadRawChar()) ? kOrdinate | kOrdinateOfX : kOrdinate;
    case ObjectType::kLinearDimension:
      ReadPointsInto(in, dim.defPoint2, dim.defPoint3, dim.definitionPoint);
      dim.obliqueAngle = in.ReadAngle();
      dim.rotation = in.ReadAngle();
      return kLinear;
    case ObjectType::kAlignedDimension:
      ReadPointsInto(in, dim.defPoint2, dim.defPoint3, dim.definitionPoint);
      in.ReadBitDouble();  // slant of the extension lines
      return kAligned;
    case ObjectType::kThreePointAngleDimension:
      ReadPointsInto(in, dim.definitionPoint, dim.defPoint2, dim.defPoint3, dim.defPoint4);
      return kThreePointAngle;
    case ObjectType::kTwoLineAngleDimension:
      dim.arcPoint = in.ReadPointAt(0.0);
      ReadPointsInto(in, dim.defPoint2, dim.defPoint3, dim.defPoint4, dim.definitionPoint);
      return kTwoLineAngle | kTextMovedByUser;
    case ObjectType::kRadiusDimension:
      ReadPointsInto(in, dim.definitionPoint, dim.defPoint4);
      dim.leaderLength = in.ReadBitDouble();
      return kRadius;
    default:
      // Each type without a case of its own ends up here as a diameter. Its two points come in the
      // opposite order to those of a radius.
      ReadPointsInto(in, dim.defPoint4, dim.definitionPoint);
      dim.leaderLength = in.ReadBitDouble();
      return kDiameter;
  }
}

}  // namespace

// The rest of the record comes from the block's header.
void ReadBlock(CObjectReader& in, BlockBeginRecord& block) {
  block.name = in.ReadText();
  block.name2 = block.name;
}

void ReadInsert(CObjectReader& in, InsertRecord& insert) {
  insert.insertionPoint = in.Read3BitDouble();
  insert.elevation = insert.insertionPoint.z;
  insert.scale = in.Read3BitDouble();
  insert.rotation = in.ReadAngle();
  insert.extrusion = in.Read3BitDouble();
  insert.attributesFollow = in.ReadBit();
  // A plain insert ends here. Reading on would take bits that belong to what follows, so its
  // counts and spacings stay as the record had them.
  if (in.GetType() != ObjectType::kMInsert) return;

  insert.columnCount = in.ReadBitShort();
  insert.rowCount = in.ReadBitShort();
  insert.columnSpacing = in.ReadBitDouble();
  insert.rowSpacing = in.ReadBitDouble();
}

void ReadDimension(CObjectReader& in, DimensionRecord& dimension) {
  dimension.extrusion = in.Read3BitDouble();
  dimension.textMidpoint = in.ReadPointAt(0.0);
  // The file keeps this z apart from x and y, so the 0 given above is only a placeholder.
  dimension.textMidpoint.z = in.ReadBitDouble();
  in.ReadRawChar();  // flags
  dimension.text = in.ReadText();
  dimension.textRotation = in.ReadAngle();
  in.ReadBitDouble();   // horizontal direction
  in.Read3BitDouble();  // scale and rotation of the block
  in.ReadBitDouble();
  dimension.clonePoint = in.ReadPointAt(0.0);
  // This call also reads the rest of the object, so it has to come after all the common fields.
  dimension.dimensionType =
      static_cast<std::int16_t>(ReadDefiningPoints(in, dimension) | DimensionRecord::kOwnsItsBlock);
}

}  // namespace korvo
