#include <functional>
#include <limits>

#include "graphics/ellipse_entity.h"
#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

Lines DashedLine(double length, std::vector<double> dashes, double ltscale = 1) {
  Scene scene;
  scene.state.ltscale = ltscale;
  scene.Add<CLineEntity>(Line({0, 0}, {length, 0})).Record().linetypeIndex =
      scene.AddLinetype(std::move(dashes));
  return scene.Draw();
}

WorldLine Dash(double from, double to) {
  return {{from, 0}, {to, 0}};
}

// A shape that a case adds to a scene.
struct NamedShape {
  const char* kind;
  std::function<CEntity&(Scene&)> add;
};

TEST(Dashes, AreCentredOnALine) {
  EXPECT_EQ(DashedLine(11, {1, -0.5}, 2),
            (Lines{Dash(0, 2), Dash(11, 9), Dash(3, 5), Dash(6, 8), Dash(9, 11)}));
  EXPECT_EQ(DashedLine(10, {-1, 2}),
            (Lines{Dash(0, 1.5), Dash(10, 8.5), Dash(2.5, 4.5), Dash(5.5, 7.5)}));
}

TEST(Dashes, OfDotsStayWithinTheLine) {
  const Lines dots = DashedLine(20, {0, -0.25});
  EXPECT_GT(dots.size(), 70u);
  for (const WorldLine& dot : dots) {
    EXPECT_LE(dot.to.x, 20);
    EXPECT_LT(dot.to.x - dot.from.x, 0.025);
  }
}

TEST(Dashes, ThatCannotShowGiveASolidLine) {
  const struct {
    std::vector<double> dashes;
    double ltscale;
  } cases[] = {
      {{0.5, -0.25}, 100},     // longer than the line
      {{0.0005, -0.0005}, 1},  // a repeat of a tenth of a pixel
      {{1e-12, -1e-12}, 1e6},  // vanishingly small
      {{0, 0}, 1},
      {{0.5, -0.25}, -1},
      {{0.5, -0.25}, 0},
      {{0.5, std::numeric_limits<double>::quiet_NaN()}, 1},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DashedLine(10, test.dashes, test.ltscale), Lines{Dash(0, 10)}) << test.ltscale;
  }
  EXPECT_THAT(DashedLine(0.000009, {0.5, -0.25}), IsEmpty());
}

// The scene shows 100 pixels to the unit.
TEST(Dashes, AreSolidOnlyWhereARepeatIsTooShortToSee) {
  EXPECT_THAT(DashedLine(1, {0.015, -0.005}), SizeIs(Gt(40)));  // a repeat of 2 pixels
  EXPECT_THAT(DashedLine(1, {0.012, -0.006}), SizeIs(1));       // of 1.8 pixels
  EXPECT_THAT(DashedLine(10, {0.5, -0.25}, 0.1), SizeIs(Gt(100)));
}

// Each shape is longer than a hundred repeats of its pattern.
TEST(Dashes, FollowTheZoomOnEveryKindOfStretch) {
  const auto ellipse = [] {
    auto record = std::make_unique<EllipseRecord>();
    record->majorAxis = {40, 0};
    record->axisRatio = 0.5;
    record->endParameter = kFullTurn;
    return record;
  };
  const NamedShape shapes[] = {
      {"line",
       [](Scene& scene) -> CEntity& {
         return scene.Add<CLineEntity>(Line({-45, 0}, {45, 0}));
       }},
      {"arc", [](Scene& scene) -> CEntity& { return scene.Add<CArcEntity>(Arc(40, 0, 180)); }},
      {"circle", [](Scene& scene) -> CEntity& { return scene.Add<CCircleEntity>(Circle({}, 40)); }},
      {"ellipse", [&](Scene& scene) -> CEntity& { return scene.Add<CEllipseEntity>(ellipse()); }},
      {"polyline",
       [](Scene& scene) -> CEntity& {
         return AddPolyline(scene.entities, {{{-45, 0}}, {{45, 0}}});
       }},
  };
  for (const auto& shape : shapes) {
    Scene scene;
    shape.add(scene).Record().linetypeIndex = scene.AddLinetype({0.5, -0.25});
    EXPECT_THAT(Runs(scene.Draw()), SizeIs(Gt(100))) << shape.kind;

    scene.Viewport().view.height *= 100;  // a repeat now spans 0.75 pixels
    scene.Viewport().Update();
    EXPECT_THAT(Runs(scene.Draw()), SizeIs(1)) << shape.kind;
  }
}

