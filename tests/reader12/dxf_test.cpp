/*
 * Writes small R12 drawings with DxfBuilder, as text or in binary form, has CR12Reader read them
 * through the fixture and compares what arrives with what was written. events_ lists the
 * deliveries in order: an entity by its type name, with "+" in front if it came out of a block,
 * and "tables" where the tables were announced. At<T>(i) and LayerOf(i) count delivered records
 * and pass over "tables", so their numbers can lag behind the positions in events_. The later
 * tests damage finished files and check which damage is forgiven and which error the rest gives.
 */
#include <regex>

#include "fonts/shape_font_table.h"
#include "reader12/r12_reader.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/font_files.h"
#include "tests/support/reader_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using R12Dxf = ReaderFixture<CR12Reader>;

TEST_F(R12Dxf, BothFormsGiveTheSameFields) {
  DxfBuilder dxf;
  // A type name in small letters must still be recognised, and a 3DLINE arrives as a plain line.
  // The handle is hexadecimal in either case: "2aF" is 0x2AF, or 687.
  dxf.Entity("3dline", {{10, Point3D{1, 2, 3}}, {11, Point3D{4, 5, 6}}, {5, "2aF"}, {39, 0.5}});
  dxf.With({{210, kYAxis}, {48, 3.0}, {60, 1}}).Color(3).InPaperSpace();
  // Group 73 is the field length in an ATTRIB, which has its vertical justification in 74, but in
  // a TEXT 73 is the vertical justification itself. The reader must know the entity's type before
  // it can place the value.
  dxf.Entity("ATTRIB", {{10, Point3D{1, 2, 7}}, {1, "value"}, {2, "TAG"}, {73, 20}, {74, 2}});
  dxf.Entity("TEXT", {{38, 4.0}, {73, 3}});
  for (const std::string& file : {dxf.Ascii(), dxf.Binary()}) {
    ASSERT_TRUE(Read(file));
    const auto& line = At<LineRecord>(0);
    EXPECT_EQ(line.kind, EntityKind::kLine);
    EXPECT_EQ(line.startPoint, (Point3D{1, 2, 3}));
    EXPECT_EQ(line.endPoint, (Point3D{4, 5, 6}));
    EXPECT_EQ(std::tuple(line.handle, line.thickness, line.extrusion, line.color, line.paperSpace),
              std::tuple(Handle{0x2AF}, 0.5, kYAxis, 3, true));
    EXPECT_EQ(std::tuple(line.linetypeScale, line.invisible), std::tuple(3.0, true));

    const auto& attribute = At<AttributeRecord>(1);
    EXPECT_EQ(attribute.insertionPoint, (Point3D{1, 2, 7}));
    EXPECT_EQ(
        std::tuple(attribute.text, attribute.tag, attribute.fieldLength, attribute.verticalJustify),
        std::tuple("value", "TAG", 20, 2));
    EXPECT_EQ(At<TextRecord>(2).insertionPoint.z, 4.0);
    EXPECT_EQ(At<TextRecord>(2).verticalJustify, 3);
  }
}

TEST_F(R12Dxf, ColoursAndLineTypesByLayerAndByBlock) {
  DxfBuilder dxf;
  // BYLAYER is declared as an ordinary entry with index 1. A reader that searched the table first
  // would give the first POINT that index instead of kLinetypeByLayer.
  dxf.Linetype("DASHED", {0.5, -0.25}).Linetype("BYLAYER");
  dxf.Entity("POINT", {{62, 256}, {6, "ByLayer"}}).Entity("POINT", {{62, 0}, {6, "byblock"}});
  dxf.Entity("POINT", {{6, "dashed"}}).Entity("POINT", {{6, "UNKNOWN"}});
  ASSERT_TRUE(Read(dxf.Ascii()));
  EXPECT_EQ(std::pair(At(0).color, At(0).linetypeIndex),
            std::pair(kColorByLayer, kLinetypeByLayer));
  EXPECT_EQ(std::pair(At(1).color, At(1).linetypeIndex),
            std::pair(kColorByBlock, kLinetypeByBlock));
  EXPECT_EQ(At(2).linetypeIndex, 0);
  // A linetype that the table lacks falls back on the layer's instead of failing the read.
  EXPECT_EQ(At(3).linetypeIndex, kLinetypeByLayer);
}

