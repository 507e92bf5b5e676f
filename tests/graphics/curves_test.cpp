/*
 * Draws ellipses, rays, endless lines, splines and leaders in a test scene and compares the
 * resulting chords with the exact geometry. The helpers build records, which a case hands to an
 * entity in a Scene; Draw then returns the lines to be checked. Unless a case changes it, the view
 * reaches 50 units from the origin each way, which is where rays are cut. Where only the course of
 * a curve matters, Runs first joins its chords.
 */
#include "graphics/ellipse_entity.h"
#include "graphics/leader_entity.h"
#include "graphics/ray_entity.h"
#include "graphics/spline_entity.h"
#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

// The parameters are in radians and by default span the full turn; the minor axis is half the
// major one.
std::unique_ptr<EllipseRecord> Ellipse(const Point3D& majorAxis, double start = 0,
                                       double end = kFullTurn) {
  auto ellipse = std::make_unique<EllipseRecord>();
  ellipse->center = {1, 2};
  ellipse->majorAxis = majorAxis;
  ellipse->axisRatio = 0.5;
  ellipse->startParameter = start;
  ellipse->endParameter = end;
  return ellipse;
}

TEST(Ellipse, FollowsItsDefinition) {
  Scene scene;
  scene.Add<CEllipseEntity>(Ellipse({1.2, 1.6}));
  const Lines chords = scene.Draw();
  ASSERT_THAT(chords, SizeIs(59));
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const double t = kFullTurn * static_cast<double>(i) / 59;
    // The major axis (1.2, 1.6) is 2 long. Turned a quarter and halved it gives the minor axis
    // (-0.8, 0.6), the factors of the sine. The chords are even in the parameter, not in length.
    EXPECT_THAT(chords[i].from, IsAt(1 + 1.2 * std::cos(t) - 0.8 * std::sin(t),
                                     2 + 1.6 * std::cos(t) + 0.6 * std::sin(t)));
  }
}

TEST(Ellipse, TurnsThroughZeroAboutItsNormal) {
  for (const double normal : {1.0, -1.0}) {
    Scene scene;
    auto record = Ellipse({10, 0}, 3 * kQuarterTurn, kQuarterTurn);
    record->extrusion = {0, 0, normal};
    const CEntity& arc = scene.Add<CEllipseEntity>(std::move(record));
    EXPECT_EQ(Runs(scene.Draw()), (Lines{{{1, 2 - 5 * normal}, {1, 2 + 5 * normal}}}));
    // Parameter 0 lies at x = 1 + 10 = 11. An arc that went the other way, through the half turn,
    // would reach no further right than 1.
    EXPECT_NEAR(arc.Extents().max.x, 11, 0.01);
  }
}

TEST(Ellipse, HasASensibleNumberOfChordsAtAnySize) {
  for (const double size : {0.001, 1e9}) {
    Scene scene;
    scene.Viewport().view.height = 4 * size;
    scene.Viewport().view.center = {1, 2};
    scene.Viewport().Update();
    scene.state.extents = {{}, {2 * size}};
    scene.Add<CEllipseEntity>(Ellipse({size, 0}));
    EXPECT_THAT(scene.Draw(), SizeIs(AllOf(Ge(51), Le(2000))));
  }
}

TEST(Ellipse, IsDashedAtItsMeanRadius) {
  Scene scene;
  // The half ellipse counts as 7.5 pi long, which makes five dashes and four gaps.
  const double dash = 7.5 * kHalfTurn / 9;
  scene.Add<CEllipseEntity>(Ellipse({10, 0}, 0, kHalfTurn)).Record().linetypeIndex =
      scene.AddLinetype({dash * 1.01, -dash});
  EXPECT_THAT(Runs(scene.Draw()), SizeIs(5));
}

std::unique_ptr<RayRecord> Ray(const Point3D& base, const Point3D& direction) {
  auto ray = std::make_unique<RayRecord>();
  ray->basePoint = base;
  ray->direction = direction;
  return ray;
}