// Each line runs 20000 units out of view, before the part that shows or after it: a walk of all
// its repeats would take the whole paint's work long before the last line.
TEST(Dashes, OfLinesFarOutOfViewLeaveWorkForTheRest) {
  for (const double far : {-20000.0, 20000.0}) {
    Scene scene;
    const TableIndex dashed = scene.AddLinetype({0.5, -0.25});
    constexpr int kLines = 400;
    const auto height = [](int line) { return -40 + 0.2 * line; };
    const double near = far < 0 ? 20 : -20;
    for (int line = 0; line < kLines; ++line) {
      scene
          .Add<CLineEntity>(
              Line({std::min(far, near), height(line)}, {std::max(far, near), height(line)}))
          .Record()
          .linetypeIndex = dashed;
    }
    const Lines lines = scene.Draw();
    const auto onLine = [&](int line) {
      return std::ranges::count_if(lines, [&](const WorldLine& piece) {
        return std::abs(piece.from.y - height(line)) < 0.001;
      });
    };
    // The piece at the near end is 0.375 long; from there to the border at 50 units, 93 dashes
    // show.
    EXPECT_EQ(onLine(0), 94) << far;
    EXPECT_EQ(onLine(kLines - 1), 94) << far;
  }
}

// Each stretch has more pieces than a walk of the whole would take, but shows 75 pixels a repeat.
TEST(Dashes, ShowOnAStretchFarLongerThanTheView) {
  const auto ellipse = [] {
    auto record = std::make_unique<EllipseRecord>();
    record->center = {0, -20000};
    record->majorAxis = {30000, 0};
    record->axisRatio = 2.0 / 3.0;
    record->endParameter = kFullTurn;
    return record;
  };
  const struct {
    const char* kind;
    double linetypeScale;
    std::function<CEntity&(Scene&)> add;
  } stretches[] = {
      {"line", 1,
       [](Scene& scene) -> CEntity& {
         return scene.Add<CLineEntity>(Line({-50000, 10}, {50000, 10}));
       }},
      {"circle seen at its edge", 1,
       [](Scene& scene) -> CEntity& {
         return scene.Add<CCircleEntity>(Circle({0, -10000}, 10000));
       }},
      {"thick circle", 1,
       [](Scene& scene) -> CEntity& {
         CEntity& circle = scene.Add<CCircleEntity>(Circle({0, -10000}, 10000));
         circle.Record().thickness = 1;
         return circle;
       }},
      {"arc", 1,
       [](Scene& scene) -> CEntity& {
         auto arc = Arc(10000, 190, 170);
         arc->center = {-10000, 0};
         return scene.Add<CArcEntity>(std::move(arc));
       }},
      {"ellipse", 1,
       [&](Scene& scene) -> CEntity& { return scene.Add<CEllipseEntity>(ellipse()); }},
      {"thick line", 1,
       [](Scene& scene) -> CEntity& {
         CEntity& line = scene.Add<CLineEntity>(Line({-50000, 10}, {50000, 10}));
         line.Record().thickness = 1;
         return line;
       }},
      {"polyline", 1,
       [](Scene& scene) -> CEntity& {
         return AddPolyline(scene.entities, {{{-50000, 10}}, {{50000, 10}}});
       }},
      {"thick polyline", 1,
       [](Scene& scene) -> CEntity& {
         CEntity& polyline = AddPolyline(scene.entities, {{{-50000, 10}}, {{50000, 10}}});
         polyline.Record().thickness = 1;
         return polyline;
       }},
      {"wide polyline", 1,
       [](Scene& scene) -> CEntity& {
         return AddPolyline(scene.entities, {{{-50000, 10}, 0, 2, 2}, {{50000, 10}}});
       }},
      {"bulge of a polyline", 1,
       [](Scene& scene) -> CEntity& {
         return AddPolyline(scene.entities, {{{10000, -10000}, 1}, {{-10000, -10000}}});
       }},
      {"line of a fine scale", 0.0001,
       [](Scene& scene) -> CEntity& {
         return scene.Add<CLineEntity>(Line({-0.004, -5}, {0.004, 5}));
       }},
  };
  for (const auto& stretch : stretches) {
    Scene scene;
    EntityRecord& record = stretch.add(scene).Record();
    record.linetypeIndex = scene.AddLinetype({0.5, -0.25});
    record.linetypeScale = stretch.linetypeScale;
    if (stretch.linetypeScale != 1) {
      scene.Viewport().view.height /= 1 / stretch.linetypeScale;
      scene.Viewport().Update();
    }
    EXPECT_THAT(Runs(scene.Draw()), SizeIs(Gt(100))) << stretch.kind;
  }
}