TEST_F(R12Dxf, WhatIsContinuousStaysSoWhenTheTableHasOnlyDashes) {
  DxfBuilder dxf;
  // DASHED takes index 0, so a linetype merely left at 0 would come out dashed. PLAIN names no
  // linetype and UNDECLARED is not in the table, yet both must lead to a CONTINUOUS entry that the
  // reader adds behind DASHED.
  dxf.Linetype("DASHED", {0.5, -0.25}).Layer("0", 7, "DASHED").TableEntry("LAYER", "PLAIN");
  dxf.Entity("POINT", {{6, "CONTINUOUS"}}).On("PLAIN").Entity("POINT").On("UNDECLARED");
  ASSERT_TRUE(Read(dxf.Ascii()));
  EXPECT_THAT(Tables().linetypes.GetAt(0)->dashes, ElementsAre(0.5, -0.25));
  for (const TableIndex index : {At(0).linetypeIndex, LayerOf(0).linetype, LayerOf(1).linetype}) {
    EXPECT_EQ(Tables().linetypes.GetAt(index)->name, "CONTINUOUS");
  }
}

TEST_F(R12Dxf, AnUndeclaredLayerIsAnnouncedBeforeItsFirstEntity) {
  DxfBuilder dxf;
  dxf.Layer("HIDDEN", -1);
  // "hidden" finds HIDDEN despite its case, so nothing is announced. NEW is added and announced
  // before the LINE, and the ARC on "New" shares that entry. The TEXT names no layer, which means
  // "0", and as this table lacks that one too, the tables are announced again.
  dxf.Entity("POINT").On("hidden").Entity("LINE").On("NEW").Entity("ARC").On("New").Entity("TEXT");
  ASSERT_TRUE(Read(dxf.Ascii()));
  EXPECT_THAT(events_, ElementsAre("POINT", "tables", "LINE", "ARC", "tables", "TEXT"));
  EXPECT_EQ(LayerOf(0).name, "HIDDEN");
  // The addresses are compared because two separate entries with equal contents would be wrong.
  EXPECT_EQ(&LayerOf(1), &LayerOf(2));
  EXPECT_EQ(LayerOf(1).color, 7);
  EXPECT_EQ(LayerOf(3).name, "0");
}

TEST_F(R12Dxf, ATriangleRepeatsItsThirdCorner) {
  const DxfGroups corners = {
      {10, Point3D{1, 1, 2}}, {11, Point3D{2, 1, 2}}, {12, Point3D{2, 3, 2}}};
  DxfBuilder dxf;
  dxf.Entity("SOLID", corners).Entity("3DFACE", corners).With({{70, 5}});
  // A fourth corner that is given stays as it is, even with both x and y at 0.
  dxf.Entity("TRACE", corners).With({{13, Point3D{0, 0, 2}}});
  ASSERT_TRUE(Read(dxf.Ascii()));
  EXPECT_EQ(At<SolidRecord>(0).corners[3], (Point3D{2, 3, 2}));
  EXPECT_EQ(At(0).elevation, 2.0);
  EXPECT_EQ(At<Face3DRecord>(1).corners[3], (Point3D{2, 3, 2}));
  EXPECT_EQ(At<Face3DRecord>(1).invisibleEdges, 5);
  EXPECT_EQ(At<SolidRecord>(2).corners[3], (Point3D{0, 0, 2}));
}

TEST_F(R12Dxf, OnlyAGroupZeroStartsAnEntityOrEndsASection) {
  DxfBuilder dxf;
  // Names of sections, tables and entities stand here as values of other groups. A reader that
  // went by the words alone would end the TABLES section at the layer ENDSEC.
  dxf.Header("$MENU", {{1, "ENTITIES"}}).Layer("ENDSEC").Layer("ENDTAB");
  // R12 has neither of these two types, so they are passed over with their groups. Their layers
  // LINE and ARC are not added either: the count stays at 3, for ENDSEC, ENDTAB and 0.
  dxf.Entity("HATCH", {{8, "LINE"}, {2, "ENDSEC"}}).Entity("ELLIPSE", {{8, "ARC"}});
  dxf.Entity("CIRCLE", {{999, "EOF"}, {40, 2.0}});
  // Without a declared "0" the CIRCLE would have "tables" in front of it.
  ASSERT_TRUE(Read(dxf.Layer("0").Ascii()));
  EXPECT_THAT(events_, ElementsAre("CIRCLE"));
  EXPECT_EQ(Tables().layers.GetCount(), 3);
}

