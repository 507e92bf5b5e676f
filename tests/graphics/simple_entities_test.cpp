/*
 * Covers lines, circles, arcs, points, solids and faces, and the rules that entities share:
 * clipping, visibility, extents, extrusion and picking. Each test puts records into a scene, draws
 * it and compares what the recording device received, mostly turned back into world coordinates.
 * Drawing also measures an entity, so extents are read after a draw. Settings such as the point
 * mode or the fill mode belong to the scene's state and can change between two draws of the same
 * entities.
 */
#include <limits>

#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Turns the local x axis to the world's -x, so a center at (5, 0) lands on (-5, 0).
constexpr Point3D kUpsideDown{0, 0, -1};

TEST(Line, IsClippedToTheViewAndGetsItsEndPixel) {
  Scene scene;
  scene.Add<CLineEntity>(Line({0, 0}, {200, 100}));
  scene.Add<CLineEntity>(Line({-60, 0}, {-70, 10}));
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {50, 25}}}));
  // Just one pixel is expected: the line wholly outside the view must not leave one, and the
  // visible line gets its own where it was clipped, not at (200, 100).
  ASSERT_THAT(scene.dc.Strokes(Stroke::Kind::kPixel), SizeIs(1));
  EXPECT_EQ(scene.dc.Strokes(Stroke::Kind::kPixel)[0].points[0], scene.dc.Lines()[0].points[1]);
}

TEST(Entity, StaysWithinTheOutputInAViewportThatExceedsIt) {
  Scene scene;
  scene.Add<CSolidEntity>(Solid({{{-900, -900}, {900, -900}, {-900, 900}, {900, 900}}}));
  scene.Add<CLineEntity>(Line({-900, 0}, {900, 0}));
  scene.Viewport().corners = {{-100, -100}, {101, 101}};
  // The viewport is 201 times as wide and high as the output, so the view grows by the same factor
  // to keep the scale. Both entities then run far past the output on every side.
  scene.Viewport().view.height *= 201;
  scene.Viewport().Update();
  scene.Draw();

  const Rect& output = scene.state.OutputRect();
  // The right edge is exclusive, as usual for device rectangles.
  const auto withinOutput = AllOf(Ge(output.left), Lt(output.right));
  ASSERT_THAT(scene.dc.Lines(), SizeIs(1));
  EXPECT_THAT(scene.dc.Lines()[0].points, Each(Field(&Point::x, withinOutput)));
  const Rect clip = scene.dc.Strokes(Stroke::Kind::kPolygon).at(0).rect.value();
  EXPECT_THAT((std::array{clip.left, clip.top, clip.right, clip.bottom}), Each(withinOutput));
}

TEST(Entity, IsDrawnOnlyInItsOwnSpaceAndOnAVisibleLayer) {
  Scene scene;
  const TableIndex frozen = scene.AddLayer(1);
  scene.state.layers.GetAt(frozen).flags = LayerRecord::kFrozen;
  scene.Add<CLineEntity>(Line({0, 0}, {1, 0})).Record().layerIndex = frozen;
  // A negative layer color means that the layer is off.
  scene.Add<CLineEntity>(Line({0, 0}, {2, 0})).Record().layerIndex = scene.AddLayer(-1);
  scene.Add<CLineEntity>(Line({-3, -4}, {5, 6})).Record().paperSpace = true;
  EXPECT_THAT(scene.Draw(), IsEmpty());

  scene.entities.DrawPaperSpace();
  // The box holds the paper space line alone; the two lines in model space must not add to it.
  EXPECT_EQ(scene.state.paperExtents, (Box2D{{-3, -4}, {5, 6}}));
}

TEST(Entity, KeepsTheBoxOfItsFirstDraw) {
  Scene scene;
  CEntity& line = scene.Add<CLineEntity>(Line({1, 2, 3}, {4, 5, 6}));
  scene.Draw();
  line.Record().thickness = 10;
  scene.Draw();
  EXPECT_EQ(line.Extents(), (Box3D{{1, 2, 3}, {4, 5, 6}}));
  // The box is widened by about 0.1 on each axis: 0.91 is 0.09 below the minimum of 1 and still
  // inside, while 2.89 is 0.11 below 3 and outside.
  EXPECT_TRUE(line.ExtentsContain({0.91, 5.09, 6.09}));
  EXPECT_FALSE(line.ExtentsContain({1, 2, 2.89}));
}

