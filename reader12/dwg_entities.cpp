/*
 * Turns the raw bytes of a release 12 entity into a typed record. ReadDwgEntity rejects unknown
 * kinds, then runs one Body cursor over the bytes: first through ReadCommonFields, then through
 * the ReadBody overload for the record's type. Fields carry no tags, so the order of the reads is
 * the file's layout, and a read that is added, dropped or moved shifts all that follow. Flag and
 * option bits tell which optional fields are present; an absent one keeps the value it had in the
 * new record.
 */
#include "reader12/dwg_entities.h"

#include "reader/entity_kinds.h"
#include "reader/handle.h"
#include "reader/release.h"
#include "reader/viewport_data.h"

namespace korvo::r12 {
namespace {

// The bits of a record's flags.
constexpr std::uint8_t kHasColor = 1;
constexpr std::uint8_t kHasLinetype = 2;
constexpr std::uint8_t kHasElevation = 4;  // of a kind whose points may have a z: they have none
constexpr std::uint8_t kHasThickness = 8;
constexpr std::uint8_t kHasHandle = 32;
constexpr std::uint8_t kHasExtraFlags = 64;
constexpr std::uint8_t kSequenceFollows = 128;

// The bits of its extra flags.
constexpr std::uint8_t kHasExtendedData = 2;
constexpr std::uint8_t kHasSpace = 4;

constexpr std::size_t kChecksumSize = 2;  // ends a record; it is not checked

// A record's body, with the bits that say which fields it has.
class Body : public ByteCursor {
 public:
  explicit Body(const RawRecord& raw) : ByteCursor(raw.body), raw_(raw) {}

  bool HasFlag(std::uint8_t flag) const { return (raw_.flags & flag) != 0; }
  // Shifts first, then masks: with options of 0x14, Has(2) and Has(4) are true and Has(3) is
  // false.
  bool Has(int option) const { return (raw_.options >> option & 1) != 0; }
  bool HasAnyFrom(int option) const { return raw_.options >> option != 0; }

  double Angle() { return DegreesOf(Double()); }
  Point3D Point2Or3() { return HasFlag(kHasElevation) ? Point2() : Point3(); }

  ByteSpan CountedBytes() {
    const std::int16_t count = I16();
    // A count of zero or less stands for no data, and nothing beyond the count is consumed.
    return count > 0 ? Bytes(count) : ByteSpan();
  }

  std::string_view Text() {
    const std::string_view text = AsText(CountedBytes());
    return text.substr(0, text.find('\0'));
  }

