/*
 * Ties entity kinds to their DXF names and makes, copies and adjusts records by kind. The generic
 * lambdas here are handed the struct that VisitKind or VisitRecord picks from the kind at run
 * time. A record's kind must therefore agree with the struct that was allocated: NewRecord sets up
 * both together, and CopyRecord and LiftToElevation cast on the strength of it.
 */
#include "reader/entity_kinds.h"

#include "platform/text.h"

namespace korvo {
namespace {

struct KindName {
  std::string_view name;
  EntityKind kind;
};

// The commonest first. The first match counts, in either direction.
constexpr KindName kKindNames[] = {
    {"LINE", EntityKind::kLine},
    {"VERTEX", EntityKind::kVertex},
    {"ARC", EntityKind::kArc},
    {"CIRCLE", EntityKind::kCircle},
    {"TEXT", EntityKind::kText},
    {"INSERT", EntityKind::kInsert},
    {"POLYLINE", EntityKind::kPolyline},
    {"SEQEND", EntityKind::kSeqend},
    {"3DFACE", EntityKind::kFace3D},
    {"POINT", EntityKind::kPoint},
    {"SOLID", EntityKind::kSolid},
    {"ATTRIB", EntityKind::kAttrib},
    {"ATTDEF", EntityKind::kAttdef},
    {"DIMENSION", EntityKind::kDimension},
    {"TRACE", EntityKind::kTrace},
    {"SHAPE", EntityKind::kShape},
    {"VIEWPORT", EntityKind::kViewport},
    {"BLOCK", EntityKind::kBlock},
    {"ENDBLK", EntityKind::kEndBlock},
    {"3DLINE", EntityKind::kLine},
    {"LINE", EntityKind::kLine3D},
    {"ELLIPSE", EntityKind::kEllipse},
    {"SPLINE", EntityKind::kSpline},
    {"REGION", EntityKind::kRegion},
    {"3DSOLID", EntityKind::kSolid3D},
    {"BODY", EntityKind::kBody},
    {"RAY", EntityKind::kRay},
    {"XLINE", EntityKind::kXLine},
    {"MTEXT", EntityKind::kMText},
    {"LEADER", EntityKind::kLeader},
    {"TOLERANCE", EntityKind::kTolerance},
    {"MLINE", EntityKind::kMLine},
    {"OLE2FRAME", EntityKind::kOleFrame},
    {"OLEFRAME", EntityKind::kOleFrame},
};

// Taken by structs with no closer overload below, since a derived record converts to its base. A
// new planar kind without an overload of its own still compiles, but is left unlifted.
void Lift(EntityRecord&) {}

void Lift(CircleRecord& circle) {
  circle.center.z = circle.elevation;
}

void Lift(ArcRecord& arc) {
  arc.center.z = arc.elevation;
}

void Lift(ShapeRecord& shape) {
  shape.insertionPoint.z = shape.elevation;
}

void Lift(TextRecord& text) {
  text.insertionPoint.z = text.alignmentPoint.z = text.elevation;
}

void Lift(SolidRecord& solid) {
  for (Point3D& corner : solid.corners) {
    corner.z = solid.elevation;
  }
}

void Lift(BlockBeginRecord& block) {
  block.basePoint.z = block.elevation;
}

void Lift(InsertRecord& insert) {
  insert.insertionPoint.z = insert.elevation;
}

// Its point holds nothing but the elevation.
void Lift(PolylineRecord& polyline) {
  polyline.elevationPoint.z = polyline.elevation;
}

void Lift(VertexRecord& vertex) {
  vertex.location.z = vertex.elevation;
}

}  // namespace

// kLine and kLine3D both give LINE. kOleFrame gives OLE2FRAME, whose row comes before OLEFRAME.
std::string_view DxfNameOf(EntityKind kind) {
  for (const KindName& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  // Every enumerator has a row, so only a number cast to EntityKind that matches none of them gets
  // here.
  return {};
}

std::optional<EntityKind> KindOfDxfName(std::string_view name) {
  for (const KindName& entry : kKindNames) {
    if (EqualsNoCase(entry.name, name)) return entry.kind;
  }
  return std::nullopt;
}

EntityRecordPtr NewRecord(EntityKind kind) {
  return VisitKind(kind, [&]<typename Body>(std::type_identity<Body>) -> EntityRecordPtr {
    // EntityRecord itself, used for SEQEND and ENDBLK, has no default constructor and takes the
    // other branch.
    if constexpr (std::is_default_constructible_v<Body>) {
      auto record = std::make_unique<Body>();
      // Kinds can share a struct, as TRACE and SOLID share SolidRecord, so the kind has to be
      // stored.
      record->kind = kind;
      return record;
    } else {
      return std::make_unique<Body>(kind);
    }
  });
}

EntityRecordPtr CopyRecord(const EntityRecord& record) {
  return VisitRecord(record, []<typename Body>(const Body& body) -> EntityRecordPtr {
    // The head's own copy constructor is out of reach, so that nothing is sliced by accident.
    struct Copy final : Body {
      // A derived class can reach the protected copy constructor. The extended data is shared with
      // the original through its shared_ptr, not duplicated.
      explicit Copy(const Body& original) : Body(original) {}
    };
    return std::make_unique<Copy>(body);
  });
}

void LiftToElevation(EntityRecord& record) {
  VisitRecord(record, [](auto& body) { Lift(body); });
}

}  // namespace korvo