TEST(Entity, DropsWhatIsNotFinite) {
  Scene scene;
  scene.Add<CLineEntity>(Line({1, 1}, {kInfinity, 0}));
  // The dashed linetype sends a length that is not a number through the division into dashes as
  // well.
  scene.Add<CLineEntity>(Line({1, 1}, {2, kNotANumber})).Record().linetypeIndex =
      scene.AddLinetype({1, -1});
  scene.Add<CCircleEntity>(Circle({}, kInfinity));
  scene.Add<CArcEntity>(Arc(1, 0, kNotANumber));
  scene.Add<CSolidEntity>(Solid({{{kInfinity}, {0, kInfinity}, {0, -kInfinity}, {kNotANumber}}}));
  scene.Draw();
  EXPECT_THAT(scene.dc.Strokes(), IsEmpty());
  for (const auto& entity : scene.entities.Entities()) {
    EXPECT_FALSE(entity->Extents().IsValid());
  }
}

TEST(OcsMatrix, FollowsTheArbitraryAxisRule) {
  // The rule switches at 1/64, about 0.0156, in x and y. Below it the x axis is the world's Y
  // crossed with the normal, close to X for 0.01; above it, the world's Z crossed with the normal,
  // which is exactly Y for (0.02, 0, 1). A zero normal falls back to the world's axes.
  EXPECT_GT(BuildOcsMatrix({0.01, 0.01, 1}).xAxis.x, 0.999);
  EXPECT_EQ(BuildOcsMatrix({0.02, 0, 1}).xAxis, kYAxis);
  EXPECT_EQ(BuildOcsMatrix({0, 0, 0}).xAxis, kXAxis);
}

TEST(Entity, TakesItsThicknessAlongItsExtrusion) {
  Scene scene;
  auto line = Line({1, 1}, {1, 3});
  // A line's points are in world coordinates, so the extrusion only directs the thickness: 5 along
  // x, from x = 1 to 6.
  line->extrusion = kXAxis;
  line->thickness = 5;
  scene.Add<CLineEntity>(std::move(line));
  EXPECT_EQ(scene.Draw(),
            (Lines{{{1, 1}, {1, 3}}, {{1, 3}, {6, 3}}, {{6, 3}, {6, 1}}, {{6, 1}, {1, 1}}}));

  auto solid = Solid({{{1, 0}, {2, 0}, {1, 1}, {2, 1}}});
  // A solid's corners are in its own coordinates, so here x is mirrored too, from 1..2 to -2..-1,
  // and the thickness of 5 runs down to z = -5.
  solid->extrusion = kUpsideDown;
  solid->thickness = 5;
  const CEntity& mirrored = scene.Add<CSolidEntity>(std::move(solid));
  scene.Draw();
  EXPECT_EQ(mirrored.Extents(), (Box3D{{-2, 0, -5}, {-1, 1, 0}}));
}

TEST(Circle, HasChordsByItsSizeAndTheCircleZoom) {
  // The counts fit 25 * log10(1 + 200 * radius / width) at a zoom of 100. For 40 and 80 that is 25
  // * log10(101), about 50, plus the pen's one. Without extents the ratio is 0.1, and 25 *
  // log10(21) gives 33 + 1. The last case stops at 512 + 1, however small the drawing.
  const struct {
    double radius, drawingWidth;
    std::int16_t circleZoom;
    std::size_t chords;
  } cases[] = {
      {40, 80, 100, 51},   // 25 log10(101), and one for the pen
      {40, 80, 0, 51},     // as at 100
      {40, 80, 1000, 76},  // 37.5 log10(101)
      {40, 1e6, 100, 9},   // never under 8
      {40, 0, 100, 34},    // no extents: as a tenth of the width
      {40, 1e-300, 100, 513},
  };
  for (const auto& test : cases) {
    Scene scene;
    scene.state.extents = {{}, {test.drawingWidth}};
    scene.Viewport().circleZoom = test.circleZoom;
    scene.Add<CCircleEntity>(Circle({1, 2}, test.radius));
    EXPECT_THAT(scene.Draw(), AllOf(SizeIs(test.chords), Each(IsChordOf(1, 2, test.radius))));
  }
}