// The circle of radius 60 about (0, -100) shows only near its top, where it passes the lower
// border. A pattern of one unit fills it 377 times, at 0.999 units a repeat.
TEST(Dashes, KeepTheirPlacesOnACurveThatRunsOutOfView) {
  Scene scene;
  EntityRecord& circle = scene.Add<CCircleEntity>(Circle({0, -100}, 60)).Record();
  circle.linetypeIndex = scene.AddLinetype({0.5, -0.5});
  const double repeat = kFullTurn * 60 / std::trunc(kFullTurn * 60);
  const Lines dashes = Runs(scene.Draw());
  EXPECT_THAT(dashes, SizeIs(Gt(60)));
  for (const WorldLine& dash : dashes) {
    for (const Point2D& end : {dash.from, dash.to}) {
      if (end.y < -49.9) continue;  // cut by the border
      const double along = std::atan2(end.y + 100, end.x) * 60 / repeat;
      const double intoRepeat = along - std::floor(along);
      EXPECT_THAT(std::min({intoRepeat, std::abs(intoRepeat - 0.5), 1 - intoRepeat}), Lt(0.02))
          << end.x << ", " << end.y;
    }
  }
}

// The eye 10 units above the origin, looking down on it.
CViewport& LookDownInPerspective(Scene& scene) {
  CViewport& viewport = scene.Viewport();
  viewport.view.perspective = true;
  viewport.view.direction = {0, 0, 10};
  viewport.Update();
  return viewport;
}

// Four pixels a repeat, where the scale alone would make it 0.3, on a line and a circle of more
// pieces than a walk of the whole would take, with a thickness or without.
TEST(Dashes, AreMeasuredWithThePerspective) {
  for (const double thickness : {0.0, 1.0}) {
    Scene scene;
    const CViewport& viewport = LookDownInPerspective(scene);
    const double repeat = 0.003;
    ASSERT_NEAR(viewport.WorldToScreen({repeat, 0, 0}).x - viewport.WorldToScreen({}).x, 4, 1);
    ASSERT_LT(repeat * viewport.Scale(), 1);

    const NamedShape shapes[] = {
        {"line",
         [](Scene& scene) -> CEntity& {
           return scene.Add<CLineEntity>(Line({-500, 0}, {500, 0}));
         }},
        {"circle",
         [](Scene& scene) -> CEntity& {
           return scene.Add<CCircleEntity>(Circle({0, -100}, 100));
         }},
    };
    for (const auto& shape : shapes) {
      Scene scene;
      LookDownInPerspective(scene);
      EntityRecord& record = shape.add(scene).Record();
      record.linetypeIndex = scene.AddLinetype({2 * repeat / 3, -repeat / 3});
      record.thickness = thickness;
      EXPECT_THAT(Runs(scene.Draw()), SizeIs(Gt(100))) << shape.kind << " " << thickness;
    }
  }
}

// The eye looks down from 10 units above the origin at a line that rises behind it. What lies
// before the eye shows from the line's start out to the right, while its end behind the eye
// projects mirrored, to the left, off the picture of the line.
TEST(Dashes, ShowBeforeTheEyeOnALineThatRunsBehindIt) {
  for (const double thickness : {0.0, 1.0}) {
    Scene scene;
    LookDownInPerspective(scene);
    EntityRecord& line = scene.Add<CLineEntity>(Line({-4, 0, 0}, {400, 0, 30})).Record();
    line.linetypeIndex = scene.AddLinetype({0.05, -0.05});
    line.thickness = thickness;
    EXPECT_THAT(Runs(scene.Draw()), SizeIs(Gt(20))) << thickness;
  }
}

// Seen from the front, the band that a thickness of 300 raises over a line 1000 long, or over a
// circle of radius 1000, fills the view, which shows neither the shape nor its copy: only the
// sides of the dashes.
TEST(Dashes, ShowTheirSidesWhereOnlyTheBandOfAThicknessShows) {
  const NamedShape shapes[] = {
      {"line",
       [](Scene& scene) -> CEntity& {
         return scene.Add<CLineEntity>(Line({0, 0}, {1000, 0}));
       }},
      {"circle",
       [](Scene& scene) -> CEntity& { return scene.Add<CCircleEntity>(Circle({}, 1000)); }},
  };
  for (const auto& shape : shapes) {
    Scene scene;
    CViewport& viewport = scene.Viewport();
    viewport.view.direction = {0, -1, 0};
    viewport.view.target = {500, 0, 150};
    viewport.Update();
    EntityRecord& record = shape.add(scene).Record();
    record.thickness = 300;
    record.linetypeIndex = scene.AddLinetype({2, -1});
    scene.Draw();
    const std::vector<Stroke> sides = scene.dc.Lines();
    EXPECT_THAT(sides, SizeIs(Gt(60))) << shape.kind;
    for (const Stroke& side : sides) {
      EXPECT_EQ(side.points[0].x, side.points[1].x) << shape.kind;
    }
  }
}

