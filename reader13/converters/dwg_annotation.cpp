/*
 * Fills text, attribute, shape, leader and tolerance records from the bits of a DWG object. The
 * fields carry no labels, so the order of the reads is the format, and values without a place in
 * the record are still read to keep the position right. Texts and attributes share the helpers for
 * placement and contents. Where the layout varies, a copy of the reader serves as a bookmark or
 * for a trial, and AtHandles tells whether a reading came out even.
 */
#include "reader13/converters/dwg_bodies.h"

namespace korvo {
namespace {

// The elevation has to be read first, since the insertion point takes it as its z. The alignment
// point gets z 0 here, which ReadAttrib replaces with the elevation.
void ReadTextPlacement(CObjectReader& in, TextRecord& text) {
  text.elevation = in.ReadBitDouble();
  text.insertionPoint = in.ReadPointAt(text.elevation);
  text.alignmentPoint = in.ReadPointAt(0.0);
  text.extrusion = in.Read3BitDouble();
  text.thickness = in.ReadBitDouble();
  text.obliqueAngle = in.ReadAngle();
  text.rotation = in.ReadAngle();
}

void ReadTextContents(CObjectReader& in, TextRecord& text) {
  text.height = in.ReadBitDouble();
  text.widthFactor = in.ReadBitDouble();
  text.text = in.ReadText();
  text.generationFlags = in.ReadBitShort();
  text.horizontalJustify = in.ReadBitShort();
  text.verticalJustify = in.ReadBitShort();
}

void ReadAttributeContents(CObjectReader& in, AttributeRecord& attribute) {
  ReadTextContents(in, attribute);
  attribute.tag = in.ReadText();
  attribute.fieldLength = in.ReadBitShort();
  attribute.attributeFlags = in.ReadRawChar();
}

// An attribute's angle outside one turn is taken as not set.
double PlausibleAngle(double degrees) {
  // This is about 366.7 degrees, so a full turn passes even when rounding puts it slightly above
  // 360, while 400 and -90 both become 0.
  constexpr double kLargest = 6.4 * kRadiansToDegrees;
  return degrees < 0.0 || degrees > kLargest ? 0.0 : degrees;
}

void ReadLeaderSettings(CObjectReader& in, LeaderRecord& leader) {
  in.ReadBitDouble();  // DIMGAP
  leader.textHeight = in.ReadBitDouble();
  leader.textWidth = in.ReadBitDouble();
  const bool hooklineAlongX = in.ReadBit();
  // The bit is inverted: a set bit gives 0.
  leader.hooklineDirection = hooklineAlongX ? 0 : 1;
  leader.arrowheadFlag = in.ReadBit();
  in.ReadBitShort();   // kind of arrowhead
  in.ReadBitDouble();  // DIMASZ
  in.Advance(2);
  leader.leaderColor = in.ReadBitShort();
  in.ReadBitShort();
  in.Advance(2);
}

// Later revisions of the format have one more point before a leader's settings. Nothing announces
// it, but only one reading ends where the handles begin.
bool HasProjectedEndPoint(CObjectReader trial) {
  // The reader was passed by value, so these reads leave the caller's position alone, and
  // ReadLeader reads the same settings again into the real record.
  LeaderRecord ignored;
  trial.Read3BitDouble();
  ReadLeaderSettings(trial, ignored);
  return trial.AtHandles();
}

}  // namespace

void ReadText(CObjectReader& in, TextRecord& text) {
  ReadTextPlacement(in, text);
  ReadTextContents(in, text);
  // Only the low byte counts, so 0x0102 becomes 2. The mask is applied here and not in the shared
  // helper, so attributes keep the full value.
  text.horizontalJustify &= 0xFF;
  text.verticalJustify &= 0xFF;
}

void ReadAttdef(CObjectReader& in, AttributeRecord& definition) {
  ReadTextPlacement(in, definition);
  ReadAttributeContents(in, definition);
  definition.prompt = in.ReadText();
}

void ReadAttrib(CObjectReader& in, AttributeRecord& attribute) {
  ReadTextPlacement(in, attribute);
  attribute.alignmentPoint.z = attribute.elevation;
  attribute.obliqueAngle = PlausibleAngle(attribute.obliqueAngle);
  attribute.rotation = PlausibleAngle(attribute.rotation);

  // Some attributes have a stray number before their height.
  const CObjectReader beforeHeight = in;
  ReadAttributeContents(in, attribute);
  // A height or width factor that makes no sense points to a shifted reading, but only if the
  // reader also missed the handles. It then goes back, skips one raw double and reads all the
  // contents anew, overwriting the first attempt.
  if (!in.AtHandles() && (attribute.height <= 0.0 || attribute.widthFactor == 0.0)) {
    in = beforeHeight;
    in.ReadRawDouble();
    ReadAttributeContents(in, attribute);
  }
}

void ReadShape(CObjectReader& in, ShapeRecord& shape) {
  shape.insertionPoint = in.Read3BitDouble();
  shape.elevation = shape.insertionPoint.z;
  shape.size = in.ReadBitDouble();
  shape.rotation = in.ReadAngle();
  shape.widthFactor = in.ReadBitDouble();
  shape.obliqueAngle = in.ReadAngle();
  shape.thickness = in.ReadBitDouble();
  shape.shapeNumber = in.ReadBitShort();
  shape.extrusion = in.Read3BitDouble();
}

void ReadMText(CObjectReader& in, MTextRecord& mtext) {
  mtext.insertionPoint = in.Read3BitDouble();
  mtext.elevation = mtext.insertionPoint.z;
  mtext.extrusion = in.Read3BitDouble();
  mtext.xDirection = in.Read3BitDouble();
  mtext.rectangleWidth = in.ReadBitDouble();
  mtext.textHeight = in.ReadBitDouble();
  mtext.attachment = in.ReadBitShort();
  mtext.drawingDirection = in.ReadBitShort();
  in.ReadBitDouble();  // the height and the width that the text took
  in.ReadBitDouble();
  mtext.text = in.ReadText();
}

void ReadLeader(CObjectReader& in, LeaderRecord& leader) {
  // No field read below sets this flag, so it is 1 for each leader from a DWG.
  leader.hooklineFlag = 1;
  in.Advance(1);
  leader.annotationType = in.ReadBitShort();
  leader.pathType = in.ReadBitShort();
  leader.points = in.ReadPoints(in.ReadSizedLong());
  in.Read3BitDouble();  // origin of its plane
  leader.normal = in.Read3BitDouble();
  leader.xDirection = in.Read3BitDouble();
  in.Read3BitDouble();  // offset to an inserted annotation
  // The extra point is skipped only if the settings after it end exactly at the handles. Otherwise
  // the settings start right here.
  if (HasProjectedEndPoint(in)) in.Read3BitDouble();
  ReadLeaderSettings(in, leader);
}

void ReadTolerance(CObjectReader& in, ToleranceRecord& tolerance) {
  in.ReadBitShort();
  in.ReadBitDouble();  // DIMTXT
  in.ReadBitDouble();  // DIMGAP
  tolerance.insertionPoint = in.Read3BitDouble();
  tolerance.xDirection = in.Read3BitDouble();
  tolerance.normal = in.Read3BitDouble();
  tolerance.text = in.ReadText();
}

}  // namespace korvo
