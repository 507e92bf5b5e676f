#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/point3d.h"
#include "reader/table_records.h"

namespace korvo {

// Numbered as in release 12; the kinds that only release 13 has keep their object type.
enum class EntityKind : std::int16_t {
  kLine = 1,
  kPoint = 2,
  kCircle = 3,
  kShape = 4,
  kText = 7,
  kArc = 8,
  kTrace = 9,
  kSolid = 11,
  kBlock = 12,
  kEndBlock = 13,
  kInsert = 14,
  kAttdef = 15,
  kAttrib = 16,
  kSeqend = 17,
  kPolyline = 19,
  kVertex = 20,
  kLine3D = 21,
  kFace3D = 22,
  kDimension = 23,
  kViewport = 24,
  kEllipse = 35,
  kSpline = 36,
  kRegion = 37,
  kSolid3D = 38,
  kBody = 39,
  kRay = 40,
  kXLine = 41,
  kMText = 44,
  kLeader = 45,
  kTolerance = 46,
  kMLine = 47,
  kOleFrame = 500,
};

// An entity's extended data, which EedCursor walks.
using EedBlob = std::vector<std::uint8_t>;

// The one form in which an entity leaves a reader: this head, and a derived struct for each kind
// (entity_bodies.h). Names and handles have been turned into table indices, and angles are in
// degrees. ENDBLK and SEQEND are a head alone.
struct EntityRecord {
  explicit EntityRecord(EntityKind recordKind) : kind(recordKind) {}
  virtual ~EntityRecord() = default;

  EntityKind kind;
  TableIndex layerIndex = 0;
  TableIndex linetypeIndex = kLinetypeByLayer;
  ColorIndex color = kColorByLayer;
  bool paperSpace = false;
  bool invisible = false;
  Handle handle = Handle::kNone;
  double elevation = 0.0;
  double thickness = 0.0;
  double linetypeScale = 1.0;
  Point3D extrusion = kZAxis;
  std::shared_ptr<const EedBlob> eed;  // null when there is none

 protected:
  EntityRecord(const EntityRecord&) = default;
  EntityRecord& operator=(const EntityRecord&) = default;
};

using EntityRecordPtr = std::unique_ptr<EntityRecord>;

// The record as the struct of its kind, which the caller has checked.
template <typename Record>
std::unique_ptr<Record> RecordAs(EntityRecordPtr record) {
  return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
}

}  // namespace korvo