TEST(Arc, RunsCounterclockwiseThroughZero) {
  Scene scene;
  const CEntity& arc = scene.Add<CArcEntity>(Arc(10, 270, 90));
  EXPECT_EQ(Runs(scene.Draw()), (Lines{{{0, -10}, {0, 10}}}));
  // The other half of the circle has the same two ends but would reach x = -10.
  EXPECT_NEAR(arc.Extents().min.x, 0, 1e-9);
  EXPECT_NEAR(arc.Extents().max.x, 10, 0.1);
}

TEST(Point, DrawsTheMarkOfItsMode) {
  // The arms of both crosses extend by the full size from the location, while the tick, the square
  // and the circle extend by half of it. The viewport is 100 high, so size 0 means 5 and gives a
  // tick of 2.5, and size -1 means 1.
  const struct {
    int mode;
    double size;
    Lines lines;
  } cases[] = {
      {0, 2, {{{5, 5}, {5, 5}}}},
      {1, 2, {}},
      {2, 2, {{{3, 5}, {7, 5}}, {{5, 3}, {5, 7}}}},
      {3, std::sqrt(2), {{{4, 6}, {6, 4}}, {{6, 6}, {4, 4}}}},
      {4, 0, {{{5, 5}, {5, 7.5}}}},  // five hundredths of the viewport's height
      {65, 2, {{{4, 6}, {6, 6}}, {{6, 4}, {6, 6}}, {{6, 4}, {4, 4}}, {{4, 6}, {4, 4}}}},
      {2, -1, {{{4, 5}, {6, 5}}, {{5, 4}, {5, 6}}}},  // a hundredth of the viewport's height
  };
  Scene scene;
  auto point = std::make_unique<PointRecord>();
  point->location = {5, 5};
  scene.Add<CPointEntity>(std::move(point));
  for (const auto& test : cases) {
    scene.state.pdMode = test.mode;
    scene.state.pdSize = test.size;
    EXPECT_EQ(scene.Draw(), test.lines) << test.mode;
  }
  scene.state.pdMode = 33;
  scene.state.pdSize = 4;
  EXPECT_THAT(scene.Draw(), AllOf(Not(IsEmpty()), Each(IsChordOf(5, 5, 2))));
}

TEST(Point, OfNegativeSizeKeepsItsSizeOnTheScreenAndMeasuresOnlyItsLocation) {
  Scene scene;
  auto record = std::make_unique<PointRecord>();
  record->location = {5, 5};
  const CEntity& point = scene.Add<CPointEntity>(std::move(record));
  scene.state.pdMode = 3;
  scene.state.pdSize = -3;
  // Three hundredths of a height of 100 is 3, and a diagonal arm of that length covers 3 *
  // sqrt(0.5) in x and in y.
  const double reach = 3 * std::sqrt(0.5);
  EXPECT_EQ(scene.Draw(), (Lines{{{5 - reach, 5 + reach}, {5 + reach, 5 - reach}},
                                 {{5 + reach, 5 + reach}, {5 - reach, 5 - reach}}}));
  // The mark's size in the world changes with the zoom, so a box that included it would be wrong
  // in the next view.
  EXPECT_EQ(point.Extents(), (Box3D{{5, 5}, {5, 5}}));

  const auto firstStrokeWidth = [&] {
    scene.Draw();
    const std::vector<Stroke> strokes = scene.dc.Lines();
    return strokes.at(0).points[1].x - strokes.at(0).points[0].x;
  };
  const int width = firstStrokeWidth();
  scene.Viewport().view.height *= 4;
  scene.Viewport().Update();
  // One pixel of difference is allowed for rounding the two ends.
  EXPECT_NEAR(firstStrokeWidth(), width, 1);
}

TEST(Point, OfTheDefaultSizeIsADotInAViewAlongItsXAxis) {
  Scene scene;
  auto record = std::make_unique<PointRecord>();
  record->location = {0, 5, 5};
  scene.Add<CPointEntity>(std::move(record));
  scene.Viewport().view.direction = kXAxis;
  scene.Viewport().Update();
  scene.Draw();
  ASSERT_THAT(scene.dc.Lines(), SizeIs(1));
  // The ends are compared in device points, where a dot must not spread over two pixels.
  EXPECT_EQ(scene.dc.Lines()[0].points[0], scene.dc.Lines()[0].points[1]);
}

