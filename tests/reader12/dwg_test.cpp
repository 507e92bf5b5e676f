/*
 * Assembles release 12 DWG files byte by byte with R12DwgBuilder, reads them with CR12Reader and
 * checks the records, tables and header variables that result. Read runs a whole load; At then
 * gives the entities by position, and events_ lists their order, with a plus sign before those
 * that come from a block. The bodies must follow the exact order of fields on disk, as the option
 * bits announce them. Several tests damage the finished file to check what is still delivered.
 */
#include <numbers>

#include "reader12/r12_reader.h"
#include "tests/support/r12_dwg_builder.h"
#include "tests/support/reader_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using Dwg = R12DwgBuilder;
using R12Dwg = ReaderFixture<CR12Reader>;

// Angles are written in radians, while the records hold degrees.
constexpr double kRightAngle = std::numbers::pi / 2;
const R12Record kLine = R12Line({1, 2, 3}, {4, 5, 6});
const R12Record kPoint = {.kind = 2, .body = ByteWriter().Point3({7, 8, 9})};

TEST_F(R12Dwg, RefusesOtherVersionsAndStumps) {
  const std::pair<std::string, ReaderError> cases[] = {
      {"AC10", ReaderError::kReadFailed},
      {Dwg().Header(0, ByteWriter().Text("AC1012")).Build(), ReaderError::kWrongVersion},
      {Dwg().Build().substr(0, 149), ReaderError::kNotADrawing},
  };
  for (const auto& [contents, error] : cases) {
    EXPECT_FALSE(Open(contents));
    EXPECT_EQ(reader_->GetError(), error);
    EXPECT_FALSE(reader_->Close());
  }
}

TEST_F(R12Dwg, CommonFieldsComeInTheOrderOfTheirFlags) {
  ByteWriter circle;
  circle.U8(2 | 4).I16(3).U8(70).I16(5);          // extra flags, extended data
  circle.U8(1).I16(32766).Double(9).Double(0.5);  // colour, line type, elevation, thickness
  circle.U8(2).U8(0x2A).U8(0x0F).I16(1);          // handle, paper space
  circle.Point2({1, 2}).Double(3).Point3(kXAxis);
  Dwg dwg;
  // The order on disk is not that of the bits: 64 brings the extra flags first, then come colour,
  // line type, elevation and thickness for 1, 2, 4 and 8, and the handle for 32 follows. In the
  // extra flags, 2 announces extended data and 4 paper space.
  dwg.Entity({.kind = 3, .flags = 1 | 2 | 4 | 8 | 32 | 64, .options = 1, .body = circle});
  // For this kind, bit 4 makes the points flat and adds no elevation field; their Z becomes 0.
  dwg.Entity({.kind = 21, .flags = 4, .body = ByteWriter().Point2({1, 2}).Point2({3, 4})});

  for (const bool deferFlag : {true, false}) {
    ASSERT_TRUE(Read(dwg.Build(), deferFlag));
    const auto& read = At<CircleRecord>(0);
    EXPECT_EQ(
        std::tuple(read.color, read.linetypeIndex, read.thickness, read.handle, read.paperSpace),
        std::tuple(1, kLinetypeByBlock, 0.5, Handle{0x2A0F}, true));
    EXPECT_EQ(std::tuple(read.center, read.radius, read.extrusion),
              std::tuple(Point3D{1, 2, 9}, 3.0, kXAxis));
    // Extended data is left out when reading is deferred, but its bytes must still be passed over
    // or the fields behind it would shift.
    EXPECT_EQ(read.eed == nullptr, deferFlag);
    EXPECT_EQ(At<LineRecord>(1).endPoint, (Point3D{3, 4, 0}));
  }
}

TEST_F(R12Dwg, ADimensionsArcPointMayLackItsZ) {
  for (const double z : {0.0, 3.0}) {
    ByteWriter body;
    body.I16(0).Point3({}).Point2({}).Point2({1, 2});
    // The options are the same in both rounds, so only the body, eight bytes longer with a Z,
    // tells whether one is there.
    if (z != 0.0) body.Double(z);
    body.Double(kRightAngle).I16(4);
    ASSERT_TRUE(Read(Dwg().Entity({.kind = 23, .options = 0x8140, .body = body}).Build()));
    EXPECT_EQ(At<DimensionRecord>(0).arcPoint, (Point3D{1, 2, z}));
    EXPECT_DOUBLE_EQ(At<DimensionRecord>(0).rotation, 90.0);
    EXPECT_EQ(At<DimensionRecord>(0).dimStyleIndex, 4);
  }
}

