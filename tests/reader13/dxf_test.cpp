/*
 * Checks how CR13Reader turns a DXF file, put together in dxf_, into records and a sequence of
 * events. Such a file has its multiline styles in the OBJECTS section, behind the entities that
 * use them. With deferFlag set, the reader delivers independent entities at once, holds back
 * multilines and inserts until the "styles" event, and leaves payloads empty. Without it the
 * styles come first and the entities keep the order of the file. Further tests feed it stray
 * groups, counts that do not fit, and files cut or damaged at chosen places.
 */
#include "tests/reader13/r13_fixture.h"
#include "tests/support/dxf_builder.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

class Dxf13 : public ReaderFixture<CR13Reader> {
 protected:
  bool ReadDxf(bool deferFlag = true) { return Read(dxf_.Ascii(), deferFlag); }

  DxfBuilder dxf_{"AC1012"};
};

TEST_F(Dxf13, TakesOnlyItsOwnVersionWithOrWithoutALeadingComment) {
  // Group 999 is a comment. Its lines end in a bare line feed while the builder writes CR and LF,
  // so both endings have to work within one file.
  EXPECT_TRUE(Open("999\nmade by hand\n" + dxf_.Ascii()));
  EXPECT_TRUE(Open(dxf_.Binary()));
  EXPECT_FALSE(Open(DxfBuilder("AC1009").Ascii()));
  EXPECT_EQ(reader_->GetError(), ReaderError::kNotADrawing);
}

TEST_F(Dxf13, MultilinesAndInsertsWaitForTheMultilineStyles) {
  dxf_.Linetype("DASHED", {1, -1});
  // Handles are hexadecimal numbers, so the small "1b" here has to find the style that calls
  // itself "1B".
  dxf_.BeginBlock("WALL").Entity("MLINE", {{340, "1b"}}).EndBlock();
  dxf_.Insert("WALL").Entity("ATTRIB").Entity("SEQEND").Entity("MLINE", {{340, "1A"}});
  // The HATCH gives no event, and its layer name LINE must not be taken for the start of an
  // entity. The polyline needs no style and so overtakes the insert.
  dxf_.Entity("HATCH", {{8, "LINE"}}).Polyline({{0, 0}});
  dxf_.Object("MLINESTYLE", {{5, "1A"}, {2, "PLAIN"}});
  dxf_.Object("MLINESTYLE", {{5, "1B"}, {2, "WALL"}, {62, 3}, {71, 2}});
  // Group 71 promised two elements. The third 49 exceeds that and is dropped.
  dxf_.With({{49, 0.5}, {62, 256}, {6, "DASHED"}, {49, -0.5}, {62, 1}, {6, "BYLAYER"}, {49, 9.0}});
  dxf_.Header("$CMLSTYLE", {{2, "WALL"}});

  ASSERT_TRUE(ReadDxf());
  EXPECT_THAT(events_, ElementsAre("POLYLINE", "VERTEX", "SEQEND", "styles", "INSERT", "+MLINE",
                                   "+ENDBLK", "ATTRIB", "SEQEND", "MLINE", "ENDBLK"));
  // At counts records, and "styles" is not one: the +MLINE is sixth among the events but has index
  // 4, behind three parts of the polyline and the INSERT.
  EXPECT_EQ(At<MLineRecord>(4).styleIndex, 1);
  EXPECT_EQ(At<MLineRecord>(8).styleIndex, 0);
  EXPECT_EQ(std::tuple(reader_->GetHeader().cmlstyle, reader_->GetHeader().hcmlstyle),
            std::tuple(1, Handle{0x1B}));
  const MlineStyleRecord& wall = *Tables().mlineStyles.GetAt(1);
  EXPECT_EQ(wall.fillColor, 3);
  ASSERT_EQ(wall.elements.size(), 2u);
  EXPECT_EQ(wall.elements[0].linetype, Tables().linetypes.FindByName("DASHED"));
  EXPECT_EQ(wall.elements[1].color, 1);

  // The same file without the flag: nothing is held back, so the polyline now stands behind the
  // multiline, as it was written.
  ASSERT_TRUE(ReadDxf(false));
  EXPECT_THAT(events_, ElementsAre("styles", "INSERT", "+MLINE", "+ENDBLK", "ATTRIB", "SEQEND",
                                   "MLINE", "POLYLINE", "VERTEX", "SEQEND", "ENDBLK"));
}

