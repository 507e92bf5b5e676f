#pragma once

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"
#include "tests/support/recording_dc.h"

namespace korvo::test {

// A drawn line in drawing units. Two are equal when their ends lie within a pixel of each other.
struct WorldLine {
  Point2D from;
  Point2D to;

  bool operator==(const WorldLine& other) const;
};

void PrintTo(const WorldLine& line, std::ostream* out);

// A drawing state to draw entities in. It looks straight down on the square from (-50, -50) to
// (50, 50), which is also its extents, at 100 pixels to the unit. Layer 0 has colour 7 and the
// solid line type 0.
class Scene {
 public:
  static constexpr double kPixelsPerUnit = 100.0;

  Scene();

  CRecordingDC dc;
  CDrawingState state;
  CEntityContainer entities{state};

  CViewport& Viewport() { return state.tiles.GetAt(0); }

  TableIndex AddLayer(ColorIndex color, TableIndex linetype = 0);
  TableIndex AddLinetype(std::vector<double> dashes);
  CBlockDef& AddBlock() { return state.blocks.Add(state); }

  // Appends an entity of that class to the scene or to a block.
  template <typename Entity, typename... Arguments>
  Entity& Add(Arguments&&... arguments) {
    return AddTo<Entity>(entities, std::forward<Arguments>(arguments)...);
  }
  template <typename Entity, typename... Arguments>
  static Entity& AddTo(CEntityContainer& container, Arguments&&... arguments) {
    return static_cast<Entity&>(
        container.AddEntity(std::make_unique<Entity>(std::forward<Arguments>(arguments)...)));
  }

  // Paints the scene afresh and answers the lines, as the unchanged viewport shows them.
  std::vector<WorldLine> Draw();
  // The corners of each polygon of the last paint, without the repeat of the first.
  std::vector<std::vector<Point2D>> Fills() const;

  static Point2D ToWorld(Point pixel);

 private:
  ScopedDC attached_{state, dc};
};

// The record of a LINE.
std::unique_ptr<LineRecord> Line(const Point3D& from, const Point3D& to);

}  // namespace korvo::test