TEST(Ray, RunsToTheBorderOfTheView) {
  // From (10, 0) along (-1, 2) the upper border is met after 25 steps, at x = 10 - 25 = -15; the 5
  // in z does not matter from above. A base left of the view starts at the border if the ray
  // points inwards and gives nothing if it points away. A zero direction gives nothing either.
  const struct {
    Point3D base, direction;
    Lines lines;
  } cases[] = {
      {{0, 0}, {1, 0}, {{{0, 0}, {50, 0}}}},
      {{0, 0}, {0, -1}, {{{0, 0}, {0, -50}}}},
      {{10, 0}, {-1, 2, 5}, {{{10, 0}, {-15, 50}}}},
      {{-80, 0}, {1, 0}, {{{-50, 0}, {50, 0}}}},
      {{-80, 0}, {-1, 0}, {}},
      {{0, 0}, {0, 0}, {}},
  };
  for (const auto& test : cases) {
    Scene scene;
    scene.Add<CRayEntity>(Ray(test.base, test.direction));
    EXPECT_EQ(scene.Draw(), test.lines);
  }
}

TEST(XLine, CrossesTheViewFromInsideABlockAndMeasuresOnlyItsBase) {
  Scene scene;
  Scene::AddTo<CXLineEntity>(scene.AddBlock(), Ray({}, {1, 0}));
  auto record = Insert(0, {10, 20});
  record->rotation = 90;
  record->scale = {0.01, 0.01, 1};
  const CEntity& insert = scene.Add<CInsertEntity>(std::move(record));
  // The quarter turn sends the x direction upwards, and two halves leave the base point for the
  // borders at 50 and -50. The scale of 0.01 must not shorten them.
  EXPECT_EQ(scene.Draw(), (Lines{{{10, 20}, {10, 50}}, {{10, 20}, {10, -50}}}));
  EXPECT_EQ(insert.Extents(), (Box3D{{10, 20}, {10, 20}}));
}

// Nothing is checked here, so a case can build a record whose counts disagree. A fitting one has
// as many knots as points plus degree plus one.
SplineRecord Spline(std::int16_t degree, std::vector<double> knots,
                    std::vector<SplineControlPoint> points) {
  SplineRecord spline;
  spline.degree = degree;
  spline.knots = std::move(knots);
  spline.controlPoints = std::move(points);
  return spline;
}

SplineRecord FitSpline(std::vector<Point3D> points, const Point3D& start, const Point3D& end) {
  SplineRecord spline;
  spline.fitPoints = std::move(points);
  spline.startTangent = start;
  spline.endTangent = end;
  return spline;
}

// The entity takes over its record, so it gets a copy and the caller can alter the spline and draw
// again. Lines come back relative to the centre of the view: with viewCenterX at 500000, a point
// at 500010 returns as 10.
Lines Chords(const SplineRecord& spline, double viewCenterX = 0) {
  Scene scene;
  scene.Viewport().view.center.x = viewCenterX;
  scene.Viewport().Update();
  scene.Add<CSplineEntity>(std::make_unique<SplineRecord>(spline));
  return scene.Draw();
}

TEST(Spline, OfFourPointsIsTheirBezierCurve) {
  const Lines chords =
      Chords(Spline(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{{0, 0}}, {{10, 0}}, {{20, 0}}, {{30, 40}}}));
  ASSERT_THAT(chords, SizeIs(20));
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const double t = static_cast<double>(i + 1) / 20;
    // Control points evenly spaced in x make x = 30t. Only the last has a height, and its share is
    // t cubed.
    EXPECT_THAT(chords[i].to, IsAt(30 * t, 40 * t * t * t));
  }
}

TEST(Spline, WithWeightsMakesAnExactCircleFarFromTheOrigin) {
  constexpr double kFar = 500000;
  // A quarter circle of degree 2 needs its corner weighted by the cosine of 45 degrees, the root
  // of 0.5. The double knot at 0.3 joins two such quarters into a half circle.
  const double corner = std::sqrt(0.5);
  const Lines chords = Chords(Spline(2, {0, 0, 0, 0.3, 0.3, 0.7, 0.7, 0.7},
                                     {{{kFar + 10, 0}},
                                      {{kFar + 10, 10}, corner},
                                      {{kFar, 10}},
                                      {{kFar - 10, 10}, corner},
                                      {{kFar - 10, 0}}}),
                              kFar);
  EXPECT_THAT(chords, AllOf(SizeIs(20), Each(IsChordOf(0, 0, 10))));
  EXPECT_EQ(Runs(chords), (Lines{{{10, 0}, {-10, 0}}}));
}

