/*
 * Sets up a drawing state with one viewport on a recording surface and turns what was painted back
 * into drawing units. Draw paints the container and converts the recorded lines; Fills then reads
 * the polygons that the same paint left in dc. ToWorld assumes the view that the constructor sets,
 * so a test that moves the viewport gets coordinates that no longer match the drawing.
 */
#include "tests/support/scene.h"

namespace korvo::test {
namespace {

constexpr double kHalfSide = 50.0;
// A tile leaves a pixel's margin on every side of a rectangle that is a pixel smaller.
constexpr int kOutputSide = static_cast<int>(2 * kHalfSide * Scene::kPixelsPerUnit) + 3;
// The side is 2 * 50 * 100 + 3 = 10003 pixels, so the centre is pixel 5001, with 5001 pixels on
// either side.
constexpr int kCenterPixel = kOutputSide / 2;

bool WithinAPixel(const Point2D& a, const Point2D& b) {
  constexpr double kPixel = 1.0 / Scene::kPixelsPerUnit;
  // Strict and by axis: with a pixel of 0.01 units, ends 0.004 apart in x match and ends 0.02
  // apart do not.
  return std::abs(a.x - b.x) < kPixel && std::abs(a.y - b.y) < kPixel;
}

}  // namespace

bool WorldLine::operator==(const WorldLine& other) const {
  // The ends are compared in order, so a line drawn the other way round is not equal.
  return WithinAPixel(from, other.from) && WithinAPixel(to, other.to);
}

void PrintTo(const WorldLine& line, std::ostream* out) {
  *out << '(' << line.from.x << ", " << line.from.y << ")-(" << line.to.x << ", " << line.to.y
       << ')';
}

Scene::Scene() {
  // The line type comes first, so that index 0, the default of AddLayer, already exists when the
  // layer refers to it.
  AddLinetype({});
  AddLayer(kColorForeground);
  state.extents = {{-kHalfSide, -kHalfSide}, {kHalfSide, kHalfSide}};

  CViewport& viewport = state.tiles.Add(state);
  viewport.view.height = 2 * kHalfSide;
  viewport.view.direction = kZAxis;
  viewport.circleZoom = 100;
  state.SetScreenRect({0, 0, kOutputSide, kOutputSide});
  state.SetCurrentViewport(viewport);
}

TableIndex Scene::AddLayer(ColorIndex color, TableIndex linetype) {
  LayerRecord& layer = state.layers.Add();
  layer.color = color;
  layer.linetype = linetype;
  return static_cast<TableIndex>(state.layers.Count() - 1);
}

TableIndex Scene::AddLinetype(std::vector<double> dashes) {
  state.linetypes.Add().dashes = std::move(dashes);
  return static_cast<TableIndex>(state.linetypes.Count() - 1);
}

Point2D Scene::ToWorld(Point pixel) {
  // Pixel y grows downwards and world y upwards, hence the swapped difference: pixel (5101, 4901)
  // becomes (1, 1).
  return {(pixel.x - kCenterPixel) / kPixelsPerUnit, (kCenterPixel - pixel.y) / kPixelsPerUnit};
}

std::vector<WorldLine> Scene::Draw() {
  // Without this, strokes of an earlier paint would be returned again.
  dc.Clear();
  state.budget.Renew(state.OutputRect());
  entities.DrawAll(Viewport());
  std::vector<WorldLine> lines;
  for (const Stroke& line : dc.Lines()) {
    lines.push_back({ToWorld(line.points[0]), ToWorld(line.points[1])});
  }
  return lines;
}

std::vector<std::vector<Point2D>> Scene::Fills() const {
  std::vector<std::vector<Point2D>> fills;
  for (const Stroke& polygon : dc.Strokes(Stroke::Kind::kPolygon)) {
    // The last point repeats the first and is dropped: a square of five points gives four corners.
    // A polygon must have at least one point.
    std::vector<Point2D>& corners = fills.emplace_back(polygon.points.size() - 1);
    std::transform(polygon.points.begin(), polygon.points.end() - 1, corners.begin(), ToWorld);
  }
  return fills;
}

std::unique_ptr<LineRecord> Line(const Point3D& from, const Point3D& to) {
  auto line = std::make_unique<LineRecord>();
  line->startPoint = from;
  line->endPoint = to;
  return line;
}

}  // namespace korvo::test