TEST_F(Dxf13, BlocksArePairedWithTheirTableEntriesByName) {
  for (const char* name : {"*Model_Space", "Window", "DOOR", "*Paper_Space", "*Paper_Space0"}) {
    dxf_.TableEntry("BLOCK_RECORD", name);
  }
  // An entry has no flags of its own; those of its BLOCK tell what kind of block it is.
  const int flags = BlockRecord::kAnonymous | BlockRecord::kHasAttributes;
  // The table says DOOR, the block door and the insert Door; the three have to meet regardless of
  // case, and the record gets its flags from here.
  dxf_.BeginBlock("door").With({{70, flags}}).Line({}, {}).EndBlock();
  dxf_.BeginBlock("WINDOW").Circle({}, 1).EndBlock();
  // The paper space of another sheet, which shows nowhere.
  dxf_.BeginBlock("*PAPER_SPACE0").Line({}, {}).EndBlock();
  dxf_.Insert("Door", {0, 0, 7});

  ASSERT_TRUE(ReadDxf());
  EXPECT_THAT(events_, ElementsAre("styles", "INSERT", "+LINE", "+ENDBLK", "ENDBLK"));
  EXPECT_EQ(At(0).elevation, 7);
  ASSERT_EQ(Tables().blocks.GetCount(), 2);
  EXPECT_EQ(Tables().blocks.GetAt(Tables().blocks.FindByName("DOOR"))->flags, flags);
}

TEST_F(Dxf13, ARecordOutsideEveryBlockIsPassedOver) {
  dxf_.BeginBlock("DOOR").Circle({}, 1).EndBlock().Insert("DOOR");
  std::string file = dxf_.Ascii();
  // The CR behind BLOCK keeps the search from stopping at BLOCK_RECORD or BLOCKS. The line lands
  // inside the BLOCKS section but ahead of the first block, so it has no owner.
  file.insert(file.find("0\r\nBLOCK\r"), "0\nLINE\n8\nWALLS\n");

  ASSERT_TRUE(Read(file));
  EXPECT_THAT(events_, ElementsAre("styles", "INSERT", "+CIRCLE", "+ENDBLK", "ENDBLK"));
}

TEST_F(Dxf13, VerticesGetTheirHeightsAndFacesTheirFourthCorner) {
  // The first vertex has no height and takes the 3 from its polyline. The second polyline is
  // three-dimensional (70 is 8), so its vertex keeps its own 5.
  dxf_.Polyline({{1, 1}}, {{10, Point3D{0, 0, 3}}}).Polyline({{1, 1, 5}}, {{70, 8}});
  // A face with three corners repeats the first as its fourth: 5, -6, 7 becomes 5, -6, 7, 5. The
  // minus sign has to survive, as it hides an edge.
  dxf_.Entity("POLYLINE", {{70, 64}}).Entity("VERTEX", {{70, 128}, {71, 5}, {72, -6}, {73, 7}});

  ASSERT_TRUE(ReadDxf());
  EXPECT_EQ(At<VertexRecord>(1).location.z, 3);
  EXPECT_EQ(At(4).elevation, 5);
  EXPECT_THAT(At<VertexRecord>(7).faceVertices, ElementsAre(5, -6, 7, 5));
}

TEST_F(Dxf13, TheFirstPointGivesATextOrASolidItsHeight) {
  // Only group 10 has a height; a reader that let 11 or 12 overwrite it would end with 0.
  const DxfGroups points = {{10, Point3D{1, 1, 5}}, {11, Point3D{}}, {12, Point3D{}}};
  dxf_.Entity("TEXT", points).Entity("SOLID", points).Entity("DIMENSION");
  dxf_.Entity("SHAPE", points).Entity("INSERT", points);

  ASSERT_TRUE(ReadDxf());
  EXPECT_EQ(At(0).elevation, 5);
  EXPECT_EQ(At(1).elevation, 5);
  EXPECT_EQ(At<DimensionRecord>(2).dimensionType, 32);
  EXPECT_EQ(At<ShapeRecord>(3).insertionPoint, (Point3D{1, 1, 5}));
  EXPECT_EQ(At(3).elevation, 5);
  EXPECT_EQ(At(4).elevation, 5);
}

