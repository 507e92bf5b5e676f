#include "tests/reader13/r13_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using Dwg13Entities = Dwg13Fixture;

TEST_F(Dwg13Entities, OnlyThePlanePolylineGivesItsVerticesTheirHeight) {
  dwg_.Polyline({{0, 0, 3}, {1, 1, 3}});
  dwg_.Polyline({{0, 0, 4}, {1, 1, 5}}, true).fields = BitWriter().Char(2).Char(1);

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(At<VertexRecord>(2).location, (Point3D{1, 1, 3}));
  EXPECT_EQ(At(2).elevation, 3);
  EXPECT_EQ(At<PolylineRecord>(4).polylineFlags,
            PolylineRecord::k3D | PolylineRecord::kClosed | PolylineRecord::kSplineFit);
  EXPECT_EQ(At(5).elevation, 4);
  EXPECT_EQ(At(6).elevation, 5);
}

TEST_F(Dwg13Entities, AVertexWithOneNegativeWidthHasItAtBothEnds) {
  const Point3D mirrored{0, 0, -1};
  dwg_.Entity(ObjectType::kPolyline2D,
              BitWriter().Short(0).Short(0).Point({}).Double(0).Point(mirrored));
  dwg_.Entity(ObjectType::kVertex2D, BitWriter().Char(0).Point({}).Point({-2.5, 0.5, 0}));

  ASSERT_TRUE(ReadDwg());
  const auto& vertex = At<VertexRecord>(1);
  EXPECT_THAT((std::array{vertex.startWidth, vertex.endWidth, vertex.bulge}),
              ElementsAre(2.5, 2.5, 0.5));
  EXPECT_EQ(vertex.extrusion, mirrored);
}

TEST_F(Dwg13Entities, SplinesOfBothKindsWithCountsOfAnyWidth) {
  BitWriter byFit;
  byFit.Long(2).Long(3).Double(0).Point(kXAxis).Point(kYAxis).Long(300);
  for (int i = 0; i < 300; ++i) {
    byFit.Point({i + 0.5, 0});
  }
  dwg_.Entity(ObjectType::kSpline, byFit);
  BitWriter byControl;
  byControl.Long(1).Long(1).Bits(0b100, 3).Double(0).Double(0).Long(4).Long(2).Bit(true);
  byControl.Double(0).Point({0, 1, 1}).Point({1, 2}).Double(0.5).Point({3, 4}).Double(2);
  dwg_.Entity(ObjectType::kSpline, byControl);

  ASSERT_TRUE(ReadDwg());
  ASSERT_EQ(At<SplineRecord>(0).fitPoints.size(), 300u);
  EXPECT_EQ(At<SplineRecord>(0).fitPoints.back().x, 299.5);
  const auto& spline = At<SplineRecord>(1);
  EXPECT_EQ(spline.splineFlags, SplineRecord::kRational);
  EXPECT_THAT(spline.knots, ElementsAre(0, 0, 1, 1));
  EXPECT_EQ(spline.controlPoints.at(1).location, (Point3D{3, 4}));
  EXPECT_EQ(spline.controlPoints.at(1).weight, 2);
}

TEST_F(Dwg13Entities, LeadersOfBothRevisions) {
  for (const bool withProjectedEnd : {false, true}) {
    BitWriter fields;
    fields.Bit(false).Short(0).Short(0).Long(2).Point({1, 2}).Point({3, 4});
    fields.Point({1, 2}).Point(kZAxis).Point(kXAxis).Point({});
    if (withProjectedEnd) fields.Point({7, 7});
    fields.Point({0.09, 0.18, 2.5}).Bits(0b11, 2).Short(0).Double(0.18).Bits(0, 2);
    fields.Short(0).Short(0).Bits(0, 2);
    Dwg13Object& leader = dwg_.Entity(ObjectType::kLeader, fields, {0x777, 0});
    leader.application = Dwg13Builder::kAcad;
    leader.extendedData.Char(70).Raw(77, 2).Char(70).Raw(1, 2);
  }

  ASSERT_TRUE(ReadDwg());
  for (const std::size_t i : {0, 1}) {
    const auto& leader = At<LeaderRecord>(i);
    EXPECT_THAT(leader.points, ElementsAre(Point3D{1, 2}, Point3D{3, 4}));
    EXPECT_EQ(leader.textWidth, 2.5);
    EXPECT_EQ(leader.hooklineDirection, 0);
    EXPECT_EQ(leader.arrowheadFlag, 1);
    EXPECT_EQ(leader.textAbove, 1);
  }
}

