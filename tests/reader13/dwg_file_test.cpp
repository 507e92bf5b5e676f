// How objects are found and sorted into blocks and spaces.

#include "tests/reader13/r13_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

// Runs the tests below once per layout. Its ReadDwg hides the fixture's own by name, so the layout
// comes from the test's parameter, and what a test expects has to hold for both.
class BothLayouts : public Dwg13Fixture, public testing::WithParamInterface<Dwg13Layout> {
 protected:
  bool ReadDwg() { return Dwg13Fixture::ReadDwg(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, BothLayouts,
                         testing::Values(Dwg13Layout::kBlockByBlock, Dwg13Layout::kKindByKind));

TEST_P(BothLayouts, ModelSpaceComesBeforePaperSpaceAndBlocksWhenAskedFor) {
  dwg_.BeginPaperSpace();
  dwg_.Polyline({{0, 0}});
  dwg_.BeginBlock("UNUSED");
  const auto door = dwg_.BeginBlock("DOOR", {1, 2, 3});
  LineAt(1);
  dwg_.EndBlock();
  // EndBlock leads back to model space, not to the paper space begun above. This insert and the
  // next line therefore come first in the events, although they were added last.
  dwg_.Insert(door);
  LineAt(2);

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("INSERT", "+LINE", "+ENDBLK", "LINE", "POLYLINE", "VERTEX",
                                   "SEQEND", "ENDBLK"));
  EXPECT_EQ(Tables().blocks.GetCount(), 2);
  EXPECT_EQ(lastBlock_->name, "DOOR");
  EXPECT_EQ(lastBlock_->basePoint, (Point3D{1, 2, 3}));
  EXPECT_FALSE(At(3).paperSpace);
  EXPECT_TRUE(At(4).paperSpace && At(5).paperSpace);
}

TEST_P(BothLayouts, ALaterCopyTakesThePlaceOfTheFirst) {
  Dwg13Object& walls = dwg_.Layer("WALLS", 1);
  LineAt(1);
  const Dwg13Object& moved = LineAt(2);
  LineAt(3);
  dwg_.SaveAgain();
  // The copy keeps its handle and gets new fields: the start moves from x = 2 to 20 while the line
  // keeps its place between 1 and 3.
  dwg_.Copy(moved).fields = BitWriter().Point({20, 0}).Point({}).Double(0).Point(kZAxis);
  dwg_.Layer("WALLS", 5).handle = walls.handle;
  LineAt(4);

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(LineStarts(), ElementsAre(1, 20, 3, 4));
  ASSERT_EQ(Tables().layers.GetCount(), 2);
  EXPECT_EQ(Tables().layers.GetAt(1)->color, 5);
}

TEST_P(BothLayouts, ALaterSaveAddsBlocksAndEntitiesWithTheirParts) {
  LineAt(1);
  dwg_.SaveAgain();
  const auto door = dwg_.BeginBlock("DOOR");
  LineAt(2);
  dwg_.EndBlock();
  dwg_.Polyline({{0, 0}, {1, 1}});
  dwg_.Insert(door);

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("LINE", "POLYLINE", "VERTEX", "VERTEX", "SEQEND", "INSERT",
                                   "+LINE", "+ENDBLK", "ENDBLK"));
}

TEST_P(BothLayouts, NeitherSizeNorLongHandlesNorReactorsNorExtendedDataDerailAnObject) {
  Dwg13Object& walls = dwg_.Layer("WALLS", 3);
  Dwg13Object& line = LineAt(1);
  line.layer = walls.handle;
  line.color = 5;
  for (Dwg13Object* object : {&walls, &line}) {
    // 12000 times three bytes is 36000, more than a signed 16-bit size can hold. A size read
    // wrongly would lose the place of what follows.
    object->reactors = 12000;  // three bytes each
    object->application = Dwg13Builder::kAcad;
    // A code, two bytes for the 7, then a code, a length and 251 characters: 1 + 2 + 1 + 1 + 251 =
    // 256 bytes, one more than a single byte can count.
    object->extendedData.Char(70).Raw(7, 2).Char(4).Char(251).Chars(std::string(251, 'x'));
  }
  dwg_.SaveAgain();
  Dwg13Object& late = LineAt(2);
  late.handle = line.next = 0x123456789A;

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(LineStarts(), ElementsAre(1, 2));
  EXPECT_EQ(At(0).color, 5);
  EXPECT_EQ(LayerOf(0).color, 3);
  EXPECT_EQ(reader_->GetEedItems(At(0), "ACAD").at(0).integer, 7);
  EXPECT_EQ(At(1).handle, Handle{0x123456789A});
}

