#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "reader/entity_bodies.h"

// What is known of each entity kind as such: its DXF name and its record's struct.
namespace korvo {

// 3DLINE is named LINE.
std::string_view DxfNameOf(EntityKind kind);
// In any case. 3DLINE is kLine.
std::optional<EntityKind> KindOfDxfName(std::string_view name);

// A record of the kind's struct with its starting values.
EntityRecordPtr NewRecord(EntityKind kind);
EntityRecordPtr CopyRecord(const EntityRecord& record);

// A record that lies in one plane of its own coordinate system has that plane's height as its
// elevation. This gives its points the same z; records of other kinds stay as they are.
void LiftToElevation(EntityRecord& record);

// Calls `visit` with std::type_identity of the kind's struct.
template <typename Visitor>
// NOLINTNEXTLINE(readability-function-size): one table, a row for each kind
decltype(auto) VisitKind(EntityKind kind, Visitor&& visit) {
  using std::type_identity;
  switch (kind) {
    case EntityKind::kLine:
    case EntityKind::kLine3D:
      return visit(type_identity<LineRecord>());
    case EntityKind::kPoint:
      return visit(type_identity<PointRecord>());
    case EntityKind::kCircle:
      return visit(type_identity<CircleRecord>());
    case EntityKind::kShape:
      return visit(type_identity<ShapeRecord>());
    case EntityKind::kText:
      return visit(type_identity<TextRecord>());
    case EntityKind::kArc:
      return visit(type_identity<ArcRecord>());
    case EntityKind::kTrace:
    case EntityKind::kSolid:
      return visit(type_identity<SolidRecord>());
    case EntityKind::kBlock:
      return visit(type_identity<BlockBeginRecord>());
    case EntityKind::kInsert:
      return visit(type_identity<InsertRecord>());
    case EntityKind::kAttdef:
    case EntityKind::kAttrib:
      return visit(type_identity<AttributeRecord>());
    case EntityKind::kPolyline:
      return visit(type_identity<PolylineRecord>());
    case EntityKind::kVertex:
      return visit(type_identity<VertexRecord>());
    case EntityKind::kFace3D:
      return visit(type_identity<Face3DRecord>());
    case EntityKind::kDimension:
      return visit(type_identity<DimensionRecord>());
    case EntityKind::kViewport:
      return visit(type_identity<ViewportRecord>());
    case EntityKind::kEllipse:
      return visit(type_identity<EllipseRecord>());
    case EntityKind::kSpline:
      return visit(type_identity<SplineRecord>());
    case EntityKind::kRegion:
    case EntityKind::kSolid3D:
    case EntityKind::kBody:
      return visit(type_identity<SolidModelRecord>());
    case EntityKind::kRay:
    case EntityKind::kXLine:
      return visit(type_identity<RayRecord>());
    case EntityKind::kMText:
      return visit(type_identity<MTextRecord>());
    case EntityKind::kLeader:
      return visit(type_identity<LeaderRecord>());
    case EntityKind::kTolerance:
      return visit(type_identity<ToleranceRecord>());
    case EntityKind::kMLine:
      return visit(type_identity<MLineRecord>());
    case EntityKind::kOleFrame:
      return visit(type_identity<OleFrameRecord>());
    case EntityKind::kEndBlock:
    case EntityKind::kSeqend:
      break;
  }
  return visit(type_identity<EntityRecord>());
}

// Calls `visit` with the record as the struct of its kind, const if the record is.
template <typename Head, typename Visitor>
decltype(auto) VisitRecord(Head& record, Visitor&& visit) {
  return VisitKind(record.kind, [&]<typename Body>(std::type_identity<Body>) -> decltype(auto) {
    using Typed = std::conditional_t<std::is_const_v<Head>, const Body, Body>;
    return visit(static_cast<Typed&>(record));
  });
}

}  // namespace korvo