TEST(Solid, IsFilledOnlyInAPlanViewWithFillModeOn) {
  Scene scene;
  scene.Add<CSolidEntity>(Solid({{{0, 0}, {4, 0}, {0, 3}, {4, 3}}}));
  EXPECT_THAT(scene.Draw(), SizeIs(4));
  // The corners are stored in a zigzag, so the outline takes them in the order first, second,
  // fourth, third. Taken as stored, it would cross itself.
  EXPECT_THAT(scene.Fills(),
              ElementsAre(ElementsAre(IsAt(0, 0), IsAt(4, 0), IsAt(4, 3), IsAt(0, 3))));

  scene.state.fillMode = 0;
  scene.Draw();
  EXPECT_THAT(scene.Fills(), IsEmpty());

  scene.state.fillMode = 1;
  scene.Viewport().view.direction = {0, 0.0001, 1};
  scene.Draw();
  EXPECT_THAT(scene.Fills(), IsEmpty());
}

TEST(Solid, KeepsItsShapeWhenItsCornersLieBeyondTheDevicesRange) {
  Scene scene;
  scene.Add<CSolidEntity>(Solid({{{0, 0}, {2e9, 1e9}, {2e9, 0}, {2e9, 0}}}));
  scene.Draw();
  ASSERT_THAT(scene.Fills(), SizeIs(1));
  const std::vector<Point2D> corners = scene.Fills()[0];
  const double cut = corners[1].x;
  EXPECT_GT(cut, 50);
  // The slope of 1/2 must survive the cut. Limiting x and y separately would bring both to the
  // same bound and turn the edge to 45 degrees.
  EXPECT_THAT(corners, ElementsAre(IsAt(0, 0), IsAt(cut, cut / 2), IsAt(cut, 0)));
}

TEST(Face3D, NeitherDrawsNorPicksItsInvisibleEdges) {
  Scene scene;
  auto record = std::make_unique<Face3DRecord>();
  record->corners = {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}};
  // 5 is 1 + 4, the bits of the first and the third edge, so only the two upright edges remain.
  record->invisibleEdges = 5;
  CEntity& face = scene.Add<CFace3DEntity>(std::move(record));
  EXPECT_EQ(scene.Draw(), (Lines{{{4, 0}, {4, 3}}, {{0, 3}, {0, 0}}}));
  EXPECT_TRUE(face.HitTest({4, 1}));
  EXPECT_FALSE(face.HitTest({2, 0}));
}

TEST(Picking, TakesPointsNearTheGeometry) {
  Scene scene;
  CEntity& level = scene.Add<CLineEntity>(Line({0, 0}, {10, 0}));
  CEntity& dot = scene.Add<CLineEntity>(Line({1, 1}, {1, 1}));
  CEntity& solid = scene.Add<CSolidEntity>(Solid({{{0, 10}, {10, 0}, {0, 0}, {0, 0}}}));
  CEntity& arc = scene.Add<CArcEntity>(Arc(10, 0, 90));
  auto upsideDown = Circle({5, 0}, 2);
  upsideDown->extrusion = kUpsideDown;
  CEntity& mirrored = scene.Add<CCircleEntity>(std::move(upsideDown));
  scene.Draw();

  // The misses lie just past a limit: beyond the end of a line, where no tolerance applies, off
  // the sweep of the arc at the right radius, or where the circle would be without its mirroring.
  // On the falling edge the limit is 0.2 straight up, which is 0.1 in x plus 0.1 in y and not 0.1
  // square to the edge.
  const struct {
    CEntity& entity;
    Point3D hit, miss;
  } cases[] = {
      {level, {5, 0.09}, {5, 0.11}},  {level, {10, 0}, {10.05, 0}},
      {dot, {1, 1}, {1, 1.01}},       {solid, {5, 5.19}, {5, 5.21}},  // the falling edge
      {arc, {0, 10.05}, {-10, 0.05}}, {mirrored, {-7.09, 0}, {7, 0}},
  };
  for (const auto& test : cases) {
    EXPECT_TRUE(test.entity.HitTest(test.hit)) << test.hit.x << ", " << test.hit.y;
    EXPECT_FALSE(test.entity.HitTest(test.miss)) << test.miss.x << ", " << test.miss.y;
  }
}

}  // namespace
}  // namespace korvo::test