// Reads past the end of an object give zeros, which its record keeps; the handles stay readable.
TEST_P(BothLayouts, FieldsThatRunPastTheEndOfTheirObjectFailNothing) {
  const std::uint64_t slabs = dwg_.Layer("SLABS").handle;
  // Two hundred dashes that are not there.
  dwg_.TableEntry(ObjectType::kLinetype, "CUT", BitWriter().Text("").Double(1).Char('A').Char(200));
  LineAt(1);
  // The count promises 1e9 points and the fields end there. The list stays empty, and the record
  // keeps the degree 3, which stands before the count.
  dwg_.Entity(ObjectType::kSpline,
              BitWriter().Long(2).Long(3).Bits(0b10101010101010, 14).Long(1e9));
  // The length says 5000 and four characters follow, so the text comes out empty. The layer handle
  // is still found and leads to SLABS.
  dwg_.Entity(ObjectType::kRegion, BitWriter().Bits(0b01, 2).Short(1).Long(5000).Chars("lost"))
      .layer = slabs;
  LineAt(2);
  dwg_.SaveAgain();
  // A spline of no known kind and a multiline without lines make no entity.
  dwg_.Entity(ObjectType::kSpline, BitWriter().Long(7));
  dwg_.Entity(ObjectType::kMLine,
              BitWriter().Double(1).Char(0).Point({}).Point(kZAxis).Short(0).Char(0).Short(1));
  LineAt(3);

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("LINE", "SPLINE", "REGION", "LINE", "LINE", "ENDBLK"));
  EXPECT_TRUE(At<SplineRecord>(1).fitPoints.empty());
  EXPECT_EQ(At<SplineRecord>(1).degree, 3);
  EXPECT_EQ(At<SolidModelRecord>(2).acisText, "");
  EXPECT_EQ(LayerOf(2).name, "SLABS");
  EXPECT_NE(Tables().linetypes.FindByName("CUT"), kNoIndex);
}

TEST_P(BothLayouts, AVertexSavedLaterJoinsItsOwnPolylineBehindItsLinkedNeighbour) {
  const Dwg13Object& square = dwg_.Polyline({{0, 0}, {1, 0}});
  dwg_.Polyline({{5, 5}, {6, 6}});
  dwg_.SaveAgain();
  Dwg13Object& added =
      dwg_.Entity(ObjectType::kVertex2D, BitWriter().Char(0).Point({1, 1, 0}).Point({}).Double(0));
  // The owner picks the polyline, the link back picks the place in it. Going by the order of
  // saving, the vertex would land behind the second polyline.
  added.owner = square.handle;
  added.previous = square.handle + 2;  // the second vertex; the first is the next handle
  added.next = 0;

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "POLYLINE",
                                   "VERTEX", "VERTEX", "SEQEND", "ENDBLK"));
  EXPECT_EQ(At<VertexRecord>(3).location, (Point3D{1, 1, 0}));
}

// The second one is a sheet that release 13 has no place for.
TEST_P(BothLayouts, ASecondPaperSpaceIsNoBlockAndShowsNowhere) {
  dwg_.BeginPaperSpace();
  LineAt(1);
  dwg_.BeginBlock("*PAPER_SPACE0");
  LineAt(2);
  dwg_.EndBlock();
  dwg_.BeginBlock("*U1");
  dwg_.EndBlock();

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("LINE", "ENDBLK"));
  EXPECT_TRUE(At(0).paperSpace);
  ASSERT_EQ(Tables().blocks.GetCount(), 1);
  EXPECT_EQ(Tables().blocks.GetAt(0)->name, "*U1");
}

