/*
 * Draws a multiline of two parallel elements and compares its strokes and fills with points worked
 * out by hand. Each test alters the fixture's style and record, then calls Draw(), which builds a
 * new scene from copies of both. That scene outlives the call, so colors, fills and extents can be
 * read from it until the next Draw(). A change to the style or the record shows only after another
 * Draw().
 */
#include "drawing/colors.h"
#include "graphics/mline_entity.h"
#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

// From (0, 0) to (10, 0), with a red element 2 to the left and one in its own green 2 to the right.
class MLine : public Test {
 protected:
  MLine() {
    style.elements = {{2, 1}, {-2, kFileColorByLayer}};
    style.fillColor = 5;
    record.color = 3;
    record.lineCount = 2;
    record.vertices = {VertexAt({0, 0}, {0, 7}, 2), VertexAt({10, 0}, {0, 7}, 2)};
  }

  // An element's first parameter is its distance along the miter, the second is where its line
  // starts. Offset 2 on the miter (0, 7) is expected at y = 2, so the length of the miter must not
  // count.
  static MlineVertex VertexAt(const Point3D& location, const Point3D& miter, double offset) {
    return {location, kXAxis, miter, {{{offset, 0}, {}}, {{-offset, 0}, {}}}};
  }

  Lines Draw() {
    scene.emplace();
    scene->state.mlineStyles.Add(style);
    scene->Add<CMLineEntity>(std::make_unique<MLineRecord>(record));
    return scene->Draw();
  }

  const Lines kElements{{{0, 2}, {10, 2}}, {{0, -2}, {10, -2}}};
  MlineStyleRecord style;
  MLineRecord record;
  std::optional<Scene> scene;
};

TEST_F(MLine, RunsItsElementsAtTheirOffsetsInTheirColors) {
  EXPECT_EQ(Draw(), kElements);
  EXPECT_THAT(scene->dc.Lines(), ElementsAre(Field(&Stroke::color, ColorIndexToRgb(1)),
                                             Field(&Stroke::color, ColorIndexToRgb(3))));
}

TEST_F(MLine, BreaksAnElementWhereItsParametersSay) {
  // After the offset, 2, come distances along the segment that start and stop the line in turn:
  // drawn from 0 to 2, a gap up to 3, then drawn to the end at 10.
  record.vertices[0].elements[0].segmentParams = {2, 0, 2, 3};
  record.vertices[0].elements[1].segmentParams = {-2, 1, 4};
  EXPECT_EQ(Draw(), (Lines{{{0, 2}, {2, 2}}, {{3, 2}, {10, 2}}, {{1, -2}, {4, -2}}}));
}

TEST_F(MLine, FillsItsBandAndShowsItsMiters) {
  style.styleFlags = MlineStyleRecord::kFilled | MlineStyleRecord::kShowMiters;
  // This miter leans by 45 degrees, so sqrt(8) along it is 2 in x and 2 in y: the elements turn at
  // (8, 2) and (12, -2).
  record.vertices[1] = VertexAt({10, 0}, {-1, 1}, std::sqrt(8));
  record.vertices.push_back(VertexAt({10, 10}, {-1, 0}, 2));
  EXPECT_THAT(Draw(),
              IsSupersetOf(Lines{{{8, 2}, {10, 0}}, {{12, -2}, {10, 0}}, {{8, 2}, {8, 10}}}));
  EXPECT_THAT(scene->Fills().at(0), ElementsAre(IsAt(0, 2), IsAt(8, 2), IsAt(12, -2), IsAt(0, -2)));

  record.mlineFlags = MLineRecord::kClosed;
  EXPECT_THAT(Draw(), Contains(WorldLine{{8, 10}, {0, 2}}));
}

TEST_F(MLine, HasSquareCaps) {
  style.styleFlags = MlineStyleRecord::kStartSquareCap | MlineStyleRecord::kEndSquareCap;
  EXPECT_THAT(Draw(),
              IsSupersetOf(Lines{
                  {{0, 2}, {0, 0}}, {{0, -2}, {0, 0}}, {{10, 2}, {10, 0}}, {{10, -2}, {10, 0}}}));
}

TEST_F(MLine, HasRoundCapsThatBulgeOutwardsUnlessTheyAreSuppressed) {
  style.styleFlags = MlineStyleRecord::kStartRoundCap | MlineStyleRecord::kEndRoundCap;
  EXPECT_THAT(Draw(), Each(AnyOf(IsChordOf(0, 0, 2), IsChordOf(10, 0, 2), AnyOfArray(kElements))));
  // The chord check accepts either half of the circle. The extents settle the side: x runs from -2
  // to 12, beyond both ends.
  EXPECT_THAT(scene->entities.Entities()[0]->Extents().min, IsAt(-2, -2));
  EXPECT_THAT(scene->entities.Entities()[0]->Extents().max, IsAt(12, 2));

  record.mlineFlags = MLineRecord::kNoStartCaps | MLineRecord::kNoEndCaps;
  EXPECT_EQ(Draw(), kElements);
}

TEST_F(MLine, JoinsItsInnerElementsWithArcs) {
  style.styleFlags = MlineStyleRecord::kStartInnerArcs;
  style.elements.resize(4);
  record.lineCount = 4;
  // A single vertex has no segment, so what is drawn can only be the arc between the inner
  // elements, at 1 and -1.
  record.vertices.resize(1);
  record.vertices[0].elements = {{{2}, {}}, {{1}, {}}, {{-1}, {}}, {{-2}, {}}};
  EXPECT_THAT(Draw(), AllOf(Not(IsEmpty()), Each(IsChordOf(0, 0, 1))));
}

TEST_F(MLine, LeavesOutWhatItsRecordOrItsStyleLacks) {
  record.vertices[0].elements[0].segmentParams.clear();
  EXPECT_EQ(Draw(), Lines{kElements[1]});

  style.styleFlags = 0xFFFF;
  record.vertices[1].elements.clear();
  record.vertices[0].elements[1].segmentParams[0] = std::numeric_limits<double>::infinity();
  // A radius of 0 admits only lines that have shrunk to the point (10, 0).
  EXPECT_THAT(Draw(), Each(IsChordOf(10, 0, 0)));

  style.elements.clear();
  for (const std::int16_t count : {0, 2}) {
    record.lineCount = count;
    Draw();
    EXPECT_THAT(scene->dc.Strokes(), IsEmpty());
  }
}

}  // namespace
}  // namespace korvo::test