TEST_F(R12Dxf, BlocksArriveWhenAskedForEvenFromWithinEachOther) {
  DxfBuilder dxf;
  // "inner" names a block that is defined further on and in another case, so the name can be
  // resolved only once the later blocks are known.
  dxf.BeginBlock("OUTER", {1, 2, 3}).Insert("inner").Entity("ARC").EndBlock();
  dxf.BeginBlock("INNER").Entity("LINE").EndBlock().BeginBlock("UNUSED").Entity("TEXT").EndBlock();
  dxf.Insert("MISSING").Entity("DIMENSION").Insert("OUTER").Entity("POINT");
  ASSERT_TRUE(Read(dxf.Ascii()));
  // INNER is read while OUTER is still being read, so the reader must find its place again to go
  // on with the ARC. UNUSED is not asked for, and its TEXT does not appear.
  EXPECT_THAT(events_, ElementsAre("INSERT", "DIMENSION", "INSERT", "+INSERT", "+LINE", "+ENDBLK",
                                   "+ARC", "+ENDBLK", "POINT"));
  EXPECT_EQ(At<InsertRecord>(0).blockIndex, kNoIndex);
  EXPECT_EQ(At<DimensionRecord>(1).blockIndex, kNoIndex);
  EXPECT_EQ(lastBlock_->basePoint, (Point3D{1, 2, 3}));
  // The three blocks have the indices 0 to 2, and one past the end gives null.
  EXPECT_EQ(reader_->LoadBlock(3), nullptr);
}

TEST_F(R12Dxf, WithoutTheDeferFlagTheReaderKeepsItsRecords) {
  DxfBuilder dxf;
  dxf.BeginBlock("B").Text({}, 1, "kept").EndBlock().Insert("B");
  ASSERT_TRUE(Open(dxf.Ascii(), false) && reader_->LoadTables() && reader_->Close());
  EXPECT_TRUE(reader_->LoadEntities() && reader_->LoadEntities() && reader_->LoadBlock(0));
  EXPECT_THAT(events_, ElementsAre("INSERT", "+TEXT", "+ENDBLK", "INSERT", "+TEXT", "+ENDBLK"));
  // Records 0 to 2 come from the first pass and 3 to 5 from the second, so this is the repeated
  // TEXT, delivered after Close.
  EXPECT_EQ(At<TextRecord>(4).text, "kept");
}

TEST_F(R12Dxf, HeaderVariables) {
  DxfBuilder dxf("AC1006");
  // The later value in small letters must not replace the first: 2.0 is expected, not 9.0.
  dxf.Header("$LTSCALE", {{40, 2.0}}).Header("$ltscale", {{40, 9.0}});
  dxf.Header("$EXTMAX", {{10, 4.0}, {20, 5.0}}).Header("$ANGBASE", {{50, 30.0}});
  dxf.Header("$USERR2", {{40, 1.5}}).Header("$VIEWSIZE", {{40, 7.0}});
  // A DXF header comes before the tables, so these names can become indices only after the tables
  // are read. WALLS becomes 1, behind layer "0".
  dxf.Header("$CLAYER", {{8, "WALLS"}}).Header("$CELTYPE", {{6, "ByBlock"}});
  ASSERT_TRUE(Read(dxf.Layer("0").Layer("WALLS").Binary()));
  // Some values differ from what was written: viewsize is 0.0 although the file has 7.0, and
  // acadver is AC1009 although the builder was given AC1006. From dimstyle to treedepth the file
  // sets nothing, so those are the reader's defaults.
  const std::pair<std::string, HeaderValue> expected[] = {
      {"LTSCALE", 2.0},
      {"extmax", Point3D{4, 5, 0}},
      {"angbase", 30.0},
      {"userrvar2", 1.5},
      {"viewsize", 0.0},
      {"clayer", std::int16_t{1}},
      {"celtype", kLinetypeByBlock},
      {"dimstyle", kNoIndex},
      {"fillmode", std::int16_t{1}},
      {"attmode", std::int16_t{1}},
      {"treedepth", std::int16_t{3020}},
      {"acadver", "AC1009"},
  };
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(reader_->GetHeaderVariable(name), value) << name;
  }
  // An unknown name gives nullopt, unlike dimstyle above, which is known but refers to no entry
  // and gives kNoIndex.
  EXPECT_EQ(reader_->GetHeaderVariable("celtscale"), std::nullopt);
}

