/*
 * Reads a drawing, paints each tiled viewport zoomed to the extents, and reports extents and
 * stroke count. A failure in the header or tables returns before anything is written; one in the
 * entities is returned after the report.
 */
#include "tools/dump/draw.h"

#include "document/drawing.h"
#include "drawing/views/zoom.h"
#include "platform/counting_dc.h"
#include "tools/dump/field_line.h"

namespace korvo::dump {
namespace {

constexpr Rect kOutputRect{0, 0, 1600, 1200};

}  // namespace

ReaderError Draw(const std::string& path, std::ostream& out) {
  CDrawing drawing;
  if (drawing.ReadHeaderAndTables(path, kOutputRect) != kSuccess) return drawing.GetError();
  // Takes the strokes painted during reading, so that they stay out of the reported count.
  CCountingDC firstPaint;
  const bool complete = drawing.ReadEntities(firstPaint) == kSuccess;

  CDrawingState& state = drawing.State();
  CCountingDC dc;
  const ScopedDC attached(state, dc);
  for (int index = 0; index < state.tiles.Count(); ++index) {
    ZoomExtents(state, index);
    drawing.DrawAll(state.tiles.GetAt(index));
  }

  const Box3D& box = state.extents;
  out << "extents";
  for (const double value : {box.min.x, box.min.y, box.max.x, box.max.y}) {
    out << ' ' << Format(value);
  }
  out << "\nstrokes " << dc.Strokes() << '\n';
  return complete ? ReaderError::kNone : drawing.GetError();
}

}  // namespace korvo::dump
