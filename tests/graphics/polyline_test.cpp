/*
 * Builds polylines, polygon meshes and polyface meshes vertex by vertex and checks the lines,
 * fills, extents and picking that result. Narrow paths are compared as lines in world coordinates,
 * wide ones as filled quadrilaterals, one for each straight segment. Vertex flags decide whether a
 * point belongs to the path, to the frame of a spline, to a mesh or to a face. Tests that add
 * vertices by hand call Complete() after the last one and before drawing.
 */
#include "drawing/colors.h"
#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

constexpr int kClosed = PolylineRecord::kClosed;

// The fills of a path that is 1 wide: left start, left end, right end, right start.
std::vector<std::vector<Point2D>> WideFills(const std::vector<Point3D>& points, int flags = 0) {
  std::vector<CPolylineVertex> vertices;
  for (const Point3D& point : points) {
    vertices.push_back({point, 0, 1, 1});
  }
  Scene scene;
  AddPolyline(scene.entities, vertices, flags);
  scene.Draw();
  return scene.Fills();
}

TEST(Polyline, DrawsEachRealSegmentOnce) {
  Scene scene;
  // The repeated points give segments of no length, which are dropped, and closing adds (4, 3) to
  // (0, 0). The two paths at (9, 9) have no real segment at all, closed or not.
  AddPolyline(scene.entities, {{{0, 0}}, {{0, 0}}, {{4, 0}}, {{4, 3}}, {{4, 3}}}, kClosed);
  AddPolyline(scene.entities, {{{9, 9}}, {{9, 9}}}, kClosed);
  AddPolyline(scene.entities, {{{9, 9}}});
  EXPECT_THAT(scene.Draw(), UnorderedElementsAreArray(
                                Lines{{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{4, 3}, {0, 0}}}));
}

TEST(Polyline, LeavesOutItsSplineFrameAndLendsItsWidths) {
  Scene scene;
  auto record = std::make_unique<PolylineRecord>();
  record->startWidth = 2;
  record->endWidth = 4;
  auto& polyline = scene.Add<CPolylineEntity>(std::move(record));
  polyline.AddVertex(Vertex({{20, 20}}, 16));
  // Widths of -1 stand for the polyline's own, 2 and 4. Half of each lies on either side of the
  // path, hence y = 1 and -1 at the start, 2 and -2 at the end.
  polyline.AddVertex(Vertex({{0, 0}, 0, -1, -1}, 8));
  polyline.AddVertex(Vertex({{10, 0}}, 8));
  polyline.AddVertex(Vertex({{30, 30}}, 48));
  polyline.Complete();
  EXPECT_THAT(scene.Draw(), IsEmpty());
  EXPECT_THAT(scene.Fills(),
              ElementsAre(ElementsAre(IsAt(0, 1), IsAt(10, 2), IsAt(10, -2), IsAt(0, -1))));
}

// Flags 1 beside it mark a vertex that curve fitting added.
TEST(Polyline, KeepsAVertexThatHasAnotherFlagBesideThatOfAFramePoint) {
  Scene scene;
  auto& polyline = scene.Add<CPolylineEntity>(std::make_unique<PolylineRecord>());
  polyline.AddVertex(Vertex({{0, 0}}));
  // 17 is 16 + 1. Testing bit 16 alone would drop this corner and draw one diagonal line; the 48
  // in the test above is 32 + 16, without bit 1, and is left out.
  polyline.AddVertex(Vertex({{10, 0}}, 17));
  polyline.AddVertex(Vertex({{10, 10}}));
  polyline.Complete();
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}));
}