TEST_F(R12Dxf, AFileWithoutTablesGetsTheEntriesItNeeds) {
  ASSERT_TRUE(
      Read("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n0\nENDSEC"));
  // Nothing is announced, so the layer that the TEXT falls back on is in the tables before the
  // entity arrives.
  EXPECT_THAT(events_, ElementsAre("TEXT"));
  EXPECT_EQ(Tables().styles.GetAt(At<TextRecord>(0).styleIndex)->name, "STANDARD");
  EXPECT_EQ(Tables().vports.GetAt(0)->viewHeight, 13.46);
}

TEST_F(R12Dxf, EveryStyleHasAFontPosition) {
  DxfBuilder dxf;
  // The entry with flags 16 loses its name but keeps its place; if it were dropped, LOST would
  // move from index 2 to 1. The font "nowhere" cannot be found and still takes a position, which
  // makes three.
  dxf.Style("GONE").With({{70, 128}}).Style("PLAN|TITLE").With({{70, 16}}).Style("LOST", "nowhere");
  ASSERT_TRUE(Read(dxf.Entity("TEXT", {{7, "LOST"}}).Ascii()));
  EXPECT_EQ(At<TextRecord>(0).styleIndex, 2);
  EXPECT_EQ(Tables().styles.GetAt(1)->name, "");
  EXPECT_EQ(reader_->GetShapeFontTable().GetCount(), 3u);
}

// A SHAPE names its shape, which is sought in every font that a style loads, whatever the style
// is called: a style that loads a shape file usually has no name.
TEST_F(R12Dxf, AShapeIsFoundByItsNameInTheFontsOfTheStyles) {
  folder_.Write("marks.shx", ShapesFile({{130, {1}, "ANODE"}, {131, {2}, "DIODE"}}));
  DxfBuilder dxf;
  // "marks" has to find marks.shx without its extension. The unnamed style is entry 1, hence the
  // font index 1 below.
  dxf.Style("STANDARD").Style("", "marks").With({{70, 1}});
  dxf.Entity("SHAPE", {{2, "DIODE"}}).Entity("SHAPE", {{2, "diode"}});
  ASSERT_TRUE(Read(dxf.Ascii()));
  const auto shapeAt = [this](std::size_t index) {
    const auto& shape = At<ShapeRecord>(index);
    return std::pair<int, int>(shape.fontIndex, shape.shapeNumber);
  };
  EXPECT_EQ(shapeAt(0), std::pair(1, 131));
  EXPECT_EQ(shapeAt(1), std::pair(-1, -1));  // names are matched as they stand
}

TEST_F(R12Dxf, ExtendedDataIsFoundByItsApplication) {
  DxfBuilder dxf;
  dxf.TableEntry("APPID", "OTHER").Layer("0").Layer("WALLS");
  std::string file = dxf.Viewport({5, 4}, 10, 8, {100, 50}, 25, {"WALLS"}).Ascii();
  // Another application's data now stands in front of ACAD's, so the view below comes out right
  // only if the reader searches by application name. The inserted lines end in a bare line feed,
  // which must be accepted among the CR LF pairs.
  file.insert(file.find("1001\r\nACAD"), "1001\nOTHER\n1000\nNOTE\n1011\n1\n1021\n2\n1005\n1A2B\n");
  ASSERT_TRUE(Read(file));

  const auto& viewport = At<ViewportRecord>(0);
  EXPECT_EQ(viewport.view.viewCenter, (Point2D{100, 50}));
  EXPECT_EQ(viewport.view.viewHeight, 25.0);
  EXPECT_EQ(viewport.view.snapSpacing, (Point2D{1, 1}));
  EXPECT_THAT(viewport.frozenLayers, ElementsAre(1));

  // The name matches in any case. The 1001 group is no item, and 1011 and 1021 make one point
  // whose missing z is 0, so five groups give three items.
  const std::vector<EedItem> items = reader_->GetEedItems(viewport, "other");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(std::tuple(items[0].text, items[1].point, items[2].handle),
            std::tuple("NOTE", Point3D{1, 2, 0}, Handle{0x1A2B}));
  EXPECT_EQ(reader_->GetEedItems(viewport, "ACAD").front().text, "MVIEW");
}