TEST_F(Dxf13, MirroredEllipsesAndTextsKeepTheirWorldCoordinatesAndNormal) {
  const Point3D down{0, 0, -1};
  const std::string piece(300, 'a');
  // The centre of an ellipse is in world coordinates despite its normal. Treated as object
  // coordinates under a normal of (0, 0, -1), (5, 0, 2) would become (-5, 0, -2).
  dxf_.Entity("ELLIPSE", {{6, "ByBlock"}, {10, Point3D{5, 0, 2}}, {11, kXAxis}, {210, down}});
  // Group 3 holds the leading pieces of a long text and group 1 the last, so they are joined in
  // file order. The 300 characters are more than a one-byte length could count.
  dxf_.Entity("MTEXT", {{10, Point3D{5, 0, 2}}, {3, piece}, {3, "b"}, {1, "c"}, {210, down}});

  for (const std::string& form : {dxf_.Ascii(), dxf_.Binary()}) {
    ASSERT_TRUE(Read(form));
    EXPECT_EQ(At<EllipseRecord>(0).center, (Point3D{5, 0, 2}));
    EXPECT_EQ(At(0).linetypeIndex, kLinetypeByBlock);
    EXPECT_EQ(At<MTextRecord>(1).text, piece + "bc");
    EXPECT_EQ(At(0).extrusion, down);
    EXPECT_EQ(At(1).extrusion, down);
  }
}

TEST_F(Dxf13, SplineWeightsFindTheirPointsWhereverTheyStand) {
  const DxfGroup first{10, Point3D{1, 2}};
  const DxfGroup second{10, Point3D{3, 4}};
  // In the arrangements below weights follow their points, do so without the rational flag 4, or
  // come ahead of them. In the last one the single weight stands behind both points and goes to
  // the second, while the first gets the default of 1.
  const DxfGroups arrangements[] = {
      {{70, 4}, first, {41, 1.0}, second, {41, 0.5}},
      {{70, 0}, first, {41, 1.0}, second, {41, 0.5}},
      {{70, 4}, {41, 1.0}, {41, 0.5}, first, second},
      {{70, 4}, first, second, {41, 0.5}},
  };
  // The knot count is 1 although two knots follow, so only the 0 is kept.
  for (const DxfGroups& groups : arrangements) {
    dxf_.Entity("SPLINE", {{72, 1}, {73, 2}, {40, 0.0}, {40, 1.0}}).With(groups);
  }

  ASSERT_TRUE(ReadDxf());
  for (std::size_t i = 0; i < std::size(arrangements); ++i) {
    const auto& spline = At<SplineRecord>(i);
    EXPECT_THAT(spline.knots, ElementsAre(0));
    ASSERT_EQ(spline.controlPoints.size(), 2u) << i;
    EXPECT_EQ(spline.controlPoints[0].weight, 1) << i;
    EXPECT_EQ(spline.controlPoints[1].weight, 0.5) << i;
    EXPECT_EQ(spline.controlPoints[1].location, (Point3D{3, 4})) << i;
  }
}