TEST(Polyline, MitresItsCorners) {
  EXPECT_THAT(
      WideFills({{0, 0}, {10, 0}, {10, 10}}),
      ElementsAre(ElementsAre(IsAt(0, 0.5), IsAt(9.5, 0.5), IsAt(10.5, -0.5), IsAt(0, -0.5)),
                  ElementsAre(IsAt(9.5, 0.5), IsAt(9.5, 10), IsAt(10.5, 10), IsAt(10.5, -0.5))));
  EXPECT_THAT(
      WideFills({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, kClosed),
      Contains(ElementsAre(IsAt(0.5, 0.5), IsAt(9.5, 0.5), IsAt(10.5, -0.5), IsAt(-0.5, -0.5))));
}

TEST(Polyline, KeepsSquareEndsWhereAMitreWouldSpike) {
  // The path doubles back at about 5.7 degrees. A mitre would reach 0.5 / sin(2.85 degrees), about
  // 10 units, past the corner, as far as the segment is long. The second path turns the other way,
  // so both sides are covered.
  EXPECT_THAT(WideFills({{0, 0}, {10, 0}, {0, 1}})[0],
              ElementsAre(IsAt(0, 0.5), IsAt(10, 0.5), IsAt(10, -0.5), IsAt(0, -0.5)));
  EXPECT_THAT(WideFills({{0, 0}, {0, 10}, {1, 0}})[0],
              ElementsAre(IsAt(-0.5, 0), IsAt(-0.5, 10), IsAt(0.5, 10), IsAt(0.5, 0)));
}

TEST(Polyline, BulgesToTheSideOfItsSign) {
  for (const double sign : {1.0, -1.0}) {
    Scene scene;
    // A bulge of 0.5 on a chord of 20 rises by 0.5 * 10 = 5, which gives a radius of 12.5 and a
    // center 12.5 - 5 = 7.5 from the chord. A positive bulge puts the center at y = 7.5 and the
    // arc below the chord.
    CEntity& arc = AddPolyline(scene.entities, {{{0, 0}, 0.5 * sign}, {{20, 0}}});
    EXPECT_THAT(scene.Draw(), AllOf(SizeIs(Gt(8)), Each(IsChordOf(10, 7.5 * sign, 12.5))));
    EXPECT_NEAR(arc.Extents().min.y + arc.Extents().max.y, -5 * sign, 0.1);
    EXPECT_TRUE(arc.HitTest({10, -5.05 * sign}));
    // This point lies on the full circle, at 7.5 + 12.5 = 20, but opposite the arc, so a check of
    // the radius alone would accept it.
    EXPECT_FALSE(arc.HitTest({10, 20 * sign}));
  }
}

TEST(Polyline, TakesAVanishingBulgeAsStraight) {
  Scene scene;
  // The radius for this bulge would be about 5e16, too large for coordinates near 20 to survive
  // the arithmetic, so the comparison with the plain chord is exact.
  const CEntity& polyline = AddPolyline(scene.entities, {{{0, 0}, -1e-16}, {{20, 0}}});
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {20, 0}}}));
  EXPECT_EQ(polyline.Extents(), (Box3D{{0, 0}, {20, 0}}));
}

TEST(Polyline, TapersAWideArcAndEndsItAtItsVertex) {
  for (const int fillMode : {0, 1}) {
    Scene scene;
    scene.state.fillMode = fillMode;
    // A bulge of 1 is a half circle of radius 10 around (10, 0). The width grows from 0 to 2:
    // halfway it is 1, which takes the outer edge to y = -10.5, and at the end it is 2, which
    // takes it to x = 21. The extents must be the same with filling off.
    const CEntity& arc = AddPolyline(scene.entities, {{{0, 0}, 1, 0, 2}, {{20, 0}}});
    scene.Draw();
    EXPECT_EQ(scene.Fills().empty(), fillMode == 0);
    EXPECT_THAT(arc.Extents().min, IsAt(0, -10.5));
    EXPECT_THAT(arc.Extents().max, IsAt(21, 0));
  }
}

TEST(Polyline, StartsAWideSegmentOnTheEndOfTheArcBefore) {
  Scene scene;
  // The arc arrives at (0, 0) heading straight up, so its end lies along the x axis, and the next
  // segment has to start on that line instead of square to its own direction.
  AddPolyline(scene.entities, {{{-20, 0}, 1, 2, 2}, {{0, 0}, 0, std::sqrt(8), 0}, {{30, 30}}});
  scene.Draw();
  // The edges run from (-1, 1) and (1, -1) to (30, 30), and are cut where they cross the x axis.
  EXPECT_THAT(scene.Fills().back(), ElementsAre(IsAt(-1 - 31.0 / 29, 0), IsAt(30, 30), IsAt(30, 30),
                                                IsAt(1 + 29.0 / 31, 0)));
}