TEST_F(Dwg13Entities, ADimensionWhoseBlockIsScaledAndTurned) {
  const auto picture = dwg_.BeginBlock("*D1");
  dwg_.EndBlock();
  BitWriter fields;
  fields.Point(kZAxis).RawPoint(1, 2).Double(3).Char(0).Text("<>").Double(0).Double(0);
  fields.Point({2, 2, 2}).Double(0.5).RawPoint(4, 5).Point({6, 7}).Point({8, 9}).Double(1.5);
  dwg_.Entity(ObjectType::kDiameterDimension, fields, {0, picture});
  dwg_.Entity(ObjectType::kRadiusDimension, fields, {0, 0x999});

  ASSERT_TRUE(ReadDwg());
  const auto& diameter = At<DimensionRecord>(0);
  EXPECT_EQ(diameter.dimensionType, 35);
  EXPECT_EQ(diameter.clonePoint, (Point3D{4, 5}));
  EXPECT_EQ(diameter.definitionPoint, (Point3D{8, 9}));
  EXPECT_EQ(diameter.blockIndex, 0);
  EXPECT_EQ(At<DimensionRecord>(1).definitionPoint, (Point3D{6, 7}));
  EXPECT_EQ(At<DimensionRecord>(1).blockIndex, kNoIndex);
}

TEST_F(Dwg13Entities, ATraceAPolygonMeshAndAnAngleOfThreePoints) {
  BitWriter trace;
  trace.Double(0.5).Double(9).RawPoint(0, 0).RawPoint(0, 1).RawPoint(4, 0).RawPoint(4, 1);
  dwg_.Entity(ObjectType::kTrace, trace.Point(kYAxis));
  dwg_.Entity(ObjectType::kPolygonMesh,
              BitWriter().Short(1).Short(6).Short(2).Short(3).Short(4).Short(5));
  dwg_.Entity(ObjectType::kMeshVertex, BitWriter().Char(0).Point({1, 2, 3}));
  BitWriter angle;
  angle.Point(kZAxis).RawPoint(0, 0).Double(0).Char(0).Text("").Double(0).Double(0);
  angle.Point({1, 1, 1}).Double(0).RawPoint(0, 0).Point({1, 0}).Point({2, 0}).Point({3, 0});
  dwg_.Entity(ObjectType::kThreePointAngleDimension, angle.Point({4, 0}), {0, 0});

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("TRACE", "POLYLINE", "VERTEX", "DIMENSION", "ENDBLK"));
  EXPECT_EQ(std::tuple(At<SolidRecord>(0).corners[3], At(0).thickness, At(0).extrusion),
            std::tuple(Point3D{4, 1, 9}, 0.5, kYAxis));
  const auto& mesh = At<PolylineRecord>(1);
  EXPECT_THAT((std::array{mesh.polylineFlags, mesh.smoothType, mesh.meshN, mesh.smoothN}),
              ElementsAre(17, 6, 3, 5));
  EXPECT_EQ(std::tuple(At<VertexRecord>(2).vertexFlags, At(2).elevation), std::tuple(64, 3.0));
  const auto& dimension = At<DimensionRecord>(3);
  EXPECT_EQ(std::tuple(dimension.dimensionType, dimension.definitionPoint.x, dimension.defPoint4.x),
            std::tuple(37, 1.0, 4.0));
}