TEST_F(R12Dxf, AFileCutShortDeliversOnlyWholeEntitiesAndFails) {
  DxfBuilder dxf;
  // With layer "0" declared nothing is announced, so the positions in events_ can serve as record
  // numbers below.
  dxf.Layer("0").BeginBlock("B").Entity("ARC").EndBlock().Line({1, 1}, {2, 2}).Line({3, 3}, {4, 4});
  for (const std::string& file : {dxf.Ascii(), dxf.Binary()}) {
    const std::size_t complete = file.rfind("ENDSEC") + 6;
    for (std::size_t length = 0; length < complete; ++length) {
      ASSERT_FALSE(Read(file.substr(0, length))) << length;
      ASSERT_NE(reader_->GetError(), ReaderError::kNone);
      for (std::size_t i = 0; i < events_.size(); ++i) {
        // The lines end at y = 2 and y = 4, which is 2 * (i + 1). The y of the end point comes
        // last, so a line delivered too early would show here.
        ASSERT_EQ(At<LineRecord>(i).endPoint.y, 2.0 * (i + 1)) << length;
      }
    }
    // events_ still holds the longest cut, one byte short of ENDSEC, which proves that the loop
    // did see lines delivered.
    EXPECT_THAT(events_, testing::Contains("LINE"));
    // The one byte more ends the word ENDSEC: the CR in the text form, the NUL in the binary one.
    EXPECT_TRUE(Read(file.substr(0, complete + 1))) << "EOF is not needed";
  }
}

// The file goes on, so it has not merely lost its EOF.
TEST_F(R12Dxf, ALineThatIsNoGroupCodeBehindACompleteSectionIsDamage) {
  DxfBuilder dxf;
  dxf.Line({0, 0}, {1, 0}).Line({1, 0}, {1, 1});
  for (const std::string next : {"TABLES", "BLOCKS", "ENTITIES"}) {
    std::string file = dxf.Ascii();
    // The search runs backwards from the section's name, to hit the record that opens this very
    // section and not another.
    file.insert(file.rfind("0\r\nSECTION", file.find(next)), "this line is not a group code\r\n");
    EXPECT_FALSE(Read(file)) << next;
    EXPECT_EQ(reader_->GetError(), ReaderError::kReadFailed);
    EXPECT_THAT(events_, ElementsAre());
  }
}

TEST_F(R12Dxf, AForgottenClosingRecordLosesNothing) {
  DxfBuilder dxf;
  dxf.Layer("RED", 1).BeginBlock("A").Entity("ARC").On("RED").EndBlock();
  dxf.BeginBlock("B").Entity("LINE").EndBlock().Insert("A").Insert("B");
  for (const std::string closer : {"ENDTAB", "ENDBLK", "ENDSEC"}) {
    const std::regex record(" *0\r\n" + closer + "\r\n");
    std::string file = std::regex_replace(dxf.Ascii(), record, "");
    ASSERT_EQ(file.find(closer), file.npos);
    // The last line has no line end but a Ctrl-Z, the old DOS mark for the end of a text, and must
    // still be read as EOF.
    file.replace(file.rfind("EOF"), file.npos, "EOF\x1A");
    ASSERT_TRUE(Read(file)) << closer;
    EXPECT_THAT(events_, ElementsAre("INSERT", "+ARC", "+ENDBLK", "INSERT", "+LINE", "+ENDBLK"));
    EXPECT_EQ(LayerOf(1).color, 1);
  }
}

TEST_F(R12Dxf, StrayRecordsInATableOrBetweenBlocksAreDamage) {
  // The groups themselves are well formed here, so the error is kUnexpectedContent and not
  // kReadFailed. The CR behind BLOCK limits the match to that exact record.
  for (const std::string place : {"0\r\nENDTAB", "0\r\nBLOCK\r"}) {
    std::string file = DxfBuilder().BeginBlock("B").EndBlock().Ascii();
    EXPECT_FALSE(Read(file.insert(file.find(place), "0\nLINE\n")));
    EXPECT_EQ(reader_->GetError(), ReaderError::kUnexpectedContent);
  }
}

}  // namespace
}  // namespace korvo::test
