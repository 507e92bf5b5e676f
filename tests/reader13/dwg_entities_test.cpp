/*
 * Lays down R13 entities field by field with BitWriter, has the drawing read and compares the
 * records. The bits carry no field names, so the order of the writer's calls is the format itself,
 * and a field left out or added shifts what follows. Point is often used just as a short way to
 * write three doubles in a row. Styles, blocks and other objects are referred to by handles,
 * passed beside the fields. Records are numbered in the order of the Entity calls, and the ENDBLK
 * in events_ comes behind the last of them.
 */
#include "tests/reader13/r13_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using Dwg13Entities = Dwg13Fixture;

TEST_F(Dwg13Entities, OnlyThePlanePolylineHasAHeightAndGivesItToItsVertices) {
  // This makes the records 0 to 3: the polyline, two vertices and the SEQEND. The second polyline
  // is therefore record 4, with its vertices at 5 and 6.
  dwg_.Polyline({{0, 0, 3}, {1, 1, 3}});
  // The assignment replaces the fields that the builder wrote. The two bytes make the polyline
  // spline-fit and closed; that it is 3D follows from its object type.
  dwg_.Polyline({{0, 0, 4}, {1, 1, 5}}, true).fields = BitWriter().Char(2).Char(1);

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(At(0).elevation, 3);
  EXPECT_EQ(At(4).elevation, 0);
  EXPECT_EQ(At<VertexRecord>(2).location, (Point3D{1, 1, 3}));
  EXPECT_EQ(At(2).elevation, 3);
  EXPECT_EQ(At<PolylineRecord>(4).polylineFlags,
            PolylineRecord::k3D | PolylineRecord::kClosed | PolylineRecord::kSplineFit);
  // A 3D polyline has no height to hand down, so each vertex takes its own z as its elevation.
  EXPECT_EQ(At(5).elevation, 4);
  EXPECT_EQ(At(6).elevation, 5);
}

TEST_F(Dwg13Entities, AVertexWithOneNegativeWidthHasItAtBothEnds) {
  const Point3D mirrored{0, 0, -1};
  dwg_.Entity(ObjectType::kPolyline2D,
              BitWriter().Short(0).Short(0).Point({}).Double(0).Point(mirrored));
  // The second Point is the width -2.5, the bulge 0.5 and a zero. The negative sign says that no
  // end width is stored. A reader that expected one would take 0.5 for it and 0 for the bulge.
  dwg_.Entity(ObjectType::kVertex2D, BitWriter().Char(0).Point({}).Point({-2.5, 0.5, 0}));

  ASSERT_TRUE(ReadDwg());
  const auto& vertex = At<VertexRecord>(1);
  EXPECT_THAT((std::array{vertex.startWidth, vertex.endWidth, vertex.bulge}),
              ElementsAre(2.5, 2.5, 0.5));
  // The vertex stores no extrusion; it comes from the polyline in front of it.
  EXPECT_EQ(vertex.extrusion, mirrored);
}

