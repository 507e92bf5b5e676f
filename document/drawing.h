#pragma once

#include <memory>
#include <string>

#include "document/drawing_loader.h"
#include "drawing/drawing_state.h"
#include "drawing/entity_container.h"
#include "drawing/result_codes.h"
#include "redline/redline_manager.h"

namespace korvo {

class CEntityFactory;

// The titles of a drawing's dialogs, and the help file that they open.
struct DialogCaptions {
  static constexpr std::size_t kMaxLength = 254;

  std::string layers = "Layers";
  std::string linetypes = "Line Types";
  std::string colors = "Colors";
  std::string viewPoint = "View Point";
  std::string helpFile = "Plotlens.hlp";
};

// An open drawing: the entities of model and paper space, the state that they share, the markup.
// It is read once, in two steps, between which its views and layers may be changed.
class CDrawing final : public CEntityContainer, private CDrawingLoader {
 public:
  CDrawing();
  ~CDrawing() override;

  DialogCaptions captions;

  CRedlineManager& Redlines() { return redlines_; }

  // kErrorGeneral when the file is no readable drawing.
  ResultCode ReadHeaderAndTables(const std::string& path, const Rect& outputRect);

  // Reads the entities, measures the extents and draws the tiles of model space on `dc`.
  // kErrorGeneral when the file breaks off; what was read until then stays, and is drawn.
  ResultCode ReadEntities(CDC& dc);

  // The cause of a failure of either step.
  using CDrawingLoader::GetError;

 private:
  void OnEntity(EntityRecordPtr record) override;
  void OnBlockEntity(EntityRecordPtr record) override;
  void OnTablesMerged() override;
  void OnMlineStylesRead() override;

  bool BuildEntities(CDC& dc);
  void MeasurePaperSpace();

  CDrawingState state_;
  CRedlineManager redlines_;
  std::unique_ptr<CEntityFactory> factory_;  // while the entities are read
};

}  // namespace korvo