TEST_F(R12Dwg, ASlantedDimensionKeepsItsPlaneWithOrWithoutItsAngle) {
  for (const double angle : {0.0, 90.0}) {
    ByteWriter body;
    body.I16(0).Point3({}).Point2({});
    // Here too no option bit changes. If the missing angle were read anyway, the extrusion behind
    // it would be taken apart.
    if (angle != 0.0) body.Double(kRightAngle);
    body.Point3(kYAxis);
    ASSERT_TRUE(Read(Dwg().Entity({.kind = 23, .options = 0x4200, .body = body}).Build()));
    EXPECT_DOUBLE_EQ(At<DimensionRecord>(0).obliqueAngle, angle);
    EXPECT_EQ(At(0).extrusion, kYAxis);
  }
}

TEST_F(R12Dwg, AMeshWithAFaceAndAGridOfInserts) {
  ByteWriter grid;
  // The Z scale comes behind the rotation, so the three scale factors 3, 4 and 5 are not adjacent.
  // Columns precede rows, both in the counts 6 and 7 and in the spacings 8 and 9.
  grid.I16(0).Point2({1, 2}).Double(3).Double(4).Double(kRightAngle).Double(5);
  grid.I16(6).I16(7).Double(8).Double(9).Point3(kXAxis);
  Dwg dwg;
  dwg.Entity({.kind = 19, .options = 0x31, .body = ByteWriter().U8(64).I16(3).I16(1)});
  // This vertex carries no point, just flags and three corner numbers. The sign of -2 is kept, and
  // the corner not announced reads as 0.
  dwg.Entity({.kind = 20, .options = 0x40E8, .body = ByteWriter().U8(128).I16(1).I16(-2).I16(3)});
  ASSERT_TRUE(Read(dwg.Entity({.kind = 14, .options = 0x1FF, .body = grid}).Build()));
  EXPECT_EQ(std::tuple(At<PolylineRecord>(0).meshM, At<PolylineRecord>(0).meshN), std::tuple(3, 1));
  EXPECT_THAT(At<VertexRecord>(1).faceVertices, ElementsAre(1, -2, 3, 0));
  const auto& insert = At<InsertRecord>(2);
  EXPECT_EQ(std::tuple(insert.scale, insert.rowCount, insert.columnSpacing, insert.extrusion),
            std::tuple(Point3D{3, 4, 5}, 7, 8.0, kXAxis));
}

TEST_F(R12Dwg, KindsReadTheFieldsTheirOptionsAnnounce) {
  constexpr std::uint8_t kHasColor = 1;
  constexpr std::uint8_t k2DPoints = 4;
  ByteWriter face;
  face.Point2({0, 0}).Point2({1, 0}).Point2({1, 1}).Point2({0, 1}).U8(5);
  ByteWriter note;
  note.U8(200).Point2({1, 2}).Double(0.25).I16(4).Text("NOTE").Double(kRightAngle).U8(1);
  Dwg dwg;
  dwg.Entity({.kind = 19, .options = 1, .body = ByteWriter().U8(PolylineRecord::kClosed)});
  // Bits 1 and 4 announce a start width and a bulge; the unset bit 2 between them leaves no gap in
  // the body.
  dwg.Entity(
      {.kind = 20, .options = 1 | 4, .body = ByteWriter().Point2({}).Double(2).Double(-0.5)});
  dwg.Entity({.kind = 22, .flags = k2DPoints, .options = 1, .body = face});
  ByteWriter shape;
  shape.Point2({3, 4}).Double(1.5).U8(7).Double(kRightAngle).U8(2);
  dwg.Entity({.kind = 4, .options = 1 | 2, .body = shape});
  // The options bring the rotation and the style, which lie behind the text. The colour comes from
  // the flags and opens the body.
  dwg.Entity({.kind = 7, .flags = kHasColor, .options = 1 | 8, .body = note});

  ASSERT_TRUE(Read(dwg.Build()));
  EXPECT_EQ(At<PolylineRecord>(0).polylineFlags, PolylineRecord::kClosed);
  EXPECT_EQ(std::tuple(At<VertexRecord>(1).startWidth, At<VertexRecord>(1).bulge),
            std::tuple(2.0, -0.5));
  EXPECT_EQ(At<Face3DRecord>(2).invisibleEdges, 5);
  EXPECT_EQ(At<Face3DRecord>(2).corners[2], (Point3D{1, 1, 0}));
  const auto& mark = At<ShapeRecord>(3);
  EXPECT_EQ(std::tuple(mark.shapeNumber, mark.fontIndex, mark.size), std::tuple(7, 2, 1.5));
  EXPECT_DOUBLE_EQ(mark.rotation, 90.0);
  const auto& text = At<TextRecord>(4);
  EXPECT_EQ(std::tuple(text.color, text.text, text.styleIndex), std::tuple(200, "NOTE", 1));
  EXPECT_DOUBLE_EQ(text.rotation, 90.0);
}