TEST_F(Dwg13Entities, SplinesOfBothKindsWithCountsOfAnyWidth) {
  BitWriter byFit;
  // 300 does not fit into one byte, so this count needs the long form, while 2 and 3 fit the short
  // one.
  byFit.Long(2).Long(3).Double(0).Point(kXAxis).Point(kYAxis).Long(300);
  for (int i = 0; i < 300; ++i) {
    byFit.Point({i + 0.5, 0});
  }
  dwg_.Entity(ObjectType::kSpline, byFit);
  BitWriter byControl;
  byControl.Long(1).Long(1).Bits(0b100, 3).Double(0).Double(0).Long(4).Long(2).Bit(true);
  // The first Double and Point together are the four knots 0, 0, 1, 1. The bit set before them
  // says that a weight follows each control point: 0.5 for the first, 2 for the second.
  byControl.Double(0).Point({0, 1, 1}).Point({1, 2}).Double(0.5).Point({3, 4}).Double(2);
  dwg_.Entity(ObjectType::kSpline, byControl);

  ASSERT_TRUE(ReadDwg());
  ASSERT_EQ(At<SplineRecord>(0).fitPoints.size(), 300u);
  EXPECT_EQ(At<SplineRecord>(0).fitPoints.back().x, 299.5);
  const auto& spline = At<SplineRecord>(1);
  // Of the three flag bits 100 only the first is set, and it stands for a rational spline.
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
    // Both forms stand in one drawing, so its version cannot tell them apart and the reader must
    // decide for each leader. If it missed this point, it would take 7, 7, 0 for the next three
    // numbers, and textWidth would be 0 instead of 2.5.
    if (withProjectedEnd) fields.Point({7, 7});
    fields.Point({0.09, 0.18, 2.5}).Bits(0b11, 2).Short(0).Double(0.18).Bits(0, 2);
    fields.Short(0).Short(0).Bits(0, 2);
    Dwg13Object& leader = dwg_.Entity(ObjectType::kLeader, fields, {0x777, 0});
    leader.application = Dwg13Builder::kAcad;
    // Two 16-bit integers, each behind its type byte 70: the number 77 of a dimension setting and
    // its value 1, which is where textAbove comes from.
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
  // The scale 2, 2, 2 and the turn 0.5 of the picture stand between the shared fields and the
  // points, and must be read past for the points to come out right.
  fields.Point({2, 2, 2}).Double(0.5).RawPoint(4, 5).Point({6, 7}).Point({8, 9}).Double(1.5);
  dwg_.Entity(ObjectType::kDiameterDimension, fields, {0, picture});
  // The same bits as a radius dimension. No object has the handle 0x999, so the dimension arrives
  // without a block instead of failing the read.
  dwg_.Entity(ObjectType::kRadiusDimension, fields, {0, 0x999});

  ASSERT_TRUE(ReadDwg());
  const auto& diameter = At<DimensionRecord>(0);
  // 32 plus 3, the number for a diameter.
  EXPECT_EQ(diameter.dimensionType, 35);
  EXPECT_EQ(diameter.clonePoint, (Point3D{4, 5}));
  // The two points swap roles between the kinds: the diameter's definition point is the second one
  // stored, the radius's the first.
  EXPECT_EQ(diameter.definitionPoint, (Point3D{8, 9}));
  EXPECT_EQ(diameter.blockIndex, 0);
  EXPECT_EQ(At<DimensionRecord>(1).definitionPoint, (Point3D{6, 7}));
  EXPECT_EQ(At<DimensionRecord>(1).blockIndex, kNoIndex);
}

TEST_F(Dwg13Entities, ATraceAPolygonMeshAndAnAngleOfThreePoints) {
  BitWriter trace;
  // Thickness comes first, then the elevation 9, which the flat corners take as their z.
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
  // The stored flags are 0; the 64 marks a vertex of a polygon mesh and comes from the object
  // type.
  EXPECT_EQ(std::tuple(At<VertexRecord>(2).vertexFlags, At(2).elevation), std::tuple(64, 3.0));
  const auto& dimension = At<DimensionRecord>(3);
  EXPECT_EQ(std::tuple(dimension.dimensionType, dimension.definitionPoint.x, dimension.defPoint4.x),
            std::tuple(37, 1.0, 4.0));
}