TEST_F(Dxf13, GroupsOutsideTheirCountsArePassedOver) {
  // Points count only behind group 76 and up to its number: the first 10 comes too early, the last
  // is one too many.
  dxf_.Entity("LEADER",
              {{10, kZAxis}, {76, 2}, {20, 9.0}, {10, kXAxis}, {10, kYAxis}, {10, kZAxis}});
  dxf_.Entity("MLINE", {{41, 9.0}, {74, 1}, {12, kZAxis}, {72, 2}, {73, 1}});
  for (const Point3D& vertex : {kXAxis, kYAxis, kZAxis}) {
    // Each 9.0 marks a value to be dropped: a 42 before its count, a second 41 where 74 allows
    // one, and a 41 of a second element where 73 allows one. The third vertex goes too, since 72
    // is 2.
    dxf_.With({{11, vertex}, {12, vertex}, {42, 9.0}, {74, 1}, {41, 0.5}, {41, 9.0}});
    dxf_.With({{75, 1}, {42, 0.25}, {74, 1}, {41, 9.0}});
  }

  ASSERT_TRUE(ReadDxf());
  EXPECT_THAT(At<LeaderRecord>(0).points, ElementsAre(kXAxis, kYAxis));
  ASSERT_EQ(At<MLineRecord>(1).vertices.size(), 2u);
  const MlineVertex& last = At<MLineRecord>(1).vertices[1];
  EXPECT_EQ(last.direction, kYAxis);
  ASSERT_EQ(last.elements.size(), 1u);
  EXPECT_THAT(last.elements[0].segmentParams, ElementsAre(0.5));
  EXPECT_THAT(last.elements[0].fillParams, ElementsAre(0.25));
}

TEST_F(Dxf13, PayloadsAreKeptOnlyWithoutTheDeferFlag) {
  // The solid's text is stored with its characters replaced: a code c becomes 159 - c, so n (110)
  // gives 1 (49). Spaces stay, and each group ends a line.
  dxf_.Entity("3DSOLID", {{1, "n m"}, {3, "l"}});
  // The FF comes before the length and is passed over. Four bytes follow, but the length of 3 cuts
  // off the last.
  dxf_.Entity("OLEFRAME", {{310, "FF"}, {90, 3}, {310, "0102"}, {310, "0304"}});

  ASSERT_TRUE(ReadDxf(false));
  EXPECT_EQ(At<SolidModelRecord>(0).acisText, "1 2\r\n3\r\n");
  EXPECT_THAT(At<OleFrameRecord>(1).data, ElementsAre(1, 2, 3));
  ASSERT_TRUE(ReadDxf());
  EXPECT_EQ(At<SolidModelRecord>(0).acisText, "");
  EXPECT_THAT(At<OleFrameRecord>(1).data, ElementsAre());
}

TEST_F(Dxf13, AFileCutShortDeliversWhatItHeldBackAndFails) {
  dxf_.BeginBlock("DOOR").Arc({}, 1, 0, 90).EndBlock().Insert("DOOR").Line({}, {}).Circle({}, 1);
  const std::string whole = dxf_.Ascii();

  // The cut falls inside the circle, which is not delivered. The insert held back until then still
  // comes out, behind the line that did not wait.
  EXPECT_FALSE(Read(whole.substr(0, whole.find("CIRCLE") + 10)));
  EXPECT_THAT(events_, ElementsAre("LINE", "styles", "INSERT", "+ARC", "+ENDBLK", "ENDBLK"));
  EXPECT_FALSE(Read(whole.substr(0, whole.find("ENDBLK"))));
  // Release 13 writes its objects behind the entities.
  EXPECT_FALSE(Read(whole.substr(0, whole.rfind("ENDSEC") + 6)));
}

