/*
 * Checks that a later paint, which may pass over entities by the box measured in the first, shows
 * the same as a first paint, and that painting allocates no memory. The global operator new is
 * replaced to count allocations for the whole program, so a test compares the count before and
 * after instead of expecting a total. The shared set of entities reaches far beyond its defining
 * points, where a box that is too small would make something vanish.
 */
#include <cstdlib>
#include <new>

#include "graphics/ellipse_entity.h"
#include "graphics/spline_entity.h"
#include "platform/counting_dc.h"
#include "tests/graphics/geometry_fixture.h"

namespace {
// The default array form of new ends up in the replaced operator as well, so arrays are counted
// too.
std::size_t allocations = 0;
}  // namespace

// Out of line, or the compiler pairs each new with free and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace korvo::test {
namespace {

using namespace testing;

// Kinds that reach well beyond the points that define them, around the origin.
void AddSprawlingEntities(Scene& scene) {
  const TableIndex dashed = scene.AddLinetype({0.5, -0.25, 0, -0.25});
  CBlockDef& block = scene.AddBlock();
  block.basePoint = {100, 0};
  Scene::AddTo<CCircleEntity>(block, Circle({103, 0}, 1)).Record().linetypeIndex = dashed;
  Scene::AddTo<CSolidEntity>(block, Solid({{{100, 0}, {101, 0}, {100, 1}, {101, 1}}}));
  block.MeasureReach();
  auto insert = Insert(0, {5, 5});
  insert->extrusion = {0, 0, -1};
  insert->rotation = 30;
  insert->scale = {-1, 3, 1};
  insert->columnCount = 3;
  insert->columnSpacing = -9;
  scene.Add<CInsertEntity>(std::move(insert));

  // A bulge of -15 on a chord of 2 is almost a full circle, about 7.5 in radius, that reaches 15
  // from its chord.
  AddPolyline(scene.entities, {{{0, 0}, -15, 1, 3}, {{2, 0}}});
  AddPolyline(scene.entities, {{{0, 9}, 0, 8, 8}, {{2, 9}, 0, 8, 8}, {{0, 10}}});

  auto line = Line({}, {0, 5});
  line->extrusion = kXAxis;
  line->thickness = -25;
  line->linetypeIndex = dashed;
  scene.Add<CLineEntity>(std::move(line));

  auto ellipse = std::make_unique<EllipseRecord>();
  // With a ratio of 4 the second axis is the longer one: about 17 against 4.2.
  ellipse->majorAxis = {3, 3};
  ellipse->axisRatio = 4;
  ellipse->endParameter = kFullTurn;
  scene.Add<CEllipseEntity>(std::move(ellipse));

  auto spline = std::make_unique<SplineRecord>();
  spline->fitPoints = {{0, 0}, {4, 0}};
  spline->startTangent = {0, -30};
  scene.Add<CSplineEntity>(std::move(spline));
}

void LookAt(Scene& scene, const Point2D& center, double height) {
  scene.Viewport().view.center = center;
  scene.Viewport().view.height = height;
  scene.Viewport().Update();
}

// A first paint measures every entity, and so passes over none.
TEST(Repaint, ShowsJustWhatAFirstPaintOfTheSameViewShows) {
  Scene repainted;
  AddSprawlingEntities(repainted);
  repainted.Draw();
  // The views are 4 high and 4 apart, so they meet without gaps over the whole height. One scene
  // keeps its first measurements throughout, the other is new for each view.
  for (double x = -28; x <= 28; x += 4) {
    for (double y = -28; y <= 28; y += 4) {
      Scene fresh;
      AddSprawlingEntities(fresh);
      LookAt(fresh, {x, y}, 4);
      LookAt(repainted, {x, y}, 4);
      ASSERT_EQ(repainted.Draw(), fresh.Draw()) << x << ", " << y;
      ASSERT_EQ(repainted.Fills(), fresh.Fills()) << x << ", " << y;
    }
  }
}

TEST(Repaint, PassesOverWhatIsOutOfView) {
  Scene scene;
  AddSprawlingEntities(scene);
  for (const auto& entity : scene.entities.Entities()) {
    entity->Record().color = 1;
  }
  scene.Draw();
  LookAt(scene, {500, 0}, 4);
  // The pen color is the witness here: strokes that are merely clipped would leave the drawing
  // just as empty, but an entity that gets drawn selects its own color first.
  scene.state.SelectPenColor(kBlack);
  scene.Draw();
  EXPECT_EQ(scene.state.PenColor(), kBlack);
}

TEST(Repaint, ShowsWhatWasHiddenInABlockAtTheFirstPaint) {
  Scene scene;
  CBlockDef& block = scene.AddBlock();
  const TableIndex layer = scene.AddLayer(-1);
  Scene::AddTo<CLineEntity>(block, Line({500, 0}, {501, 0}));
  // The visible line at x = 500 is out of view. If the insert's box covered only that one, the
  // insert would be passed over once this layer is turned on.
  Scene::AddTo<CLineEntity>(block, Line({0, 0}, {1, 0})).Record().layerIndex = layer;
  block.MeasureReach();
  scene.Add<CInsertEntity>(Insert(0));
  EXPECT_THAT(scene.Draw(), IsEmpty());
  scene.state.layers.GetAt(layer).color = 1;
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {1, 0}}}));
}

TEST(Repaint, AllocatesNothing) {
  Scene scene;
  AddSprawlingEntities(scene);
  CCountingDC counter;
  const ScopedDC attached(scene.state, counter);
  // Taken after all setup, so just the two paints count, including the first, which also measures.
  // A device that stored its strokes would allocate by itself, hence the counting one.
  const std::size_t before = allocations;
  scene.entities.DrawAll(scene.Viewport());
  scene.entities.DrawAll(scene.Viewport());
  EXPECT_EQ(allocations, before);
  // Without this, a paint that drew nothing would pass as well.
  EXPECT_GT(counter.Strokes(), 1000u);
}

}  // namespace
}  // namespace korvo::test
