#pragma once

#include <memory>
#include <vector>

#include "document/drawing_loader.h"
#include "drawing/drawing_state.h"
#include "drawing/entity_container.h"
#include "graphics/polyline/polyline_entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// Turns the records that a reader delivers into the entities of a drawing and of its blocks. An
// entity of the drawing itself is drawn at once, in the current viewport, which measures it.
class CEntityFactory {
 public:
  CEntityFactory(CEntityContainer& drawing, CDrawingLoader& loader);

  // The record joins the block that is being loaded, or else the drawing. A block is loaded when
  // a record first refers to it, and its records come through here before this returns.
  void AddEntityRecord(EntityRecordPtr record);
  // Completes what the last records have left open.
  void Finish();
  // Measures the entities of the drawing's model space that their layers hide, as if they were
  // shown, so that they join the extents when they are. On a surface where nothing shows.
  void MeasureHidden();

  // Of what has been drawn.
  const Box3D& Extents() const { return extents_; }

 private:
  bool InBlock() const { return target_ != &drawing_; }

  std::unique_ptr<CEntity> MakeEntity(EntityRecordPtr record);
  std::unique_ptr<CEntity> MakeInsert(std::unique_ptr<InsertRecord> record);
  std::unique_ptr<CEntity> MakeDimension(std::unique_ptr<DimensionRecord> record);
  std::unique_ptr<CEntity> MakeAttribute(std::unique_ptr<AttributeRecord> record) const;
  std::unique_ptr<CEntity> MakeLeader(std::unique_ptr<LeaderRecord> record) const;
  std::unique_ptr<CEntity> MakeTolerance(std::unique_ptr<ToleranceRecord> record) const;

  void Append(std::unique_ptr<CEntity> entity);
  void AddViewport(const ViewportRecord& record);
  void LoadBlock(TableIndex index);

  CEntityContainer& drawing_;
  CDrawingState& state_;
  CDrawingLoader& loader_;

  CEntityContainer* target_;
  int blockDepth_ = 0;
  std::unique_ptr<CPolylineEntity> openPolyline_;  // takes the vertices that follow it
  TableIndex lastInsertLayer_ = kNoIndex;
  bool followsInsert_ = false;           // the record before was an INSERT or one of its ATTRIBs
  const CEntity* lastInsert_ = nullptr;  // which owns the ATTRIBs that follow it
  Box3D extents_;
  std::vector<CEntity*> hidden_;  // of the drawing's model space, not yet measured
};

}  // namespace korvo