TEST_P(BothLayouts, ModelSpaceNeedsNoHeaderOfItsOwn) {
  // Without this header nothing names the first and last entity of model space, yet its entities
  // still have to be told from the one in DOOR.
  dwg_.modelSpaceHeader = false;
  const auto door = dwg_.BeginBlock("DOOR");
  LineAt(1);
  dwg_.EndBlock();
  LineAt(2);
  dwg_.Insert(door);
  LineAt(3);

  EXPECT_TRUE(ReadDwg());
  EXPECT_THAT(events_, ElementsAre("LINE", "INSERT", "+LINE", "+ENDBLK", "LINE", "ENDBLK"));
}

TEST_P(BothLayouts, AFileCutShortDeliversTheObjectsThatAreLeft) {
  LineAt(1);
  LineAt(2);
  dwg_.SaveAgain();
  dwg_.Entity(ObjectType::kRegion, BitWriter().Bit(true).Chars(std::string(2000, 'x')));
  const std::string whole = BytesOf(dwg_, GetParam());

  // The load reports failure and still delivers both lines, so a false result does not mean that
  // there are no entities.
  EXPECT_FALSE(Read(whole.substr(0, whole.size() - 1000)));
  EXPECT_THAT(LineStarts(), ElementsAre(1, 2));
}

TEST_P(BothLayouts, NoFileCutShortPassesForWholeAndNoChangedByteDoesHarm) {
  const auto door = dwg_.BeginBlock("DOOR");
  LineAt(1);
  dwg_.EndBlock();
  dwg_.Insert(door);
  dwg_.Polyline({{0, 0}, {1, 1}});
  const std::string whole = BytesOf(dwg_, GetParam());
  ASSERT_TRUE(Read(whole));
  const std::vector<std::string> allEvents = events_;

  for (std::size_t i = 0; i < whole.size(); i += 3) {
    // A cut may pass only where it costs no event. The first round, with i = 0, reads an empty
    // file.
    if (Read(whole.substr(0, i))) {
      EXPECT_EQ(events_, allEvents) << "cut at " << i;
    }
    std::string changed = whole;
    // Inverts the eight bits of one byte, so 0x00 turns into 0xFF. The result of the read is left
    // open, since damage may go unnoticed, but the read has to come back.
    changed[i] = static_cast<char>(~changed[i]);
    Read(changed);
  }
}

TEST_P(BothLayouts, TheFirstClassIsAnOleFrameOnlyIfTheFileSaysNoOther) {
  dwg_.Entity(ObjectType::kOleFrame, BitWriter().Short(2).Long(3).Chars("abc"));
  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(At<OleFrameRecord>(0).data, ElementsAre('a', 'b', 'c'));

  dwg_.classes = {"WIPEOUT", "OLE2FRAME"};
  // Class numbers start at 500 in the order of the list, so 501 is OLE2FRAME, and the entity added
  // earlier now belongs to WIPEOUT. It drops out, which leaves two events: this frame and the
  // ENDBLK.
  dwg_.Entity(static_cast<ObjectType>(501), BitWriter().Short(2).Long(1).Chars("z"));
  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(events_.size(), 2u);
  EXPECT_THAT(At<OleFrameRecord>(0).data, ElementsAre('z'));
}

using ObjectScan = Dwg13Fixture;

TEST_F(ObjectScan, WhatTheLinksOfALaterCopyPassByHasBeenErased) {
  const Dwg13Object& first = LineAt(1);
  dwg_.Polyline({{0, 0}, {1, 1}});
  LineAt(2);
  const Dwg13Object& survivor = LineAt(3);
  dwg_.Polyline({{0, 0}});
  const Dwg13Object& last = LineAt(4);
  dwg_.SaveAgain();
  Dwg13Object& copy = dwg_.Copy(survivor);
  copy.previous = first.handle;
  copy.next = last.handle;

  ASSERT_TRUE(ReadDwg(Dwg13Layout::kBlockByBlock));
  EXPECT_THAT(events_, ElementsAre("LINE", "LINE", "LINE", "ENDBLK"));
  EXPECT_THAT(LineStarts(), ElementsAre(1, 3, 4));
}