TEST(Spline, PassesSmoothlyThroughItsFitPoints) {
  for (const std::size_t count : {3u, 6u, 9u}) {
    const double step = kHalfTurn / 8;
    std::vector<Point3D> points;
    for (std::size_t i = 0; i < count; ++i) {
      points.push_back(PolarPoint({}, 10, step * static_cast<double>(i)));
    }
    const Point3D endTangent = CrossProduct(kZAxis, points.back()) * 0.1;
    // The first point now stands twice, but the repeat adds no span: the chords still number 20 *
    // (count - 1). It does shift the list, so span i ends at points[i + 1].
    points.insert(points.begin(), points.front());
    const Lines chords = Chords(FitSpline(points, kYAxis, endTangent));
    ASSERT_THAT(chords, AllOf(SizeIs(20 * (count - 1)), Each(IsChordOf(0, 0, 10))));
    for (std::size_t i = 1; i < count; ++i) {
      EXPECT_THAT(chords[20 * i - 1].to, IsAt(points[i + 1].x, points[i + 1].y));
    }
  }
}

TEST(Spline, WithoutTangentsHasNaturalEnds) {
  // Half-way along its first span a natural spline over an arch has 11/16 of the arch's height.
  EXPECT_THAT(Chords(FitSpline({{0, 0}, {16, 16}, {32, 0}}, {}, {})).at(9).to, IsAt(8, 11));
}

TEST(Spline, WhoseCountsDoNotFitIsDrawnByItsFitPointsOrNotAtAll) {
  const std::vector<SplineControlPoint> points{{{0, 0}}, {{1, 1}}, {{2, 0}}};
  // Three points of degree 2 need six knots. The cases have too few knots, a degree far beyond the
  // points, a negative degree whose three knots satisfy the sum (3 - 1 + 1), knots that fall from
  // 2 to 1, and no points at all.
  for (SplineRecord spline :
       {Spline(2, {0, 0, 1}, points), Spline(32767, {0, 0, 0, 1, 1, 1}, points),
        Spline(-1, {0, 0, 1}, points), Spline(2, {0, 0, 2, 1, 1, 1}, points), Spline(3, {}, {})}) {
    EXPECT_THAT(Chords(spline), IsEmpty());
    spline.fitPoints = {{0, 0}, {10, 0}};
    EXPECT_EQ(Runs(Chords(spline)), (Lines{{{0, 0}, {10, 0}}}));
  }
}

std::unique_ptr<LeaderRecord> Leader(std::vector<Point3D> points) {
  auto leader = std::make_unique<LeaderRecord>();
  leader->points = std::move(points);
  leader->textWidth = 2;
  leader->hooklineDirection = 1;
  return leader;
}

TEST(Leader, HasItsArrowheadAtItsOwnHeightAndALineUnderItsText) {
  Scene scene;
  const CEntity& leader =
      scene.Add<CLeaderEntity>(Leader({{0, 0, 7}, {0, 10, 7}, {3, 10, 7}}), true, 6.0);
  scene.Add<CLeaderEntity>(Leader({{1, 1}}), true, std::nullopt);
  // The third line runs under the text, from 3 + textWidth = 5 back to the last point. The leader
  // with a single point adds nothing.
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {0, 10}}, {{0, 10}, {3, 10}}, {{5, 10}, {3, 10}}}));
  EXPECT_THAT(scene.Fills(),
              ElementsAre(ElementsAre(IsAt(-1, 6), IsAt(0, 0), IsAt(1, 6), IsAt(1, 6))));
  // An arrowhead laid at height 0 would pull this minimum down from 7.
  EXPECT_EQ(leader.Extents().min.z, 7);
}

}  // namespace
}  // namespace korvo::test