 private:
  // Only a reference, so the RawRecord must outlive the Body.
  const RawRecord& raw_;
};

bool PointsMayHaveZ(EntityKind kind) {
  return kind == EntityKind::kLine || kind == EntityKind::kLine3D || kind == EntityKind::kPoint ||
         kind == EntityKind::kFace3D;
}

void ReadCommonFields(Body& body, EntityRecord& record, bool keepExtendedData) {
  const std::uint8_t extraFlags = body.HasFlag(kHasExtraFlags) ? body.U8() : 0;
  if ((extraFlags & kHasExtendedData) != 0) {
    // Consumed even when the caller does not want it, because the colour and the other fields come
    // after it.
    const ByteSpan data = body.CountedBytes();
    if (keepExtendedData && !data.empty()) {
      record.eed = std::make_shared<const EedBlob>(data.begin(), data.end());
    }
  }
  if (body.HasFlag(kHasColor)) record.color = body.U8();
  if (body.HasFlag(kHasLinetype)) record.linetypeIndex = LinetypeIndexOf(body.I16());
  // For lines, points and 3D faces the flag only says that z is left out. No number follows it
  // there, so reading one would eat into the next field.
  if (body.HasFlag(kHasElevation) && !PointsMayHaveZ(record.kind)) record.elevation = body.Double();
  if (body.HasFlag(kHasThickness)) record.thickness = body.Double();
  // A length byte, then that many bytes: 02 01 2F gives the handle 12F.
  if (body.HasFlag(kHasHandle)) record.handle = HandleFromBytes(body.Bytes(body.U8()));
  // Announced by the extra flags at the start, but stored after the handle.
  if ((extraFlags & kHasSpace) != 0) record.paperSpace = body.I16() != 0;
}

// ENDBLK, and SEQEND, whose pointer back to its sequence's start is of no use.
void ReadBody(Body&, EntityRecord&) {}

void ReadBody(Body& body, LineRecord& line) {
  line.startPoint = body.Point2Or3();
  line.endPoint = body.Point2Or3();
  if (body.Has(0)) line.extrusion = body.Point3();
}

void ReadBody(Body& body, PointRecord& point) {
  point.location = body.Point2Or3();
  if (body.Has(0)) point.extrusion = body.Point3();
  if (body.Has(4)) point.xAxisAngle = body.Angle();
}

void ReadBody(Body& body, CircleRecord& circle) {
  circle.center = body.Point2();
  circle.radius = body.Double();
  if (body.Has(0)) circle.extrusion = body.Point3();
}

void ReadBody(Body& body, ArcRecord& arc) {
  arc.center = body.Point2();
  arc.radius = body.Double();
  arc.startAngle = body.Angle();
  arc.endAngle = body.Angle();
  if (body.Has(0)) arc.extrusion = body.Point3();
}

void ReadBody(Body& body, ShapeRecord& shape) {
  shape.insertionPoint = body.Point2();
  shape.size = body.Double();
  shape.shapeNumber = body.U8();
  if (body.Has(0)) shape.rotation = body.Angle();
  if (body.Has(1)) shape.fontIndex = body.U8();
  if (body.Has(2)) shape.widthFactor = body.Double();
  if (body.Has(3)) shape.obliqueAngle = body.Angle();
  if (body.Has(4)) shape.extrusion = body.Point3();
}

// The options keep their order but not their bit numbers, so `first` gives the bit of the
// rotation. The alignment point is bit 6 in a text and bit 7 in an attribute, where bit 0
// announces the field length.
void ReadTextOptions(Body& body, TextRecord& text, int first) {
  if (body.Has(first)) text.rotation = body.Angle();
  if (body.Has(first + 1)) text.widthFactor = body.Double();
  if (body.Has(first + 2)) text.obliqueAngle = body.Angle();
  if (body.Has(first + 3)) text.styleIndex = body.U8();
  if (body.Has(first + 4)) text.generationFlags = body.U8();
  if (body.Has(first + 5)) text.horizontalJustify = body.U8();
  if (body.Has(first + 6)) text.alignmentPoint = body.Point2();
  if (body.Has(first + 7)) text.extrusion = body.Point3();
  if (body.Has(first + 8)) text.verticalJustify = body.U8();
}

void ReadTextStart(Body& body, TextRecord& text) {
  text.insertionPoint = body.Point2();
  text.height = body.Double();
  text.text = body.Text();
}

void ReadBody(Body& body, TextRecord& text) {
  ReadTextStart(body, text);
  ReadTextOptions(body, text, 0);
}

void ReadBody(Body& body, AttributeRecord& attribute) {
  ReadTextStart(body, attribute);
  // Only a definition has a prompt, and it comes before the tag.
  if (attribute.kind == EntityKind::kAttdef) attribute.prompt = body.Text();
  attribute.tag = body.Text();
  attribute.attributeFlags = body.U8();
  if (body.Has(0)) attribute.fieldLength = body.I16();
  ReadTextOptions(body, attribute, 1);
}

void ReadBody(Body& body, SolidRecord& solid) {
  for (Point3D& corner : solid.corners) {
    corner = body.Point2();
  }
  if (body.Has(0)) solid.extrusion = body.Point3();
}

void ReadBody(Body& body, Face3DRecord& face) {
  for (Point3D& corner : face.corners) {
    corner = body.Point2Or3();
  }
  if (body.Has(0)) face.invisibleEdges = body.U8();
}

void ReadBody(Body& body, BlockBeginRecord& block) {
  block.basePoint = body.Point2();
  if (body.Has(1)) block.xrefPath = body.Text();
  if (body.Has(2)) block.name2 = body.Text();
}

void ReadBody(Body& body, InsertRecord& insert) {
  insert.attributesFollow = body.HasFlag(kSequenceFollows);
  insert.blockIndex = body.I16();
  insert.insertionPoint = body.Point2();
  if (body.Has(0)) insert.scale.x = body.Double();
  if (body.Has(1)) insert.scale.y = body.Double();
  if (body.Has(2)) insert.rotation = body.Angle();
  if (body.Has(3)) insert.scale.z = body.Double();
  if (body.Has(4)) insert.columnCount = body.I16();
  if (body.Has(5)) insert.rowCount = body.I16();
  if (body.Has(6)) insert.columnSpacing = body.Double();
  if (body.Has(7)) insert.rowSpacing = body.Double();
  if (body.Has(8)) insert.extrusion = body.Point3();
}

void ReadBody(Body& body, PolylineRecord& polyline) {
  polyline.verticesFollow = body.HasFlag(kSequenceFollows);
  if (body.Has(0)) polyline.polylineFlags = body.U8();
  if (body.Has(1)) polyline.startWidth = body.Double();
  if (body.Has(2)) polyline.endWidth = body.Double();
  if (body.Has(3)) polyline.extrusion = body.Point3();
  if (body.Has(4)) polyline.meshM = body.I16();
  if (body.Has(5)) polyline.meshN = body.I16();
  if (body.Has(6)) polyline.smoothM = body.I16();
  if (body.Has(7)) polyline.smoothN = body.I16();
  if (body.Has(8)) polyline.smoothType = body.U8();
}

void ReadBody(Body& body, VertexRecord& vertex) {
  // A face lists vertex numbers and stores no location. Options of 0x1E8, for example, announce
  // the flags (bit 3) and four numbers (bits 5 to 8), with no point in front.
  const bool isFace = body.HasAnyFrom(8);
  if (!isFace) vertex.location = body.Point2();
  if (body.Has(0)) vertex.startWidth = body.Double();
  if (body.Has(1)) vertex.endWidth = body.Double();
  if (body.Has(2)) vertex.bulge = body.Double();
  if (body.Has(3)) vertex.vertexFlags = body.U8();
  if (body.Has(4)) vertex.tangentDirection = body.Angle();
  for (int corner = 0; corner < 4; ++corner) {
    if (body.Has(5 + corner)) vertex.faceVertices[corner] = body.I16();
  }
}

// Of a dimension's fields from option 10 on.
std::size_t SizeOfLastFields(const Body& body) {
  const int reals = body.Has(10) + body.Has(13) + 3 * body.Has(14);
  return reals * sizeof(double) + body.Has(15) * sizeof(TableIndex);
}

// Files usually leave out this point's z. Only an exact length tells, since a record that shrank in
// editing keeps the length it had.
Point3D ReadArcPoint(Body& body) {
  // Counts from the arc point to the record's end, so nothing after the point may have been read
  // yet. If only option 7 follows, 32 bytes, or 34 with the checksum, mean a point with z; 24 or
  // 26, like any other length, mean x and y alone.
  const std::size_t sizeWithZ =
      (3 + body.Has(7) + body.Has(8)) * sizeof(double) + SizeOfLastFields(body);
  const bool hasZ = body.Remaining() == sizeWithZ || body.Remaining() == sizeWithZ + kChecksumSize;
  return hasZ ? body.Point3() : body.Point2();
}

void ReadBody(Body& body, DimensionRecord& dimension) {
  dimension.blockIndex = body.I16();
  dimension.definitionPoint = body.Point3();
  dimension.textMidpoint = body.Point2();
  if (body.Has(0)) dimension.clonePoint = body.Point2();
  if (body.Has(1)) dimension.dimensionType = body.U8();
  if (body.Has(2)) dimension.text = body.Text();
  if (body.Has(3)) dimension.defPoint2 = body.Point3();
  if (body.Has(4)) dimension.defPoint3 = body.Point3();
  if (body.Has(5)) dimension.defPoint4 = body.Point3();
  if (body.Has(6)) dimension.arcPoint = ReadArcPoint(body);
  if (body.Has(7)) dimension.leaderLength = body.Double();
  if (body.Has(8)) dimension.rotation = body.Angle();
  // Reads the angle only if the fields after it still fit. Options 9 and 10 together need 16
  // bytes; if 10 remain, a real and the checksum, the angle is skipped and the real goes to the
  // text rotation.
  if (body.Has(9) && body.Remaining() >= sizeof(double) + SizeOfLastFields(body)) {
    dimension.obliqueAngle = body.Angle();
  }
  if (body.Has(10)) dimension.textRotation = body.Angle();
  if (body.Has(13)) dimension.horizontalDirection = body.Angle();
  if (body.Has(14)) dimension.extrusion = body.Point3();
  if (body.Has(15)) dimension.dimStyleIndex = body.I16();
}

void ReadBody(Body& body, ViewportRecord& viewport) {
  viewport.center = body.Point3();
  viewport.width = body.Double();
  viewport.height = body.Double();
  viewport.view.viewportId = body.I16();
  // Needs the extended data that ReadCommonFields has stored in the record by now.
  ReadViewData(viewport);
}

}  // namespace

bool IsKnownDwgKind(std::uint8_t kind) {
  const auto entityKind = static_cast<EntityKind>(kind);
  // The upper bound is tested first, so DxfNameOf gets no number beyond kViewport. A number in
  // range but without a DXF name is refused as well.
  return entityKind <= EntityKind::kViewport && !DxfNameOf(entityKind).empty();
}

EntityRecordPtr ReadDwgEntity(const RawRecord& raw, bool keepExtendedData) {
  if (!IsKnownDwgKind(raw.kind)) return nullptr;
  const auto kind = static_cast<EntityKind>(raw.kind);

  EntityRecordPtr record = NewRecord(kind);
  record->layerIndex = raw.layer;
  Body body(raw);
  // A viewport's view comes from its extended data, so that is kept whatever the caller asked for.
  ReadCommonFields(body, *record, keepExtendedData || kind == EntityKind::kViewport);
  // Overload resolution takes the closest type: an attribute gets its own reader rather than the
  // text's, and a type that matches no other overload gets the empty one for EntityRecord.
  VisitRecord(*record, [&](auto& typed) { ReadBody(body, typed); });
  LiftToElevation(*record);
  // The readers above do not check whether a read succeeded, so a record that is too short is
  // dropped here as a whole. std::move is spelled out because a conditional expression does not
  // move from a local by itself.
  return body.Ok() ? std::move(record) : nullptr;
}

}  // namespace korvo::r12
