#pragma once

#include <memory>
#include <vector>

#include "drawing/result_codes.h"
#include "platform/dc.h"
#include "platform/point3d.h"
#include "reader/table_records.h"

namespace korvo {

class CDrawingState;
class CEntity;
class CViewport;

using CEntityList = std::vector<std::unique_ptr<CEntity>>;

// What a host may read and change of an entity.
struct EntityAttributes {
  TableIndex layer = 0;
  TableIndex linetype = 0;
  ColorIndex color = 0;
  double thickness = 0.0;
  double elevation = 0.0;
};

// The entities of a drawing or of a block, in the order of the file.
class CEntityContainer {
 public:
  explicit CEntityContainer(CDrawingState& state);
  virtual ~CEntityContainer();
  CEntityContainer(const CEntityContainer&) = delete;
  CEntityContainer& operator=(const CEntityContainer&) = delete;

  CDrawingState& State() const { return state_; }
  const CEntityList& Entities() const { return entities_; }

  CEntity& AddEntity(std::unique_ptr<CEntity> entity);

  // Draw on the state's surface: model space as one viewport shows it, and what is on the paper.
  void DrawAll(CViewport& viewport);
  void DrawPaperSpace();
  // Draws the view of a tile or a floating viewport so that it fills `rect`.
  ResultCode RenderViewportToDC(CDC& dc, int viewportIndex, const Rect& rect);

  // The index of the first entity shown at a screen point; kErrorGeneral when there is none, or
  // when the index is too large for the result. In paper space the index is not asked for: what
  // is on the sheet counts, and the model through the floating viewport under the point.
  ResultCode PickEntity(int viewportIndex, const Point2D& screenPoint);
  // The same among the inserts; the answer is the index of the inserted block.
  ResultCode PickInsert(int viewportIndex, const Point2D& screenPoint);

  Result<EntityAttributes> GetEntityAttributes(int index) const;
  ResultCode SetEntityAttributes(int index, const EntityAttributes& attributes);

 private:
  // Takes the box of every entity of model space in by its layer afresh, as after one has moved.
  void MeasureLayers();

  CDrawingState& state_;
  CEntityList entities_;
};

}  // namespace korvo