TEST_F(Dwg13Entities, AGridOfInsertsWithAttributes) {
  BitWriter grid;
  grid.Point({1, 2, 3}).Point({1, 1, 1}).Double(kRightAngle).Point(kZAxis).Bit(true);
  dwg_.Entity(ObjectType::kMInsert, grid.Short(3).Short(2).Double(10).Double(5), {0});
  for (const bool withStrayNumber : {false, true}) {
    BitWriter fields;
    fields.Double(3).RawPoint(1, 2).RawPoint(0, 0).Point(kZAxis).Point({0, 6.5, 0});
    if (withStrayNumber) fields.Bits(0b10, 2).Bits(0, 62);
    fields.Double(2.5).Double(1).Text("42").Short(0).Short(0).Short(0).Text("NO").Short(0).Char(0);
    dwg_.Entity(ObjectType::kAttrib, fields, {Dwg13Builder::kStandardStyle});
  }
  dwg_.Entity(ObjectType::kSeqend);

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("INSERT", "ATTRIB", "ATTRIB", "SEQEND", "ENDBLK"));
  const auto& insert = At<InsertRecord>(0);
  EXPECT_NEAR(insert.rotation, 90, 1e-9);
  EXPECT_EQ(insert.rowCount, 2);
  EXPECT_EQ(insert.rowSpacing, 5);
  for (const std::size_t i : {1, 2}) {
    const auto& attribute = At<AttributeRecord>(i);
    EXPECT_EQ(attribute.text + attribute.tag, "42NO");
    EXPECT_EQ(attribute.elevation, 3);
    EXPECT_EQ(attribute.obliqueAngle, 0);
    EXPECT_EQ(attribute.styleIndex, 0);
  }
}

TEST_F(Dwg13Entities, ATiltedShapeThatNoFontHas) {
  const Point3D tilted{0.6, 0, 0.8};
  dwg_.Entity(
      ObjectType::kShape,
      BitWriter().Point({1, 2, 3}).Point({2, 0, 1}).Double(0).Double(0).Short(300).Point(tilted),
      {Dwg13Builder::kStandardStyle});

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(At(0).extrusion, tilted);
  EXPECT_EQ(At<ShapeRecord>(0).fontIndex, kNoIndex);
}

TEST_F(Dwg13Entities, MirroredEllipsesAndTextsKeepTheirWorldCoordinatesAndNormal) {
  const Point3D down{0, 0, -1};
  const Point3D center{5, 0, 2};
  dwg_.Entity(ObjectType::kEllipse,
              BitWriter().Point(center).Point(kXAxis).Point(down).Double(0.5).Double(0).Double(1));
  BitWriter mtext;
  mtext.Point(center).Point(down).Point(kXAxis).Double(4).Double(1).Short(1).Short(1);
  mtext.Double(4).Double(1).Text("upside down");  // the extents it took, and its text
  dwg_.Entity(ObjectType::kMText, mtext, {Dwg13Builder::kStandardStyle});

  ASSERT_TRUE(ReadDwg());
  const auto& ellipse = At<EllipseRecord>(0);
  EXPECT_EQ(std::tuple(ellipse.center, ellipse.majorAxis, ellipse.extrusion, ellipse.elevation),
            std::tuple(center, kXAxis, down, 2.0));
  const auto& text = At<MTextRecord>(1);
  EXPECT_EQ(std::tuple(text.insertionPoint, text.xDirection, text.extrusion, text.text),
            std::tuple(center, kXAxis, down, "upside down"));
}

TEST_F(Dwg13Entities, ASolidModelsTextIsJoinedAndItsLayerFoundBehindItsWires) {
  BitWriter fields;
  fields.Bits(0b01, 2).Short(1).Long(2).Chars("n ").Long(1).Chars("m").Long(0).Chars("wires");
  dwg_.Entity(ObjectType::kRegion, fields).layer = dwg_.Layer("SLABS").handle;

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(At<SolidModelRecord>(0).acisText, "1 2");
  EXPECT_EQ(LayerOf(0).name, "SLABS");
}

}  // namespace
}  // namespace korvo::test