TEST_F(R12Dwg, LinetypesStylesAndViewportsFromTheirEntries) {
  ByteWriter dashed;
  // Two dashes are counted and stored; their lengths, 0.5 and 0.25, add up to the pattern length
  // of 0.75.
  dashed.FixedText("__ __", 48).U8('A').U8(2).Double(0.75).Double(0.5).Double(-0.25);
  ByteWriter style;
  style.Double(0).Double(0.8).Double(kRightAngle / 6).U8(4).Double(2.5);
  style.FixedText("romans.shx", 64).FixedText("bigfont.shx", 64);
  ByteWriter vport;
  vport.Point2({}).Point2({1, 1}).Point3({}).Point3(kZAxis).Double(kRightAngle).Double(10);
  Dwg dwg;
  dwg.Entry(Dwg::kLtype, "DASHED", dashed).Entry(Dwg::kStyle, "TITLE", style);
  dwg.Entry(Dwg::kVport, "*ACTIVE", vport);
  ASSERT_TRUE(Read(dwg.Build()));

  // The added line type is at index 1, as one entry precedes it; the style and the viewport are at
  // 0.
  const LinetypeRecord& linetype = *Tables().linetypes.GetAt(1);
  EXPECT_EQ(std::tuple(linetype.description, linetype.alignment, linetype.patternLength),
            std::tuple("__ __", 'A', 0.75));
  EXPECT_THAT(linetype.dashes, ElementsAre(0.5, -0.25));
  const StyleRecord& title = *Tables().styles.GetAt(0);
  EXPECT_EQ(std::tuple(title.widthFactor, title.generation, title.lastHeight),
            std::tuple(0.8, 4, 2.5));
  EXPECT_EQ(std::tuple(title.fontFile, title.bigFontFile), std::tuple("romans.shx", "bigfont.shx"));
  // A sixth of a right angle is 15 degrees.
  EXPECT_DOUBLE_EQ(title.obliqueAngle, 15.0);
  const VportRecord& active = *Tables().vports.GetAt(0);
  EXPECT_EQ(std::tuple(active.upperRight, active.viewHeight), std::tuple(Point2D{1, 1}, 10.0));
  EXPECT_DOUBLE_EQ(active.twistAngle, 90.0);
}

TEST_F(R12Dwg, NamedViewsAndCoordinateSystems) {
  ByteWriter view;
  // The centre lies between height and width, so a mix-up would show in the width of 4.
  view.Double(1).Point2({2, 3}).Double(4).Point3(kYAxis).I16(0).Point3({5, 6, 7});
  view.Double(50).Double(kRightAngle).Double(8).Double(9).I16(1);
  Dwg dwg;
  dwg.Entry(Dwg::kView, "SHEET", view);
  dwg.Entry(Dwg::kUcs, "ROOF", ByteWriter().Point3({1, 2, 3}).Point3(kYAxis).Point3(kZAxis));
  ASSERT_TRUE(Read(dwg.Build()));
  const ViewRecord& sheet = *Tables().views.GetAt(0);
  EXPECT_EQ(std::tuple(sheet.center, sheet.width, sheet.target, sheet.backClip, sheet.viewMode),
            std::tuple(Point2D{2, 3}, 4.0, Point3D{5, 6, 7}, 9.0, 1));
  EXPECT_DOUBLE_EQ(sheet.twistAngle, 90.0);
  const UcsRecord& roof = *Tables().ucss.GetAt(0);
  EXPECT_EQ(std::tuple(roof.origin, roof.yAxis), std::tuple(Point3D{1, 2, 3}, kZAxis));
}