TEST_F(ObjectScan, ALaterHeaderOfASpaceTrimsItsEnds) {
  LineAt(1);
  const auto kept = LineAt(2).handle;
  dwg_.Polyline({{0, 0}});
  dwg_.SaveAgain();
  dwg_.TableEntry(ObjectType::kBlockHeader, "*MODEL_SPACE",
                  BitWriter().Bits(0, 4).Point({}).Text(""))
      .references = {0, 0, kept, kept, 0};

  ASSERT_TRUE(ReadDwg(Dwg13Layout::kBlockByBlock));
  EXPECT_THAT(events_, ElementsAre("LINE", "ENDBLK"));
  EXPECT_THAT(LineStarts(), ElementsAre(2));
}

TEST_F(ObjectScan, ABlockThatIsSavedAgainLosesItsOldContents) {
  const auto door = dwg_.BeginBlock("DOOR");
  LineAt(1);
  dwg_.EndBlock();
  dwg_.Insert(door);
  dwg_.SaveAgain();
  Dwg13Object& header =
      dwg_.TableEntry(ObjectType::kBlockHeader, "DOOR", BitWriter().Bits(0, 4).Point({}).Text(""));
  header.handle = door;
  header.references = {0, door + 1, 0, 0, door + 2};
  // Takes the entity by value out of a temporary builder, which is gone after that statement.
  // Handle and owner are then set by hand, and Copy adds the entity to the later save.
  const auto append = [&](ObjectType type, std::uint64_t handle, const BitWriter& fields) {
    Dwg13Object entity = Dwg13Builder().Entity(type, fields);
    entity.handle = handle;
    entity.owner = door;
    dwg_.Copy(entity);
  };
  // This line is saved ahead of its BLOCK and still belongs to the door, which it names as its
  // owner.
  append(ObjectType::kLine, 0x80, Dwg13Builder().Line({2, 0}, {}).fields);
  append(ObjectType::kBlock, door + 1, BitWriter().Text("DOOR"));
  append(ObjectType::kLine, 0x81, Dwg13Builder().Line({3, 0}, {}).fields);
  append(ObjectType::kEndBlock, door + 2, {});

  ASSERT_TRUE(ReadDwg(Dwg13Layout::kBlockByBlock));
  EXPECT_THAT(events_, ElementsAre("INSERT", "+LINE", "+LINE", "+ENDBLK", "ENDBLK"));
  EXPECT_THAT(LineStarts(), ElementsAre(2, 3));
}

TEST_F(ObjectScan, ALaterViewportControlStartsANewArrangement) {
  dwg_.Vport("*ACTIVE", 1, 1);
  dwg_.Vport("SAVED", 2, 2);
  dwg_.SaveAgain();
  // The new control drops the old *ACTIVE entry but keeps SAVED. Without it both *ACTIVE entries
  // could stand side by side, as tiled viewports do, and the count would be 3.
  dwg_.TableEntry(ObjectType::kVportControl, "");
  dwg_.Vport("*ACTIVE", 3, 3);

  ASSERT_TRUE(ReadDwg(Dwg13Layout::kBlockByBlock));
  ASSERT_EQ(Tables().vports.GetCount(), 2);
  EXPECT_EQ(Tables().vports.GetAt(Tables().vports.FindByName("*ACTIVE"))->viewHeight, 3);
}

using ObjectMap = Dwg13Fixture;

TEST_F(ObjectMap, EntitiesFollowTheirLinksAndNoneIsLostInALoop) {
  Dwg13Object* lines[] = {&LineAt(1), &LineAt(2), &LineAt(3), &LineAt(4), &LineAt(5)};
  lines[0]->next = lines[2]->handle;
  lines[2]->next = lines[1]->handle;
  lines[1]->next = 0;
  lines[4]->next = lines[3]->handle;

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(LineStarts(), ElementsAre(1, 3, 2, 4, 5));
}

}  // namespace
}  // namespace korvo::test
