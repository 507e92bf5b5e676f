/*
 * Reads DXF entities in two steps: the reader shared with other releases is tried first, and
 * ReadNewKind takes the kinds for which it returns null. Multilines need a third step, because
 * their styles stand behind the entities in the file. Their style handles are kept by record until
 * ResolveMlineStyles is called with the tables filled.
 */
#include "reader13/dxf/dxf_converter.h"

#include <algorithm>

#include "reader/dxf/dxf_entities.h"
#include "reader/entity_kinds.h"
#include "reader13/converters/dxf_bodies.h"
#include "reader13/converters/leader_data.h"

namespace korvo {
namespace {

// A face with fewer than four corners returns to its first.
void CompleteFace(VertexRecord& vertex) {
  auto& numbers = vertex.faceVertices;
  // Corners 3, 5, 7, 0 become 3, 5, 7, 3. Everything from the first zero on is overwritten, and a
  // vertex without any corner gets kNoFaceVertex throughout.
  const std::int16_t filler = numbers[0] != 0 ? numbers[0] : VertexRecord::kNoFaceVertex;
  std::fill(std::find(numbers.begin(), numbers.end(), 0), numbers.end(), filler);
}

}  // namespace

EntityRecordPtr CR13DxfConverter::ReadDxf(EntityKind kind, DxfContext& context) {
  EntityRecordPtr record = ReadSharedDxfEntity(kind, context);
  if (!record) return ReadNewKind(kind, context);

  if (kind == EntityKind::kVertex) CompleteFace(static_cast<VertexRecord&>(*record));
  return record;
}

EntityRecordPtr CR13DxfConverter::ReadNewKind(EntityKind kind, DxfContext& context) {
  EntityRecordPtr record = NewRecord(kind);
  switch (kind) {
    case EntityKind::kRay:
    case EntityKind::kXLine:
      ReadRay(context, static_cast<RayRecord&>(*record));
      return record;
    case EntityKind::kEllipse:
      ReadEllipse(context, static_cast<EllipseRecord&>(*record));
      return record;
    case EntityKind::kSpline:
      ReadSpline(context, static_cast<SplineRecord&>(*record));
      return record;
    case EntityKind::kMText:
      ReadMText(context, static_cast<MTextRecord&>(*record));
      return record;
    case EntityKind::kLeader:
      ReadLeader(context, static_cast<LeaderRecord&>(*record));
      // The overrides are read into a record that ReadLeader has already filled.
      ReadLeaderOverrides(reader_, static_cast<LeaderRecord&>(*record));
      return record;
    case EntityKind::kTolerance:
      ReadTolerance(context, static_cast<ToleranceRecord&>(*record));
      return record;
    case EntityKind::kMLine:
      // The record's address is the key. It stays the same when the owning pointer is moved to
      // another list.
      mlineStyles_[record.get()] = ReadMLine(context, static_cast<MLineRecord&>(*record));
      return record;
    case EntityKind::kRegion:
    case EntityKind::kSolid3D:
    case EntityKind::kBody:
      ReadSolidModel(context, static_cast<SolidModelRecord&>(*record), keepPayloads_);
      return record;
    case EntityKind::kOleFrame:
      ReadOleFrame(context, static_cast<OleFrameRecord&>(*record), keepPayloads_);
      return record;
    default:
      // The new record is dropped for a kind that is not handled here.
      return nullptr;
  }
}

void CR13DxfConverter::ResolveMlineStyles(RecordList& records) const {
  for (const EntityRecordPtr& record : records) {
    if (record->kind != EntityKind::kMLine) continue;
    const auto style = mlineStyles_.find(record.get());
    // A multiline that was not read by this converter keeps the style index it has.
    if (style == mlineStyles_.end()) continue;
    static_cast<MLineRecord&>(*record).styleIndex =
        reader_.GetTables().mlineStyles.FindByHandle(style->second);
  }
}

}  // namespace korvo