TEST_F(Dwg13Entities, AGridOfInsertsWithAttributes) {
  BitWriter grid;
  grid.Point({1, 2, 3}).Point({1, 1, 1}).Double(kRightAngle).Point(kZAxis).Bit(true);
  // Columns come before rows in the counts and in the spacings, so there are 2 rows, 5 apart.
  dwg_.Entity(ObjectType::kMInsert, grid.Short(3).Short(2).Double(10).Double(5), {0});
  for (const bool withStrayNumber : {false, true}) {
    BitWriter fields;
    // The last Point is thickness, oblique angle and rotation. 6.5 radians is more than a full
    // turn, about 6.28, and the angle is given out as 0.
    fields.Double(3).RawPoint(1, 2).RawPoint(0, 0).Point(kZAxis).Point({0, 6.5, 0});
    // These 64 bits belong to no field. A reader that did not skip them would take the leading 10
    // for a height of 0 and then go astray before the text.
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
  // For the normal (0, 0, -1) the coordinates of the entity's own plane would turn this point into
  // (-5, 0, -2). Ellipses and MTEXT are in world coordinates, so the point must come through
  // unchanged, and its z of 2 is the elevation.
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
  // The text comes in pieces, each behind its length, until a length of 0. A character is stored
  // as 159 minus its code while the blank stays: "n" is 110, and 159 - 110 = 49 is "1"; "m" gives
  // "2" in the same way.
  fields.Bits(0b01, 2).Short(1).Long(2).Chars("n ").Long(1).Chars("m").Long(0).Chars("wires");
  // The layer's handle lies behind the wires, whose length is not given, so it cannot be reached
  // by reading on from the text. The right side of the assignment is evaluated first, so the layer
  // is added before the entity is created and referred to.
  dwg_.Entity(ObjectType::kRegion, fields).layer = dwg_.Layer("SLABS").handle;

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(At<SolidModelRecord>(0).acisText, "1 2");
  EXPECT_EQ(LayerOf(0).name, "SLABS");
}

// Angles are stored in radians and handed out in degrees.
constexpr double kAngleTolerance = 1e-9;

// Every value differs from its neighbours, so that a field read into the wrong place shows.
TEST_F(Dwg13Entities, TextsAndAttributeDefinitionsKeepEachFieldInItsPlace) {
  const Point3D tilted{0, 0.6, 0.8};
  BitWriter placement;
  // The order is elevation, insertion point, alignment point, extrusion and thickness. The next
  // line goes on with oblique angle, rotation, height, width factor and text.
  placement.Double(3).RawPoint(1, 2).RawPoint(4, 5).Point(tilted).Double(0.5);
  placement.Double(kRightAngle / 2).Double(kRightAngle).Double(2.5).Double(0.8).Text("Korvo");
  placement.Short(TextRecord::kBackwards).Short(1).Short(3);
  dwg_.Entity(ObjectType::kText, placement, {Dwg13Builder::kStandardStyle});
  // An ATTDEF begins with the same fields as a TEXT, so the copied writer just goes on with tag,
  // field length, flags and prompt.
  BitWriter definition = placement;
  definition.Text("TAG").Short(12).Char(AttributeRecord::kConstant).Text("Which?");
  dwg_.Entity(ObjectType::kAttdef, definition, {Dwg13Builder::kStandardStyle});

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("TEXT", "ATTDEF", "ENDBLK"));
  for (const std::size_t i : {0, 1}) {
    const auto& text = At<TextRecord>(i);
    // The elevation 3 becomes the z of the insertion point but not that of the alignment point,
    // which stays 0.
    EXPECT_EQ(std::tuple(text.elevation, text.insertionPoint, text.alignmentPoint, text.extrusion),
              std::tuple(3.0, Point3D{1, 2, 3}, Point3D{4, 5, 0}, tilted));
    EXPECT_EQ(text.thickness, 0.5);
    EXPECT_NEAR(text.obliqueAngle, 45, kAngleTolerance);
    EXPECT_NEAR(text.rotation, 90, kAngleTolerance);
    EXPECT_EQ(std::tuple(text.height, text.widthFactor, text.text), std::tuple(2.5, 0.8, "Korvo"));
    EXPECT_EQ(std::tuple(text.generationFlags, text.horizontalJustify, text.verticalJustify),
              std::tuple(TextRecord::kBackwards, 1, 3));
    EXPECT_EQ(text.styleIndex, 0);
  }
  const auto& definitionRecord = At<AttributeRecord>(1);
  EXPECT_EQ(std::tuple(definitionRecord.tag, definitionRecord.fieldLength,
                       definitionRecord.attributeFlags, definitionRecord.prompt),
            std::tuple("TAG", 12, AttributeRecord::kConstant, "Which?"));
}