TEST(Dashes, FollowThePatternWhereverItStandsInTheTable) {
  Scene scene;
  scene.state.linetypes.GetAt(0).dashes = {2, -1};
  const TableIndex solid = scene.AddLinetype({});
  scene.AddLinetype({1, -1});
  EntityRecord& line = scene.Add<CLineEntity>(Line({0, 0}, {10, 0})).Record();
  EXPECT_THAT(scene.Draw(), SizeIs(4));

  for (const TableIndex linetype : {solid, kLinetypeByBlock}) {
    line.linetypeIndex = linetype;
    EXPECT_THAT(scene.Draw(), SizeIs(1));
  }
  line.linetypeIndex = kLinetypeByLayer;
  line.layerIndex = scene.AddLayer(1, kNoIndex);
  EXPECT_THAT(scene.Draw(), SizeIs(1));
}

// A piece of the circle of radius 10, between two lengths along it.
WorldLine Piece(double from, double to) {
  const auto at = [](double length) {
    return Point2D{10 * std::cos(length / 10), 10 * std::sin(length / 10)};
  };
  return {at(from), at(to)};
}

TEST(Dashes, FillACircleWithAWholeNumberOfRepeats) {
  Scene scene;
  EntityRecord& circle = scene.Add<CCircleEntity>(Circle({}, 10)).Record();
  circle.linetypeIndex = scene.AddLinetype({-1, 1});
  circle.linetypeScale = 12;
  const double quarter = 10 * kQuarterTurn;
  EXPECT_EQ(Runs(scene.Draw()),
            (Lines{Piece(quarter, 2 * quarter), Piece(3 * quarter, 4 * quarter)}));

  circle.linetypeScale = 16;  // fewer than two repeats
  EXPECT_EQ(Runs(scene.Draw()), Lines{Piece(0, 0)});
}

TEST(Dashes, LeaveSolidMarginsAtTheEndsOfAnArc) {
  Scene scene;
  scene.Add<CArcEntity>(Arc(10, 0, 1.7 * kRadiansToDegrees)).Record().linetypeIndex =
      scene.AddLinetype({2, -1});
  EXPECT_EQ(Runs(scene.Draw()), (Lines{Piece(0, 2), Piece(3, 5), Piece(6, 8), Piece(9, 11),
                                       Piece(12, 14), Piece(15, 17)}));
}

TEST(Dashes, StartAfreshOnEachSegmentOfAPolyline) {
  Scene scene;
  AddPolyline(scene.entities, {{{0, 0}}, {{7, 0}}, {{7, 1}}}).Record().linetypeIndex =
      scene.AddLinetype({2, -1});
  EXPECT_EQ(scene.Draw(), (Lines{Dash(0, 1.5), Dash(5.5, 7), Dash(2.5, 4.5), {{7, 0}, {7, 1}}}));
}

TEST(Dashes, OfAWidePolylineAreFilled) {
  Scene scene;
  AddPolyline(scene.entities, {{{0, 0}, 0, 2, 2}, {{7, 0}}}).Record().linetypeIndex =
      scene.AddLinetype({2, -1});
  scene.Draw();
  EXPECT_THAT(scene.Fills(), AllOf(SizeIs(3), Contains(ElementsAre(IsAt(2.5, 1), IsAt(4.5, 1),
                                                                   IsAt(4.5, -1), IsAt(2.5, -1)))));
}

TEST(Dashes, StayOnABulgeThatIsShorterThanThePattern) {
  for (const double width : {0.0, 0.5}) {
    Scene scene;
    CEntity& arc = AddPolyline(scene.entities, {{{0, 0}, 1, width, width}, {{4, 0}}});
    arc.Record().linetypeIndex = scene.AddLinetype({1, -20});
    scene.Draw();
    EXPECT_LT(arc.Extents().max.y, 1e-9);
    EXPECT_LT(arc.Extents().min.y, -1.9);
  }
}

}  // namespace
}  // namespace korvo::test
