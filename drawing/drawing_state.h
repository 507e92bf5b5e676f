#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/block_def.h"
#include "drawing/entity/insert_context.h"
#include "drawing/table_array.h"
#include "drawing/views/named_view.h"
#include "drawing/views/paper_space.h"
#include "drawing/views/viewport.h"
#include "drawing/work_budget.h"
#include "platform/dc.h"
#include "reader/table_records.h"

namespace korvo {

class CShapeFontTable;

// What is shown, and so what a viewport index means. The values are those of the DrawingMode
// property.
enum class SpaceMode : std::int16_t {
  kPaper = -1,         // the sheet; every index means the paper view
  kFloating = 0,       // the sheet; an index means a viewport on it
  kTiled = 1,          // model space; an index means a tile
  kViewportsOnly = 2,  // as kFloating, without what is drawn on the paper itself
};

// An entry of the STYLE table. Font i of the shape-font table belongs to style i.
struct CTextStyleRecord {
  std::string name;
  std::string fontFile;
  Handle handle = Handle::kNone;
  bool vertical = false;
  double widthFactor = 0.0;
  double obliqueAngle = 0.0;  // degrees
};

using CBlockTable = CTableArray<CBlockDef>;
using CLayerTable = CTableArray<LayerRecord>;
using CLineTypeTable = CTableArray<LinetypeRecord>;
using CTextStyleTable = CTableArray<CTextStyleRecord>;
using CMlineStyleTable = CTableArray<MlineStyleRecord>;
using CVPortTable = CTableArray<CViewport>;
using CPaperViewportTable = CTableArray<CViewportEntity>;
using CNamedViewTable = std::vector<CNamedView>;  // the one table whose entries come and go

// Everything of a drawing that is not an entity.
class CDrawingState {
 public:
  static constexpr int kPenWidth = 1;
  // The paper extents before they have grown.
  static constexpr Box2D kNoPaperExtents{{1e20, 1e20}, {1e-20, 1e-20}};

  CDrawingState() = default;
  CDrawingState(const CDrawingState&) = delete;
  CDrawingState& operator=(const CDrawingState&) = delete;

  // From the header.
  std::string version;
  std::uint8_t attMode = 1;
  bool qtextMode = false;
  double ltscale = 1.0;
  double pdSize = 0.0;
  int pdMode = 0;
  int fillMode = 1;
  Box2D limits;
  Box3D extents{{}, {}};  // the header's until the entities have been measured
  Box2D paperExtents = kNoPaperExtents;

  CBlockTable blocks{*this};
  CLayerTable layers;
  TableIndex layerZero = 0;  // the layer named "0", which a DXF file need not put first
  CLineTypeTable linetypes;
  CTextStyleTable textStyles;
  CMlineStyleTable mlineStyles;
  CNamedViewTable namedViews;
  CShapeFontTable* shapeFonts = nullptr;  // the reader's

  SpaceMode spaceMode = SpaceMode::kTiled;
  CVPortTable tiles{*this};
  CPaperViewportTable paperViewports{*this};
  CPaperSpaceView paperView{*this};
  bool paperSpacePresent = false;  // a VIEWPORT entity has defined the sheet

  ColorRef background = kWhite;

  // Set by whoever draws or picks.
  CViewport* currentViewport = nullptr;
  double circleZoom = 4.0;
  InsertContext insert;
  CWorkBudget budget;

  // The layer that counts for an entity on `layer`: within a block, layer "0" is the insert's.
  TableIndex EffectiveLayer(TableIndex layer) const {
    return layer == layerZero && insert.depth > 0 ? insert.layer : layer;
  }

  // Makes it the current viewport and takes its circle zoom.
  void SetCurrentViewport(CViewport& viewport) {
    currentViewport = &viewport;
    circleZoom = viewport.circleZoom;
  }

  const Rect& OutputRect() const { return outputRect_; }
  // Sets the output rectangle and updates every viewport.
  void SetScreenRect(const Rect& rect);
  // Updates a viewport and, if it is the paper view, those that lie on the paper.
  void UpdateViewport(CViewport& viewport);

  // What an index means in the current space; null when it is out of range.
  CViewport* AddressedViewport(int index);
  // A tile in tiled model space and a viewport on the paper otherwise; null when out of range.
  CViewport* ModelViewport(int index);
  // What points on the screen refer to: the same, but a tile in paper space.
  CViewport* PointedViewport(int index);
  // The first of those that is on and holds a screen point; -1 when none does.
  int ViewportAt(int x, int y);

  void GrowPaperExtents(const Point2D& point);
  // Takes in the box of an entity of model space on `layer`, which may still show while its layer
  // is off, as a block reference does.
  void GrowLayerExtents(TableIndex layer, const Box3D& box, bool showsWhileOff);
  void ClearLayerExtents() { layerExtents_.clear(); }
  // What the model's layers show now takes up; while nothing has been measured by layer, or
  // nothing is shown, the drawing's extents.
  Box3D ShownExtents() const;
  // Returns the value that it replaces.
  int SetFillMode(int mode);

  // Entities are drawn on the attached surface. Detaching gives it back its own pen.
  void AttachDC(CDC& dc);
  void DetachDC();
  CDC& DC() const { return *dc_; }

  // Selects a pen of that colour, or of its opposite if it would vanish on the background.
  void SelectPenColor(ColorRef color);
  ColorRef PenColor() const { return penColor_; }

 private:
  // Of each layer: of all its entities, and of those that show while it is off.
  struct LayerExtents {
    Box3D all;
    Box3D whileOff;
  };

  Rect outputRect_;
  std::vector<LayerExtents> layerExtents_;  // by layer index; missing ones are empty
  CDC* dc_ = nullptr;
  std::optional<Pen> previousPen_;  // none until a pen has been selected
  ColorRef penColor_ = kBlack;
};

// Attaches a surface for the length of a scope.
class ScopedDC {
 public:
  ScopedDC(CDrawingState& state, CDC& dc) : state_(state) { state_.AttachDC(dc); }
  ~ScopedDC() { state_.DetachDC(); }
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;

 private:
  CDrawingState& state_;
};

}  // namespace korvo