TEST_F(Dwg13Entities, PointsArcsFacesRaysAndTolerancesKeepEachFieldInItsPlace) {
  const Point3D down{0, 0, -1};
  const Point3D slope{0.6, 0.8, 0};
  dwg_.Entity(ObjectType::kPoint,
              BitWriter().Point({1, 2, 3}).Double(0.5).Point(down).Double(kRightAngle));
  dwg_.Entity(ObjectType::kArc, BitWriter()
                                    .Point({1, 2, 3})
                                    .Double(4)
                                    .Double(0.5)
                                    .Point(down)
                                    .Double(kRightAngle / 2)
                                    .Double(kRightAngle));
  dwg_.Entity(
      ObjectType::kFace3D,
      BitWriter().Point({1, 0, 0}).Point({2, 0, 1}).Point({2, 2, 2}).Point({0, 2, 3}).Short(5));
  dwg_.Entity(ObjectType::kRay, BitWriter().Point({1, 2, 3}).Point(slope));
  // A ray and an xline have the same two fields and share RayRecord; the event name tells them
  // apart.
  dwg_.Entity(ObjectType::kXLine, BitWriter().Point({4, 5, 6}).Point(down));
  BitWriter tolerance;
  tolerance.Short(0).Double(0.18).Double(0.09).Point({1, 2, 3}).Point(slope).Point(down);
  // The formatting codes in the text must come through as they stand, without being interpreted.
  dwg_.Entity(ObjectType::kTolerance, tolerance.Text("{\\Fgdt;j}%%v0.1"), {0});

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_,
              ElementsAre("POINT", "ARC", "3DFACE", "RAY", "XLINE", "TOLERANCE", "ENDBLK"));
  const auto& point = At<PointRecord>(0);
  EXPECT_EQ(std::tuple(point.location, point.thickness, point.extrusion),
            std::tuple(Point3D{1, 2, 3}, 0.5, down));
  EXPECT_NEAR(point.xAxisAngle, 90, kAngleTolerance);
  const auto& arc = At<ArcRecord>(1);
  EXPECT_EQ(std::tuple(arc.center, arc.elevation, arc.radius, arc.thickness, arc.extrusion),
            std::tuple(Point3D{1, 2, 3}, 3.0, 4.0, 0.5, down));
  EXPECT_NEAR(arc.startAngle, 45, kAngleTolerance);
  EXPECT_NEAR(arc.endAngle, 90, kAngleTolerance);
  const auto& face = At<Face3DRecord>(2);
  EXPECT_THAT(face.corners,
              ElementsAre(Point3D{1, 0, 0}, Point3D{2, 0, 1}, Point3D{2, 2, 2}, Point3D{0, 2, 3}));
  EXPECT_EQ(face.invisibleEdges, 5);
  EXPECT_EQ(std::tuple(At<RayRecord>(3).basePoint, At<RayRecord>(3).direction),
            std::tuple(Point3D{1, 2, 3}, slope));
  EXPECT_EQ(std::tuple(At<RayRecord>(4).basePoint, At<RayRecord>(4).direction),
            std::tuple(Point3D{4, 5, 6}, down));
  const auto& frame = At<ToleranceRecord>(5);
  EXPECT_EQ(std::tuple(frame.insertionPoint, frame.xDirection, frame.normal, frame.text),
            std::tuple(Point3D{1, 2, 3}, slope, down, "{\\Fgdt;j}%%v0.1"));
}

