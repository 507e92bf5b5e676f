// What leaders, tolerances and attributes take from the file around them.

#include "tests/document/document_fixture.h"

namespace korvo::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Lt;
using ::testing::Not;

class Annotation : public DocumentFixture {
 protected:
  Annotation() {
    dxf = DxfBuilder("AC1012");
    Framed().TableEntry("APPID", "BEFORE").TableEntry("APPID", "ACAD").TableEntry("APPID", "AFTER");
  }

  // Between the data of two other applications, which looks just like overrides.
  void Override(const DxfGroups& overrides) {
    const DxfGroups decoys = {{1070, 41},  {1040, 9.0}, {1070, 140}, {1040, 9.0},
                              {1070, 147}, {1040, 9.0}, {1070, 176}, {1070, 5}};
    dxf.With({{1001, "BEFORE"}}).With(decoys);
    dxf.With({{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}}).With(overrides).With({{1002, "}"}});
    dxf.With({{1001, "AFTER"}}).With(decoys);
  }

  DxfBuilder& Leader(const std::string& style, double y) {
    dxf.Entity("LEADER", {{3, style}, {74, 1}, {41, 5.0}, {76, 2}});
    return dxf.With({{10, Point3D{10, y}}, {10, Point3D{20, y}}});
  }
};

TEST_F(Annotation, LeaderTakesItsArrowSizeFromItsOwnApplication) {
  Leader("STANDARD", 10);
  Override({{1070, 41}, {1040, 6.0}});
  Open();
  EXPECT_THAT(dc.Strokes(Stroke::Kind::kPolygon),
              ElementsAre(Field(&Stroke::points,
                                IsSupersetOf({Pixel(10, 10), Pixel(16, 9), Pixel(16, 11)}))));
}

TEST_F(Annotation, LeaderRunsOnUnderItsTextAsItsStyleSaysUnlessItIsOverridden) {
  dxf.TableEntry("DIMSTYLE", "BESIDE").TableEntry("DIMSTYLE", "ABOVE", {{77, 1}});
  Leader("BESIDE", 1);
  Leader("ABOVE", 2);
  Leader("ABOVE", 3);
  Override({{1070, 77}, {1070, 0}});
  const auto path = [](int y) { return Joins(Pixel(10, y), Pixel(20, y)); };
  EXPECT_THAT(Open(), ElementsAre(path(1), path(2), Joins(Pixel(25, 2), Pixel(20, 2)), path(3)));
}

TEST_F(Annotation, ToleranceTakesItsSizesAndColoursFromItsOwnApplication) {
  dxf.Entity("TOLERANCE", {{10, Point3D{10, 20}}, {1, "A"}});
  Override({{1070, 140},
            {1040, 4.0},
            {1070, 147},
            {1040, 1.0},  //
            {1070, 176},
            {1070, 1},
            {1070, 178},
            {1070, 3}});
  const std::vector<Stroke> lines = Open();
  ASSERT_THAT(lines, Not(IsEmpty()));
  EXPECT_EQ(lines.front().color, kGreen);
  EXPECT_THAT(lines,
              Contains(AllOf(Joins(Pixel(9, 15), Pixel(9, 21)), Field(&Stroke::color, kRed))));
}

TEST_F(Annotation, AttributeLiesInThePlaneOfItsExtrusion) {
  dxf.Header("$QTEXTMODE", {{70, 1}});
  dxf.Entity("ATTDEF", {{10, Point3D{-10, 5}}, {40, 2.0}, {2, "TAG"}, {210, Point3D{0, 0, -1}}});
  // Its box is mirrored: the baseline runs from the insertion point towards smaller x.
  const auto leftwards = AllOf(Field(&Point::y, 251), Field(&Point::x, Lt(Pixel(10, 5).x)));
  EXPECT_THAT(Open(), Contains(Field(&Stroke::points, ElementsAre(Pixel(10, 5), leftwards))));
}

}  // namespace
}  // namespace korvo::test
