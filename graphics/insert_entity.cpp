/*
 * Shows the copies of a block for inserts and dimensions. A derived class says where the copies go
 * through Place and what they inherit through HandDown; AnyCopy does the rest for both drawing and
 * picking. It turns away missing, too deeply nested and recursive blocks, pushes a context for the
 * block, and passes one matrix per copy to a visitor until that answers true. The contexts form a
 * chain through the insert state, which is how a block that is being drawn is recognised further
 * in.
 */
#include "graphics/insert_entity.h"

#include <cstdlib>
#include <new>
#include <string>

#include "drawing/drawing_state.h"
#include "platform/system.h"

namespace korvo {
namespace {

// In units of the work budget.
constexpr int kRotationCost = 2;
constexpr int kCopyCost = 4;

void ReportDrawError(const std::string& text) {
  ShowMessage(text, "Error", MessageOwner::kFocusWindow);
  PostQuit();
}

bool IsBeingDrawn(const CBlockDef& block, const InsertContext& innermost) {
  // Walks outwards from the innermost insert, so it finds a block that contains itself at any
  // distance, such as A within B within A.
  for (const InsertContext* context = &innermost; context; context = context->enclosing) {
    if (context->block == &block) return true;
  }
  return false;
}

}  // namespace

template <typename Visitor>
bool CBlockReference::AnyCopy(Box3D* measuredBox, Visitor visit) {
  const Placement placement = Place();
  // This is a copy, since the state is overwritten below while the new context still points at the
  // old one.
  const InsertContext enclosing = State().insert;
  CBlockDef* block = State().blocks.Find(placement.blockIndex);
  // Nesting costs more the deeper it goes: 1 unit down to depth 7, 2 from depth 8. The row count
  // needs no test, as a count below 1 makes the loop run zero times.
  if (block == nullptr || placement.columnCount < 1 ||
      enclosing.depth >= InsertContext::kMaxDepth || !Spend(1 + enclosing.depth / 8) ||
      IsBeingDrawn(*block, enclosing)) {
    return false;
  }

  InsertContext context = enclosing;
  HandDown(context);
  // Must follow HandDown, which sets the layer tested here.
  if (!ShowsOnLayer(context.layer)) return false;
  context.measuredBox = measuredBox;
  context.block = block;
  context.enclosing = &enclosing;
  ++context.depth;
  const ScopedInsertContext scope(State().insert, context);

  Matrix4 matrix;
  matrix.SetRow(0, OcsToWcs(placement.xAxis));
  matrix.SetRow(1, OcsToWcs(placement.yAxis));
  matrix.SetRow(2, OcsToWcs(placement.zAxis));
  for (int row = 0; row < placement.rowCount; ++row) {
    for (int column = 0; column < placement.columnCount; ++column) {
      // Each copy is charged before it is made, so an array of 100 by 100 asks for 40,000 units
      // and ends once the budget refuses.
      if (!Spend(kCopyCost)) return false;
      const Point3D offset = placement.columnStep * column + placement.rowStep * row;
      matrix.SetRow(3, OcsToWcs(placement.origin + offset));
      if (visit(*block, matrix)) return true;
    }
  }
  return false;
}

// Only the outermost insert has a box: one inside a block lies elsewhere with every copy.
void CBlockReference::Draw() {
  const bool outermost = State().insert.depth == 0;
  std::optional<CWorkBudget::Reserve> reserve;
  if (outermost) reserve.emplace(State().budget);
  try {
    AnyCopy(outermost ? GrowingExtents() : State().insert.measuredBox,
            [this](CBlockDef& block, const Matrix4& matrix) {
              block.DrawWithMatrix(matrix, Viewport());
              return false;
            });
  } catch (const std::bad_alloc&) {
    ReportDrawError("Error drawing the block");
  }
}

bool CBlockReference::PicksACopy(const Point3D& point) {
  return AnyCopy(nullptr, [&](CBlockDef& block, const Matrix4& matrix) {
    return block.HitTestInsert(matrix, Viewport(), point);
  });
}

bool CBlockReference::IsPickedAlong(const CViewport::SightLine& sight) {
  bool picked = false;
  sight.AnyPointIn(Extents(), kPickTolerance, [&](const Point3D& point) {
    picked = HitTest(point);
    // Answering true ends the search, so HitTest runs for one point at most; without a point the
    // result stays false.
    return true;
  });
  return picked;
}

std::optional<Reach> CBlockReference::OwnReach() const {
  const Placement placement = Place();
  const CBlockDef* block = State().blocks.Find(placement.blockIndex);
  if (block == nullptr || !block->ContentsReach()) return std::nullopt;

  const Reach& contents = *block->ContentsReach();
  const Point3D middle = contents.center - block->basePoint;
  // Half the way from the first copy to the last. Three columns 4 apart span 8, so the centre
  // moves by 4 and the radius grows by 4.
  const Point3D halfArray = (placement.columnStep * (placement.columnCount - 1) +
                             placement.rowStep * (placement.rowCount - 1)) *
                            0.5;
  const double scale =
      std::max({placement.xAxis.Length(), placement.yAxis.Length(), placement.zAxis.Length()});
  return Reach{placement.origin + halfArray + placement.xAxis * middle.x +
                   placement.yAxis * middle.y + placement.zAxis * middle.z,
               contents.radius * scale + halfArray.Length()};
}

// Rows and columns lie along the turned axes, and are not scaled.
CBlockReference::Placement CInsertEntity::Place() const {
  Spend(kRotationCost);
  const auto& insert = Body<InsertRecord>();
  const Point3D along = PolarPoint({}, 1.0, insert.rotation * kDegreesToRadians);
  // This is the first axis turned by 90 degrees: a rotation of 90 gives about (0, 1) for it and
  // (-1, 0) here.
  const Point3D across{-along.y, along.x};
  return {.blockIndex = insert.blockIndex,
          .origin = insert.insertionPoint,
          .xAxis = along * insert.scale.x,
          .yAxis = across * insert.scale.y,
          .zAxis = kZAxis * insert.scale.z,
          .columnCount = insert.columnCount,
          .rowCount = insert.rowCount,
          .columnStep = along * insert.columnSpacing,
          .rowStep = across * insert.rowSpacing};
}

// What is BYBLOCK stays as the enclosing insert has it. A layer that is off, which may still hand
// its colour down, holds that colour negated.
void CInsertEntity::HandDown(InsertContext& context) const {
  const EntityRecord& insert = Record();
  context.layer = State().EffectiveLayer(insert.layerIndex);
  const LayerRecord& layer = State().layers.GetAt(context.layer);
  if (insert.color > kColorByBlock) context.color = insert.color;
  // BYLAYER also passes the test above, so this has to come second to replace it with the layer's
  // colour.
  if (insert.color == kColorByLayer) context.color = static_cast<ColorIndex>(std::abs(layer.color));
  if (insert.linetypeIndex >= 0) context.linetype = insert.linetypeIndex;
  if (insert.linetypeIndex == kLinetypeByLayer) context.linetype = layer.linetype;
}

CBlockReference::Placement CDimensionEntity::Place() const {
  const auto& dimension = Body<DimensionRecord>();
  // The axes and counts keep their defaults, which makes one copy, unscaled and unturned.
  return {.blockIndex = dimension.blockIndex, .origin = dimension.clonePoint};
}

// A dimension takes nothing from an enclosing insert.
void CDimensionEntity::HandDown(InsertContext& context) const {
  const EntityRecord& dimension = Record();
  const LayerRecord& layer = State().layers.GetAt(dimension.layerIndex);
  context.layer = dimension.layerIndex;
  context.color = dimension.color > kColorByBlock ? dimension.color : layer.color;
  context.linetype = dimension.linetypeIndex >= 0 ? dimension.linetypeIndex : layer.linetype;
}

}  // namespace korvo