TEST_F(Dwg13Entities, AMultilineHasEachVertexWithAnElementForEachLine) {
  BitWriter fields;
  // The Char(2) is the number of lines, and it is stored just once. Each vertex below must have
  // exactly that many elements, because nothing in the vertex repeats the number.
  fields.Double(20).Char(1).Point({1, 2, 0}).Point(kZAxis).Short(MLineRecord::kClosed).Char(2);
  fields.Short(2);
  for (const double x : {1.0, 2.0}) {
    fields.Point({x, 2, 0}).Point(kXAxis).Point(kYAxis);
    // An element has two lists, each behind its own count: first the line's parameters, then the
    // fill's. The fill list is empty for one element and holds one number for the other, so an
    // ignored count would displace the second vertex. The values depend on x to show which vertex
    // they came from.
    fields.Short(2).Double(x).Double(0.5).Short(0);
    fields.Short(2).Double(-x).Double(0.25).Short(1).Double(9);
  }
  dwg_.Entity(ObjectType::kMLine, fields, {0});

  ASSERT_TRUE(ReadDwg());
  ExpectSampleMultiline(At<MLineRecord>(0));
}

// Each kind has its defining points in an order of its own, after the fields that all share.
TEST_F(Dwg13Entities, EachKindOfDimensionTakesItsPointsInItsOwnOrder) {
  // The letters name the place in the record, not in the file: a is the definition point and b, c
  // and d are the points 2 to 4. A linear dimension stores b, c, a, an ordinate one a, b, c.
  const Point3D a{1, 1, 0}, b{2, 2, 0}, c{3, 3, 0}, d{4, 4, 0};
  BitWriter common;
  common.Point(kZAxis).RawPoint(5, 6).Double(7).Char(0).Text("<> mm").Double(kRightAngle);
  common.Double(0).Point({1, 1, 1}).Double(0).RawPoint(8, 9);
  struct Case {
    ObjectType type;
    BitWriter points;
    int dimensionType;
  };
  const Case cases[] = {
      {ObjectType::kOrdinateDimension, BitWriter().Point(a).Point(b).Point(c).Char(1), 102},
      {ObjectType::kLinearDimension,
       BitWriter().Point(b).Point(c).Point(a).Double(kRightAngle / 2).Double(kRightAngle), 32},
      {ObjectType::kAlignedDimension, BitWriter().Point(b).Point(c).Point(a).Double(0.3), 33},
      {ObjectType::kTwoLineAngleDimension,
       BitWriter().RawPoint(7, 8).Point(b).Point(c).Point(d).Point(a), 162},
  };
  for (const Case& each : cases) {
    // Append changes the writer it is called on, so each kind starts from a fresh copy of the
    // shared fields.
    dwg_.Entity(each.type, BitWriter(common).Append(each.points), {0, 0});
  }

  ASSERT_TRUE(ReadDwg());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& dimension = At<DimensionRecord>(i);
    EXPECT_EQ(dimension.dimensionType, cases[i].dimensionType) << i;
    // The elevation 7 is the z of the text's midpoint, while the clone point's z stays 0.
    EXPECT_EQ(std::tuple(dimension.textMidpoint, dimension.text, dimension.clonePoint),
              std::tuple(Point3D{5, 6, 7}, "<> mm", Point3D{8, 9, 0}))
        << i;
    EXPECT_NEAR(dimension.textRotation, 90, kAngleTolerance) << i;
    EXPECT_EQ(dimension.definitionPoint, a) << i;
    EXPECT_EQ(std::tuple(dimension.defPoint2, dimension.defPoint3), std::tuple(b, c)) << i;
  }
  // The linear dimension, record 1, has two angles behind its points: the oblique angle first,
  // then the rotation.
  EXPECT_NEAR(At<DimensionRecord>(1).obliqueAngle, 45, kAngleTolerance);
  EXPECT_NEAR(At<DimensionRecord>(1).rotation, 90, kAngleTolerance);
  // The angle between two lines puts the arc's point, without a z, in front of the others.
  EXPECT_EQ(std::tuple(At<DimensionRecord>(3).arcPoint, At<DimensionRecord>(3).defPoint4),
            std::tuple(Point3D{7, 8, 0}, d));
}

}  // namespace
}  // namespace korvo::test