TEST_F(R12Dwg, AJumpLeadsBackIntoItsBlock) {
  // The block's own record takes 26 bytes and the jump 8, so the line starts 34 bytes behind the
  // start of the blocks.
  constexpr std::uint32_t kBlockAndJumpSize = 26 + 8;
  Dwg dwg;
  // The block's first record jumps out to the point, and the second outlier jumps back to the
  // line. Both must still count as the block's contents, up to its end.
  dwg.Block("EDITED", {R12Jump(Dwg::kFromJumpBase), kLine}).Entity(R12Insert(0));
  dwg.Outlier(kPoint).Outlier(R12Jump(Dwg::kFromBlocksStart | kBlockAndJumpSize));
  ASSERT_TRUE(Read(dwg.Build()));
  EXPECT_THAT(events_, ElementsAre("INSERT", "+POINT", "+LINE", "+ENDBLK"));
}

TEST_F(R12Dwg, FollowsJumpsAndPassesOverDeletedRecords) {
  // A body of 40,000 bytes and the 10 bytes around it. The jump skips the first outlier by this
  // size and lands on the point.
  constexpr std::uint32_t kFillerSize = 40'010;
  Dwg dwg;
  dwg.Entity({.kind = 200, .body = ByteWriter().Zeros(40'000)});
  dwg.Entity(R12Jump(Dwg::kFromJumpBase | kFillerSize));
  dwg.Outlier({.kind = 200, .body = ByteWriter().Zeros(40'000)}).Outlier(kPoint);
  // The address is taken before the line is added, so it is the place where the line will start.
  // The way back thus leads right behind the first jump.
  dwg.Outlier(R12Jump(dwg.NextEntityAddress())).Entity(kLine);
  ASSERT_TRUE(Read(dwg.Build()));
  EXPECT_THAT(events_, ElementsAre("POINT", "LINE"));
}

TEST_F(R12Dwg, DamageEndsTheReadBehindWhatPrecedesIt) {
  // In turn: a jump back to the start of the entities, a jump to its own address, a jump far past
  // the end, a circle without its radius, and a text that claims 500 characters it does not have.
  // The first two would go round for ever if followed.
  const R12Record damaged[] = {
      R12Jump(Dwg::kEntitiesStart),
      R12Jump(Dwg().Entity(kLine).NextEntityAddress()),
      R12Jump(0x3FFFFFFF),
      {.kind = 3, .body = ByteWriter().Point2({})},
      {.kind = 7, .body = ByteWriter().Point3({}).I16(500)},
  };
  for (const R12Record& record : damaged) {
    EXPECT_FALSE(Read(Dwg().Entity(kLine).Entity(record).Entity(kPoint).Build()));
    // The line before the damage is delivered and the point behind it is not.
    EXPECT_THAT(events_, ElementsAre("LINE"));
    EXPECT_EQ(reader_->GetError(), ReaderError::kReadFailed);
  }
}

TEST_F(R12Dwg, RecordsOfKindsThatHaveNoReaderArePassedOver) {
  // Such a record is passed over by its size alone. The second one has all flags and options set
  // but no body, so reading the announced fields would run into the next record.
  const R12Record unknown[] = {
      {.kind = 0, .body = ByteWriter().Zeros(3)},     {.kind = 5, .flags = 0xFF, .options = 0xFFFF},
      {.kind = 10, .body = ByteWriter().Point3({})},  {.kind = 32},
      {.kind = 127, .body = ByteWriter().Zeros(300)},
  };
  Dwg dwg;
  std::vector<R12Record> contents(std::begin(unknown), std::end(unknown));
  contents.push_back(kPoint);
  dwg.Block("B", contents).Entity(kLine);
  for (const R12Record& record : unknown) {
    dwg.Entity(record);
  }
  dwg.Entity(R12Insert(0)).Entity(kPoint);
  for (const bool deferFlag : {true, false}) {
    ASSERT_TRUE(Read(dwg.Build(), deferFlag));
    EXPECT_THAT(events_, ElementsAre("LINE", "INSERT", "+POINT", "+ENDBLK", "POINT"));
  }
}

TEST_F(R12Dwg, AFileCutShortDeliversTheEntitiesItStillHas) {
  Dwg dwg;
  const std::size_t firstEnd = dwg.Entity(kLine).NextEntityAddress();
  const std::size_t secondEnd = dwg.Entity(kPoint).NextEntityAddress();
  const std::string file = dwg.Build();
  // Each length from 1700 up to one byte short of the whole file must fail. An entity counts once
  // its last byte is there, so at length firstEnd the line is delivered and one byte earlier it is
  // not.
  for (std::size_t length = 1700; length < file.size(); ++length) {
    ASSERT_FALSE(Read(file.substr(0, length))) << length;
    ASSERT_EQ(events_.size(), std::size_t{length >= firstEnd} + (length >= secondEnd)) << length;
  }
}

TEST_F(R12Dwg, ABlankDirectoryLeavesTheFiveTablesOfTheHeaderBlock) {
  Dwg dwg;
  dwg.Layer("WALLS", -3).Entry(Dwg::kAppId, "ACAD").Entity(R12Line({}, {}, 1));
  dwg.Header(1123, ByteWriter().Double(kRightAngle));
  std::string file = dwg.Header(224, ByteWriter().Double(9)).Build();
  for (std::size_t id = 0; id < 10; ++id) {
    // The directory lies within the last 150 bytes, with ten bytes for each table from offset 28.
    // For table 0 this clears offsets 34 to 37, for table 9 offsets 124 to 127.
    file.replace(file.size() - 150 + 28 + id * 10 + 6, 4, 4, '\0');
  }
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(std::tuple(LayerOf(0).name, LayerOf(0).color), std::tuple("WALLS", -3));
  // The application table is known from the directory alone and is lost with it. The active
  // viewport is made up from header variables instead, with the height and twist written above.
  EXPECT_TRUE(Tables().appIds.IsEmpty());
  const VportRecord& fromHeader = *Tables().vports.GetAt(Tables().vports.FindByName("*ACTIVE"));
  EXPECT_EQ(fromHeader.viewHeight, 9.0);
  EXPECT_DOUBLE_EQ(fromHeader.twistAngle, 90.0);
}

TEST_F(R12Dwg, AWholeFileNeedsNoSectionBlock) {
  const std::string file = Dwg().Layer("WALLS", 3).Entity(R12Line({}, {}, 1)).Build();
  // The block is cleared whole, then cleared except for its first four bytes, and last moved away
  // from the end of the file by 100 added bytes.
  const std::string spoilt[] = {
      std::string(file).replace(file.size() - 150, 128, 128, '\0'),
      std::string(file).replace(file.size() - 146, 124, 124, '\0'),
      file + std::string(100, '\x1A'),
  };
  for (const std::string& contents : spoilt) {
    ASSERT_TRUE(Read(contents));
    EXPECT_EQ(LayerOf(0).name, "WALLS");
  }
}

TEST_F(R12Dwg, DeletedEntriesKeepTheirPlaceExceptViewports) {
  Dwg dwg;
  // Bit 128 marks an entry as deleted. It keeps its index, because entities refer to layers by
  // number: one entry is there already, so LAST comes to 3.
  dwg.Entry(Dwg::kLayer, "GONE", {}, 128).Entry(Dwg::kLayer, "PLAN|A", {}, 16).Layer("LAST", 1);
  dwg.Entry(Dwg::kVport, "*ACTIVE", {}, 128).Entry(Dwg::kVport, "*ACTIVE");
  // The entry claims 200 dashes, but no more than 12 are kept.
  dwg.Entry(Dwg::kLtype, "MANY", ByteWriter().Zeros(48).U8('A').U8(200).Double(1).Double(0.75));
  dwg.Block("GONE", {kLine}, 128 | 2).Entity(R12Insert(0));
  ASSERT_TRUE(Read(dwg.Build()));
  EXPECT_EQ(Tables().layers.FindByName("LAST"), 3);
  EXPECT_EQ(Tables().layers.FindByName("PLAN|A"), kNoIndex);
  EXPECT_EQ(Tables().vports.GetCount(), 1);
  EXPECT_THAT(Tables().linetypes.GetAt(1)->dashes,
              testing::AllOf(testing::SizeIs(12), testing::Contains(0.75)));
  EXPECT_THAT(events_, ElementsAre("INSERT"));
  // A deleted block delivers none of its contents, and of its flags 128 | 2 just 128 remains.
  EXPECT_EQ(lastBlock_->blockFlags, 128);
}

TEST_F(R12Dwg, HeaderVariablesThatNeedConverting) {
  Dwg dwg;
  // The menu name is split between two places: 15 characters here and the rest at 508.
  dwg.Header(404, ByteWriter().Text("C:\\MENUS\\ARCHIT")).Header(508, ByteWriter().Text("ECT"));
  // A date is a day number and the milliseconds of that day. Six hours are a quarter of a day,
  // hence 2451545.25.
  dwg.Header(797, ByteWriter().I16(32766).U32(2451545).U32(6 * 3600 * 1000));
  dwg.Header(1017, ByteWriter().I16(11)).Header(1268, ByteWriter().U8(0x2A).U8(0x0F));
  dwg.Header(300, ByteWriter().I16(1).I16(0).I16(2).Double(2.5)).Header(402, ByteWriter().I16(2));
  ASSERT_TRUE(Read(dwg.Build()));
  const DrawingHeaderVars& header = reader_->GetHeader();
  EXPECT_EQ(std::tuple(header.fillmode, header.qtextmode, header.dragmode, header.ltscale),
            std::tuple(1, 0, 2, 2.5));
  EXPECT_EQ(header.attmode, 2);
  EXPECT_EQ(header.menu, "C:\\MENUS\\ARCHITECT");
  EXPECT_EQ(header.celtype, kLinetypeByBlock);
  EXPECT_EQ(header.tdcreate, 2451545.25);
  EXPECT_EQ(header.dwgcodepage, "dos437");
  EXPECT_EQ(header.handseed, Handle{0x2A0F});
  // The test does not set this variable.
  EXPECT_EQ(header.treedepth, 3020);
}

TEST_F(R12Dwg, TheEntitySectionGoesOnAfterBlocksWereReadFromWithinIt) {
  Dwg dwg;
  // Reading the first insert loads *X, which in turn loads *D, and then the reader must return to
  // its place in each. *X starts loading first and is numbered 0, although *D is finished before
  // it.
  dwg.Block("*D", {kLine}).Block("*X", {R12Insert(0), kPoint}).Entity(R12Insert(1)).Entity(kLine);
  for (const bool deferFlag : {true, false}) {
    ASSERT_TRUE(Read(dwg.Build(), deferFlag));
    EXPECT_THAT(events_,
                ElementsAre("INSERT", "+INSERT", "+LINE", "+ENDBLK", "+POINT", "+ENDBLK", "LINE"));
    EXPECT_EQ(lastBlock_->name, "*X0") << "numbered in the order of loading";
    EXPECT_EQ(reader_->LoadBlock(0)->name, "*D1");
  }
}

TEST_F(R12Dwg, BlocksThatShareOneBodyCannotMultiplyIt) {
  Dwg dwg;
  dwg.Block("BIG", std::vector(1000, kLine));
  // The aliases have no body of their own, so expanding each would deliver 100 * 1000 lines from a
  // small file. The load must fail before it comes to 3000 events.
  for (std::int16_t block = 1; block <= 100; ++block) {
    dwg.Entry(Dwg::kBlock, "ALIAS").Entity(R12Insert(block));
  }
  EXPECT_FALSE(Read(dwg.Build()));
  EXPECT_LT(events_.size(), 3000u);
}

}  // namespace
}  // namespace korvo::test
