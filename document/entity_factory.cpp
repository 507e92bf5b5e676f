/*
 * Turns the records of a reader into entities and puts each into the drawing or into the block
 * being loaded. AddEntityRecord takes them one at a time in file order, and that order matters:
 * vertices go to the polyline left open before them, ATTRIBs to the insert before them. An INSERT
 * or DIMENSION loads its block first, which sends the block's records through the same entry point
 * with target_ switched for the time. Append hands over the finished entity and, in the drawing
 * itself, draws it and grows the extents. Entities that hidden layers keep out are measured later
 * by MeasureHidden.
 */
#include "document/entity_factory.h"

#include <cstdlib>
#include <tuple>
#include <utility>

#include "document/attribute_text.h"
#include "document/dimension_overrides.h"
#include "graphics/ellipse_entity.h"
#include "graphics/insert_entity.h"
#include "graphics/leader_entity.h"
#include "graphics/mline_entity.h"
#include "graphics/ray_entity.h"
#include "graphics/simple_entities.h"
#include "graphics/spline_entity.h"
#include "graphics/text/mtext_entity.h"
#include "graphics/text/shape_entity.h"
#include "graphics/text/text_string_entity.h"
#include "graphics/text/tolerance_entity.h"
#include "reader/entity_kinds.h"

namespace korvo {
namespace {

// The checks run at compile time for each record type, so a body without these fields passes
// through unchanged. A body with a start field must have the matching end field too, or this does
// not compile.
void TameAngles(EntityRecord& record) {
  VisitRecord(record, [](auto& body) {
    if constexpr (requires { body.rotation; }) body.rotation = TameAngle(body.rotation);
    if constexpr (requires { body.obliqueAngle; }) body.obliqueAngle = TameAngle(body.obliqueAngle);
    if constexpr (requires { body.startAngle; }) {
      body.startAngle = TameAngle(body.startAngle);
      body.endAngle = TameAngle(body.endAngle);
    }
    if constexpr (requires { body.startParameter; }) {
      body.startParameter = TameAngle(body.startParameter, kFullTurn);
      body.endParameter = TameAngle(body.endParameter, kFullTurn);
    }
  });
}

// Record must be the type that belongs to the record's kind; the switch in MakeEntity keeps the
// pairs right.
template <typename Entity, typename Record>
std::unique_ptr<CEntity> Make(EntityRecordPtr record) {
  return std::make_unique<Entity>(RecordAs<Record>(std::move(record)));
}

}  // namespace

CEntityFactory::CEntityFactory(CEntityContainer& drawing, CDrawingLoader& loader)
    : drawing_(drawing), state_(drawing.State()), loader_(loader), target_(&drawing) {}

void CEntityFactory::AddEntityRecord(EntityRecordPtr record) {
  // Vertices are dealt with before Finish, which would close the polyline they belong to. Those of
  // an invisible polyline find none open and are dropped.
  if (record->kind == EntityKind::kVertex) {
    const auto vertex = RecordAs<VertexRecord>(std::move(record));
    if (openPolyline_ && !vertex->invisible) openPolyline_->AddVertex(*vertex);
    return;
  }

  // A SEQEND ends a run of vertices, and so does whatever stands in the place of a missing one.
  Finish();
  // An ATTRIB leaves the flag as it is, so a whole run of them still counts as following its
  // insert. An invisible INSERT clears it, and its ATTRIBs do not join an earlier insert.
  if (record->kind != EntityKind::kAttrib) followsInsert_ = false;
  if (record->invisible) return;
  // A scale of 0 or -2 becomes 1, while 0.5 stays.
  if (record->linetypeScale <= 0.0) record->linetypeScale = 1.0;
  TameAngles(*record);

  // The polyline is held back until its vertices are in, because Append draws and measures at
  // once.
  if (record->kind == EntityKind::kPolyline) {
    openPolyline_ = std::make_unique<CPolylineEntity>(RecordAs<PolylineRecord>(std::move(record)));
  } else if (record->kind == EntityKind::kViewport) {
    if (!InBlock()) AddViewport(*RecordAs<ViewportRecord>(std::move(record)));
  } else if (std::unique_ptr<CEntity> entity = MakeEntity(std::move(record))) {
    Append(std::move(entity));
  }
}

void CEntityFactory::Finish() {
  // The move below leaves openPolyline_ null, so calling this again does nothing.
  if (!openPolyline_) return;
  openPolyline_->Complete();
  Append(std::move(openPolyline_));
}

// Null for the kinds that are not shown.
std::unique_ptr<CEntity> CEntityFactory::MakeEntity(EntityRecordPtr record) {
  switch (record->kind) {
    case EntityKind::kLine:
    case EntityKind::kLine3D:
      return Make<CLineEntity, LineRecord>(std::move(record));
    case EntityKind::kPoint:
      return Make<CPointEntity, PointRecord>(std::move(record));
    case EntityKind::kCircle:
      return Make<CCircleEntity, CircleRecord>(std::move(record));
    case EntityKind::kArc:
      return Make<CArcEntity, ArcRecord>(std::move(record));
    case EntityKind::kTrace:
    case EntityKind::kSolid:
      return Make<CSolidEntity, SolidRecord>(std::move(record));
    case EntityKind::kFace3D:
      return Make<CFace3DEntity, Face3DRecord>(std::move(record));
    case EntityKind::kEllipse:
      return Make<CEllipseEntity, EllipseRecord>(std::move(record));
    case EntityKind::kSpline:
      return Make<CSplineEntity, SplineRecord>(std::move(record));
    case EntityKind::kRay:
      return Make<CRayEntity, RayRecord>(std::move(record));
    case EntityKind::kXLine:
      return Make<CXLineEntity, RayRecord>(std::move(record));
    case EntityKind::kMLine:
      return Make<CMLineEntity, MLineRecord>(std::move(record));
    case EntityKind::kShape:
      return Make<CShapeEntity, ShapeRecord>(std::move(record));
    case EntityKind::kText:
      return Make<CTextStringEntity, TextRecord>(std::move(record));
    case EntityKind::kMText:
      return Make<CMTextEntity, MTextRecord>(std::move(record));
    case EntityKind::kAttdef:
    case EntityKind::kAttrib:
      return MakeAttribute(RecordAs<AttributeRecord>(std::move(record)));
    case EntityKind::kTolerance:
      return MakeTolerance(RecordAs<ToleranceRecord>(std::move(record)));
    case EntityKind::kInsert:
      return MakeInsert(RecordAs<InsertRecord>(std::move(record)));
    case EntityKind::kDimension:
      return MakeDimension(RecordAs<DimensionRecord>(std::move(record)));
    case EntityKind::kLeader:
      return MakeLeader(RecordAs<LeaderRecord>(std::move(record)));
    default:
      return nullptr;
  }
}

std::unique_ptr<CEntity> CEntityFactory::MakeInsert(std::unique_ptr<InsertRecord> record) {
  // This comes before the three members below are set, because inserts among the block's own
  // records set them as well.
  LoadBlock(record->blockIndex);
  lastInsertLayer_ = record->layerIndex;
  followsInsert_ = true;
  auto insert = std::make_unique<CInsertEntity>(std::move(record));
  // Taken while the entity is still at hand; the container owns it once Append has run.
  lastInsert_ = insert.get();
  return insert;
}

std::unique_ptr<CEntity> CEntityFactory::MakeDimension(std::unique_ptr<DimensionRecord> record) {
  LoadBlock(record->blockIndex);
  // Must be set before the record moves into the entity.
  record->clonePoint.z = record->elevation;
  return std::make_unique<CDimensionEntity>(std::move(record));
}

// Null when the attribute is not shown. The ATTRIBs of an insert within a block show as those of
// one in the drawing: they belong to that insert, not to the block's definition.
std::unique_ptr<CEntity> CEntityFactory::MakeAttribute(
    std::unique_ptr<AttributeRecord> record) const {
  if (!IsAttributeShown(*record, state_.attMode, InBlock() && !followsInsert_)) return nullptr;
  const bool isAttrib = record->kind == EntityKind::kAttrib;
  // An ATTRIB on layer zero takes the insert's layer: with the insert on layer 3, it ends up on 3.
  // An ATTDEF keeps its own.
  if (isAttrib && record->layerIndex == state_.layerZero && lastInsertLayer_ != kNoIndex) {
    record->layerIndex = lastInsertLayer_;
  }
  auto text = std::make_unique<CTextStringEntity>(MakeAttributeText(std::move(*record), InBlock()));
  if (isAttrib && followsInsert_ && lastInsert_ != nullptr) text->BelongTo(*lastInsert_);
  return text;
}

std::unique_ptr<CEntity> CEntityFactory::MakeLeader(std::unique_ptr<LeaderRecord> record) const {
  const DimStyleRecord* style = loader_.GetTables().dimStyles.GetAt(record->dimStyleIndex);
  // A value in the record wins; otherwise the style's dimtad decides, and without a style the text
  // is not above.
  const bool textAbove = record->textAbove == LeaderRecord::kNotGiven
                             ? style != nullptr && style->dimtad != 0
                             : record->textAbove != 0;
  // Read before the next line moves the record away.
  const auto overrides = ReadDimensionOverrides(loader_.GetEedItems(*record, kAcadAppName));
  return std::make_unique<CLeaderEntity>(std::move(record), textAbove, overrides.arrowSize);
}

std::unique_ptr<CEntity> CEntityFactory::MakeTolerance(
    std::unique_ptr<ToleranceRecord> record) const {
  const auto overrides = ReadDimensionOverrides(loader_.GetEedItems(*record, kAcadAppName));
  ToleranceFormat format{overrides.frameColor, overrides.textColor};
  // An override that is absent leaves the format's default in place.
  format.textHeight = overrides.textHeight.value_or(format.textHeight);
  format.gap = overrides.gap.value_or(format.gap);
  format.textStyle = overrides.textStyle.value_or(format.textStyle);
  return std::make_unique<CToleranceEntity>(std::move(record), format, state_.textStyles);
}

void CEntityFactory::Append(std::unique_ptr<CEntity> entity) {
  CEntity& appended = target_->AddEntity(std::move(entity));
  // A block's entities are not drawn here; LoadBlock measures the block as a whole.
  if (InBlock()) return;
  appended.DrawModelSpace();
  // This box also takes in paper space and hidden layers, since both are sorted out only below.
  GrowBox3D(extents_, appended.Extents());
  const EntityRecord& record = appended.Record();
  if (record.paperSpace) return;
  if (appended.LayerShows()) {
    state_.GrowLayerExtents(record.layerIndex, appended.Extents(),
                            appended.ShowsOnALayerThatIsOff());
  } else {
    hidden_.push_back(&appended);
  }
}

// With every layer on and thawed while it lasts, so that blocks are measured whole.
void CEntityFactory::MeasureHidden() {
  if (hidden_.empty()) return;
  std::vector<std::pair<ColorIndex, std::uint8_t>> asRead;
  for (LayerRecord& layer : state_.layers) {
    asRead.emplace_back(layer.color, layer.flags);
    // A layer that is off has a negative color, so -7 becomes 7 and the layer is on.
    layer.color = static_cast<ColorIndex>(std::abs(layer.color));
    layer.flags &= ~LayerRecord::kFrozen;
  }
  state_.SetCurrentViewport(state_.tiles.GetAt(0));
  // The list is emptied here, so no entity is measured twice.
  for (CEntity* entity : std::exchange(hidden_, {})) {
    entity->Render();
    state_.GrowLayerExtents(entity->Record().layerIndex, entity->Extents(),
                            entity->ShowsOnALayerThatIsOff());
  }
  // Values go back by position, so the layers must keep their number and order during the loop.
  auto restored = asRead.begin();
  for (LayerRecord& layer : state_.layers) {
    std::tie(layer.color, layer.flags) = *restored++;
  }
}

// The first one of a drawing is no window on the paper but the view of the paper itself.
void CEntityFactory::AddViewport(const ViewportRecord& record) {
  if (!std::exchange(state_.paperSpacePresent, true)) {
    state_.paperView.InitFromEntity(record);
    return;
  }
  CViewportEntity& viewport = state_.paperViewports.Add(state_);
  viewport.InitFromEntity(record);
  state_.GrowPaperExtents(viewport.paperRect.min);
  state_.GrowPaperExtents(viewport.paperRect.max);
}

void CEntityFactory::LoadBlock(TableIndex index) {
  // At the depth limit the block is not marked as loaded, so a later reference from less deep can
  // still load it.
  CBlockDef* block = state_.blocks.Find(index);
  if (block == nullptr || block->contentsLoaded || blockDepth_ == InsertContext::kMaxDepth) return;
  // From the start, for its contents may insert it again.
  block->contentsLoaded = true;

  // Each nested call keeps its own outer target, so loading unwinds to the right container. No
  // polyline is open here, as AddEntityRecord has called Finish.
  CEntityContainer* const outerTarget = std::exchange(target_, block);
  ++blockDepth_;
  const std::unique_ptr<BlockBeginRecord> head = loader_.LoadBlock(index);
  // While target_ is still the block: a last polyline without a SEQEND would otherwise land in the
  // outer container.
  Finish();
  --blockDepth_;
  target_ = outerTarget;

  // Without a head the base point stays as it was. Measuring comes last, when the contents and
  // base point are in place.
  if (head) block->basePoint = {head->basePoint.x, head->basePoint.y, head->elevation};
  block->MeasureReach();
}

}  // namespace korvo
