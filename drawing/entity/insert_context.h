#pragma once

#include <utility>

#include "platform/point3d.h"
#include "reader/table_records.h"

namespace korvo {

class CBlockDef;

// What an INSERT or a DIMENSION hands down to the entities of its block while they are drawn or
// picked. The defaults are what holds outside any block.
struct InsertContext {
  // Blocks are loaded and drawn by recursion, on the host's stack. No drawing nests this deep.
  static constexpr int kMaxDepth = 64;

  ColorIndex color = kColorForeground;  // for BYBLOCK entities
  TableIndex linetype = kNoIndex;       // likewise; none is solid
  TableIndex layer = 0;                 // for entities on layer 0
  // The box of the outermost insert while that is being measured, in world coordinates.
  Box3D* measuredBox = nullptr;

  const CBlockDef* block = nullptr;
  const InsertContext* enclosing = nullptr;
  int depth = 0;
};

// Puts a context in force for the length of a scope.
class ScopedInsertContext {
 public:
  ScopedInsertContext(InsertContext& inForce, const InsertContext& context)
      : inForce_(inForce), previous_(std::exchange(inForce, context)) {}
  ~ScopedInsertContext() { inForce_ = previous_; }
  ScopedInsertContext(const ScopedInsertContext&) = delete;
  ScopedInsertContext& operator=(const ScopedInsertContext&) = delete;

 private:
  InsertContext& inForce_;
  InsertContext previous_;
};

}  // namespace korvo