TEST(Polyline, IsPickedOnItsOutline) {
  Scene scene;
  CEntity& falling = AddPolyline(scene.entities, {{{0, 0}}, {{10, -10}}});
  EXPECT_TRUE(falling.HitTest({5, -4.9}));
  EXPECT_FALSE(falling.HitTest({5, -4.7}));

  CEntity& wide = AddPolyline(scene.entities, {{{0, 0}, 0, 2, 2}, {{10, 0}}});
  EXPECT_TRUE(wide.HitTest({5, 1.05}));
  // The middle of a wide segment does not count: only the edges at y = 1 and -1 can be picked.
  // Picking must also leave no strokes on the device, as checked below.
  EXPECT_FALSE(wide.HitTest({5, 0}));
  EXPECT_THAT(scene.dc.Strokes(), IsEmpty());
}

// A mesh that has received `vertices` of a grid four wide.
Lines MeshLines(std::int16_t rows, std::int16_t columns, int vertices, int flags) {
  Scene scene;
  auto record = std::make_unique<PolylineRecord>();
  record->polylineFlags = static_cast<std::int16_t>(PolylineRecord::kPolygonMesh | flags);
  record->meshM = rows;
  record->meshN = columns;
  auto& mesh = scene.Add<CPolylineEntity>(std::move(record));
  for (int i = 0; i < vertices; ++i) {
    mesh.AddVertex(Vertex({{i % 4 * 1.0, i / 4 * 1.0}}, 64));
  }
  mesh.Complete();
  return scene.Draw();
}

TEST(PolygonMesh, JoinsNeighboursAndClosesEitherWay) {
  // Three rows of 3 lines and four columns of 2 make 17. Closing across the rows adds one line for
  // each column, 21; closing along them adds one for each row, 20.
  EXPECT_THAT(MeshLines(3, 4, 12, 0), AllOf(SizeIs(17), Contains(WorldLine{{2, 1}, {2, 2}})));
  EXPECT_THAT(MeshLines(3, 4, 12, kClosed), AllOf(SizeIs(21), Contains(WorldLine{{1, 2}, {1, 0}})));
  EXPECT_THAT(MeshLines(3, 4, 12, PolylineRecord::kClosedInN),
              AllOf(SizeIs(20), Contains(WorldLine{{3, 1}, {0, 1}})));
  // The record claims far more vertices than arrive, so lines may join only the four received: 3
  // in the first row.
  EXPECT_THAT(MeshLines(32767, 32767, 4, 0), SizeIs(3));
  EXPECT_THAT(MeshLines(3, 0, 12, 0), IsEmpty());
}

TEST(PolyfaceMesh, DrawsTheVisibleEdgesOfEachFaceInItsColor) {
  const struct {
    // Corners count from 1. A negative one hides the edge that starts there, and a zero ends the
    // face, whose last corner then joins the first. Two corners give one line, not the same line
    // twice. Corners out of range take their edges with them, and -32768 has no positive
    // counterpart in 16 bits.
    std::array<std::int16_t, 4> corners;
    Lines lines;
  } cases[] = {
      {{1, 2, 3, 0}, {{{0, 0}, {4, 0}}, {{4, 0}, {4, 3}}, {{4, 3}, {0, 0}}}},
      {{1, -2, 3, 4}, {{{0, 0}, {4, 0}}, {{4, 3}, {0, 3}}, {{0, 3}, {0, 0}}}},
      {{1, 2, 0, 0}, {{{0, 0}, {4, 0}}}},
      {{1, 2, -32768, 99}, {{{0, 0}, {4, 0}}}},
      {{0, 2, 3, 4}, {}},
  };
  for (const auto& test : cases) {
    Scene scene;
    auto& mesh = AddPolyline(scene.entities, {{{0, 0}}, {{4, 0}}, {{4, 3}}, {{0, 3}}},
                             PolylineRecord::kPolyfaceMesh);
    VertexRecord face = Vertex({}, 128);
    face.faceVertices = test.corners;
    face.color = 1;
    mesh.AddVertex(face);
    EXPECT_EQ(scene.Draw(), test.lines);
    EXPECT_THAT(scene.dc.Lines(), Each(Field(&Stroke::color, ColorIndexToRgb(1))));
  }
}

}  // namespace
}  // namespace korvo::test