// Behind its entities a file may end only behind its OBJECTS section. A cut or a line out of step
// elsewhere fails the load, which keeps what came before it: the entities, and each style that the
// next object shows to be whole.
TEST_F(Dxf13, AFileDamagedBehindItsEntitiesFailsAndKeepsOnlyWholeStyles) {
  dxf_.Line({}, {}).Entity("MLINE", {{340, "1B"}});
  dxf_.Object("MLINESTYLE", {{5, "1A"}, {2, "PLAIN"}});
  dxf_.Object("MLINESTYLE", {{5, "1B"}, {2, "STANDARD"}, {71, 2}}).With({{49, 0.5}, {49, -0.5}});
  const std::string whole = dxf_.Ascii();
  const std::size_t standard = whole.find("STANDARD");
  const std::size_t secondStyle = whole.rfind("0\r\nMLINESTYLE", standard);
  const std::size_t objects = whole.rfind("0\r\nSECTION", whole.find("OBJECTS"));
  const std::string notACode = "this line is not a group code\r\n";
  // Each case has the file, the expected result and the styles that survive. The first cut is 9
  // characters behind "49", right after the offset 0.5: PLAIN is whole because a second style
  // began, and STANDARD is dropped half read.
  const struct {
    std::string file;
    bool read;
    std::vector<std::string> styles;
  } cases[] = {
      {whole.substr(0, whole.find("49\r\n0.5\r\n", standard) + 9), false, {"PLAIN"}},
      // Nothing shows that the style before the damage is whole.
      {whole.substr(0, secondStyle), false, {}},
      {std::string(whole).insert(secondStyle, notACode), false, {}},
      {std::string(whole).insert(objects, notACode), false, {}},
      {whole.substr(0, objects), false, {}},
      {whole.substr(0, whole.rfind("ENDSEC") + 6), true, {"PLAIN", "STANDARD"}},
  };
  for (const auto& [file, read, styles] : cases) {
    EXPECT_EQ(Read(file), read) << file.substr(file.size() - 40);
    EXPECT_EQ(reader_->GetError(), read ? ReaderError::kNone : ReaderError::kReadFailed);
    // The entities are the same in all cases; the multiline is delivered even if its style was
    // lost.
    EXPECT_THAT(events_, ElementsAre("LINE", "styles", "MLINE", "ENDBLK"));
    std::vector<std::string> names;
    for (int index = 0; index < Tables().mlineStyles.GetCount(); ++index) {
      names.push_back(Tables().mlineStyles.GetAt(index)->name);
    }
    EXPECT_EQ(names, styles);
  }
  // Looks at the last case only, since the reader still holds that file. A case added behind it
  // would have to keep both styles.
  EXPECT_EQ(Tables().mlineStyles.GetAt(1)->elements.size(), 2u);
}

TEST_F(Dxf13, RaysTolerancesAndMultilinesKeepEachFieldInItsPlace) {
  const Point3D slope{0.6, 0.8, 0};
  dxf_.Entity("RAY", {{10, Point3D{1, 2, 3}}, {11, slope}});
  dxf_.Entity("XLINE", {{10, Point3D{4, 5, 6}}, {11, Point3D{0, 0, -1}}});
  dxf_.Entity(
      "TOLERANCE",
      {{1, "{\\Fgdt;j}%%v0.1"}, {10, Point3D{1, 2, 3}}, {11, slope}, {12, Point3D{0, 0, -1}}});
  dxf_.Entity(
      "MLINE",
      {{10, Point3D{1, 2, 0}}, {40, 20.0}, {70, 1}, {71, MLineRecord::kClosed}, {72, 2}, {73, 2}});
  for (const double x : {1.0, 2.0}) {
    dxf_.With({{11, Point3D{x, 2, 0}}, {12, kXAxis}, {13, kYAxis}});
    // The distances x and -x differ by vertex and element, so a mix-up would show. The 9.0 is kept
    // here, because 75 promises one fill value.
    dxf_.With(
        {{74, 2}, {41, x}, {41, 0.5}, {75, 0}, {74, 2}, {41, -x}, {41, 0.25}, {75, 1}, {42, 9.0}});
  }

  ASSERT_TRUE(ReadDxf(false));
  EXPECT_THAT(events_, ElementsAre("styles", "RAY", "XLINE", "TOLERANCE", "MLINE", "ENDBLK"));
  EXPECT_EQ(std::tuple(At<RayRecord>(0).basePoint, At<RayRecord>(0).direction),
            std::tuple(Point3D{1, 2, 3}, slope));
  EXPECT_EQ(std::tuple(At<RayRecord>(1).basePoint, At<RayRecord>(1).direction),
            std::tuple(Point3D{4, 5, 6}, Point3D{0, 0, -1}));
  const auto& frame = At<ToleranceRecord>(2);
  EXPECT_EQ(std::tuple(frame.insertionPoint, frame.xDirection, frame.normal, frame.text),
            std::tuple(Point3D{1, 2, 3}, slope, Point3D{0, 0, -1}, "{\\Fgdt;j}%%v0.1"));
  ExpectSampleMultiline(At<MLineRecord>(3));
}

}  // namespace
}  // namespace korvo::test
