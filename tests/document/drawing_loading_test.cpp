/*
 * Composes drawings with a builder, opens them through the fixture and checks what the loaded
 * document holds and which strokes it paints. A test fills `dxf` first and then calls Open(),
 * which returns the strokes; from then on State() gives the tables and Drawing() the entities,
 * both addressed by zero-based index in order of declaration. One test runs the two reading stages
 * itself to change a table between them. The last tests need no file: they pass records made by
 * hand straight to the attribute and dimension functions.
 */
#include <cmath>

#include "document/attribute_text.h"
#include "document/dimension_overrides.h"
#include "drawing/queries.h"
#include "drawing/views/zoom.h"
#include "tests/document/document_fixture.h"
#include "tests/support/r12_dwg_builder.h"

namespace korvo::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

using Loading = DocumentFixture;

// A line type scale of 0 is not taken over but loads as 1.0. Names become table indices, so WALLS,
// declared with DASHED, reports line type 1. A style with an empty font name reports a placeholder
// instead.
TEST_F(Loading, TakesTheHeaderAndTheTables) {
  Framed().Header("$LTSCALE", {{40, 0.0}}).Header("$PDMODE", {{70, 34}});
  dxf.Linetype("CONTINUOUS").Linetype("DASHED", {1, -1}).Layer("WALLS", -2, "DASHED");
  dxf.Style("STANDARD", "romans").With({{70, 4}}).Style("NOFONT", "");
  dxf.TableEntry("VIEW", "sheet", {{70, 1}, {40, 3.0}, {41, 4.0}});
  Open();
  EXPECT_EQ(State().ltscale, 1.0);
  EXPECT_EQ(State().pdMode, 34);
  EXPECT_THAT(GetLayerInfo(State(), 0).value, FieldsAre("WALLS", -2, 1, false));
  EXPECT_EQ(GetLineTypeInfo(State(), 1).value, "DASHED");
  EXPECT_THAT(GetStyleInfo(State(), 0).value, FieldsAre("STANDARD", "romans"));
  EXPECT_EQ(GetStyleInfo(State(), 1).value.fontFile, "***Deleted***");
  EXPECT_TRUE(State().textStyles.GetAt(0).vertical);
  EXPECT_THAT(State().namedViews, ElementsAre(FieldsAre("sheet", ::testing::_, 4.0, true)));
}

TEST_F(Loading, UndeclaredLayersJoinTheTableWithoutUndoingChangesToIt) {
  Framed().Line({1, 1}, {2, 2}).On("LATE").Line({3, 3}, {4, 4}).On("0");
  CDrawing drawing;
  // The two reading stages run separately here so that a layer can be changed between them, as
  // Open() leaves no room for that.
  ASSERT_EQ(drawing.ReadHeaderAndTables(folder.Write("plan.dxf", dxf.Ascii()), kOutput), kSuccess);
  EXPECT_EQ(GetLayerInfo(drawing.State(), 0).value.name, "0");
  // Layer 0 turns red before any entity is read. The second line must come out red, which shows
  // that adding LATE at index 1 does not reset the entries already there.
  SetLayerInfo(drawing.State(), 0, 1, 0, 0);

  EXPECT_EQ(drawing.ReadEntities(dc), kSuccess);
  EXPECT_EQ(GetLayerInfo(drawing.State(), 1).value.name, "LATE");
  EXPECT_THAT(dc.Lines(), ElementsAre(Field(&Stroke::color, kBlack), Field(&Stroke::color, kRed)));
}

TEST_F(Loading, ExternalReferenceBringsItsLayersAndBlocks) {
  R12DwgBuilder part;
  part.Layer("BOLTS", 3).Block("BOLT", {R12Line({2, 2}, {3, 2}, 1)}).Entity(R12Insert(0));
  folder.Write("part.dwg", part.Build());
  // Flag 4 marks the block as an external reference and group 1 names its file, here without the
  // extension of part.dwg. The bolt runs from (2,2) to (3,2), so the insertion at (10,10) puts it
  // at (12,12) to (13,12).
  Framed().BeginBlock("PART").With({{70, 4}, {1, "part"}}).EndBlock().Insert("PART", {10, 10});
  const std::vector<Stroke> lines = Open();
  ASSERT_THAT(lines, ElementsAre(Joins(Pixel(12, 12), Pixel(13, 12))));
  EXPECT_EQ(lines.front().color, kGreen);
}

TEST_F(Loading, BlocksAreReadOnceAndOnlyWhenUsed) {
  Framed().BeginBlock("UNUSED").Line({0, 0}, {1, 1}).EndBlock();
  // The base point (1,1) is subtracted on insertion: the line from (1,1) to (2,1) lands at (20,20)
  // to (21,20) when inserted at (20,20).
  dxf.BeginBlock("INNER", {1, 1}).Line({1, 1}, {2, 1}).EndBlock();
  dxf.BeginBlock("OUTER").Insert("INNER").Line({0, 1}, {1, 1}).EndBlock();
  dxf.Insert("OUTER", {10, 10}).Insert("INNER", {20, 20}).Insert("MISSING");
  EXPECT_THAT(Open(),
              ElementsAre(Joins(Pixel(10, 10), Pixel(11, 10)), Joins(Pixel(10, 11), Pixel(11, 11)),
                          Joins(Pixel(20, 20), Pixel(21, 20))));
  EXPECT_FALSE(State().blocks.GetAt(0).contentsLoaded);
  // INNER is used twice, by OUTER and by the drawing, yet holds its line once. The insert of
  // MISSING draws nothing but stays among the three entities of the drawing.
  EXPECT_THAT(State().blocks.GetAt(1).Entities(), SizeIs(1));
  EXPECT_THAT(Drawing().Entities(), SizeIs(3));
}

// A and B insert each other, and B also itself. Each of their lines is still drawn once, which
// with the last line makes three strokes.
TEST_F(Loading, BlocksThatInsertEachOtherOrNestWithoutEndComeToOne) {
  Framed().BeginBlock("A").Line({1, 1}, {2, 1}).Insert("B").EndBlock();
  dxf.BeginBlock("B").Insert("A").Insert("B").Line({1, 2}, {2, 2}).EndBlock();
  // The deepest level inserts N20000, which no block defines, so this chain adds no stroke however
  // far it is followed.
  for (int level = 0; level < 20000; ++level) {
    dxf.BeginBlock("N" + std::to_string(level)).Insert("N" + std::to_string(level + 1)).EndBlock();
  }
  dxf.Insert("A").Insert("N0").Line({1, 3}, {2, 3});
  EXPECT_THAT(Open(), SizeIs(3));
}

TEST_F(Loading, RunOfVerticesEndsEvenWithoutItsSeqend) {
  // Group 66 announces vertices, but no SEQEND closes them. The three calls let the run end at the
  // end of a block, at an INSERT and at the end of the entities.
  const auto addOpenPolyline = [&](double y) {
    dxf.Entity("POLYLINE", {{66, 1}});
    dxf.Entity("VERTEX", {{10, Point3D{1, y}}}).Entity("VERTEX", {{10, Point3D{5, y}}});
  };
  Framed().BeginBlock("OPEN");
  addOpenPolyline(1);
  dxf.EndBlock();
  addOpenPolyline(2);
  dxf.Insert("OPEN");
  addOpenPolyline(3);
  // Strokes come in the order of the entities, so the block's polyline at y = 1 appears second,
  // where its insert stands.
  EXPECT_THAT(Open(), ElementsAre(Joins(Pixel(1, 2), Pixel(5, 2)), Joins(Pixel(1, 1), Pixel(5, 1)),
                                  Joins(Pixel(1, 3), Pixel(5, 3))));
}

TEST_F(Loading, ExtentsLeaveOutWhatIsNotDrawn) {
  // A negative color means that the layer is off. The line to (99,99) is loaded all the same, but
  // does not widen the extents.
  Framed().Layer("OFF", -1).Line({2, 3}, {4, 5}).Line({0, 0}, {99, 99}).On("OFF");
  Open();
  EXPECT_EQ(State().extents, (Box3D{{2, 3}, {4, 5}}));
  EXPECT_THAT(Drawing().Entities(), SizeIs(2));
}

// Zooming to the extents takes in what the layers show now: what was off or frozen when the drawing
// was opened, once it is shown, and no longer what has been turned off since or moved to a layer
// that is off.
TEST_F(Loading, ExtentsToZoomToAreThoseOfWhatIsShownNow) {
  Framed().Layer("OFF", -1).Layer("FROZEN").With({{70, LayerRecord::kFrozen}});
  dxf.BeginBlock("MARK").Line({0, 0}, {1, 1}).EndBlock();
  dxf.Line({2, 3}, {4, 5}).Line({0, 0}, {99, 99}).On("OFF");
  dxf.Insert("MARK", {-50, -20}).On("FROZEN");
  Open();
  const TableIndex off = 0;
  const TableIndex frozen = 1;
  ASSERT_EQ(GetLayerInfo(State(), off).value.name, "OFF");
  ASSERT_EQ(GetLayerInfo(State(), frozen).value.name, "FROZEN");
  const CViewport& tile = State().tiles.GetAt(0);
  // Zooms, then maps the corners of the expected box to the screen. With one scale for both
  // directions only one side can fill the frame: a box of 54 by 25 reaches x = 400, a square one y
  // = 300.
  const auto shows = [&](const Box2D& expected) {
    EXPECT_EQ(ZoomExtents(State(), 0), kSuccess);
    const Point3D lowerLeft = tile.WorldToScreen({expected.min.x, expected.min.y});
    const Point3D upperRight = tile.WorldToScreen({expected.max.x, expected.max.y});
    // On the first pixels within the frame, the width or the height filling it.
    EXPECT_NEAR(lowerLeft.x, 2, 1e-6);
    EXPECT_NEAR(lowerLeft.y, 2, 1e-6);
    EXPECT_TRUE(std::abs(upperRight.x - 400) < 1e-6 || std::abs(upperRight.y - 300) < 1e-6)
        << upperRight.x << ", " << upperRight.y;
  };
  shows({{2, 3}, {4, 5}});
  // A positive color turns the layer on, and the 0 as last argument leaves it without flags, which
  // is also what thaws FROZEN below.
  SetLayerInfo(State(), off, 7, 0, 0);
  shows({{0, 0}, {99, 99}});
  SetLayerInfo(State(), frozen, 7, 0, 0);
  // MARK covers (-50,-20) to (-49,-19), so it moves only the lower left corner; the upper right
  // one still comes from the line to (99,99).
  shows({{-50, -20}, {99, 99}});
  SetLayerInfo(State(), off, -7, 0, 0);
  shows({{-50, -20}, {4, 5}});

  // An entity moved to another layer takes its box along.
  const auto moveTo = [&](int entity, TableIndex layer) {
    EntityAttributes attributes = Drawing().GetEntityAttributes(entity).value;
    attributes.layer = layer;
    EXPECT_EQ(Drawing().SetEntityAttributes(entity, attributes), kSuccess);
  };
  // Entity 1 is the line to (99,99). The layer at index `frozen` has been thawed by now, so moving
  // the line there shows it again.
  moveTo(1, frozen);
  shows({{-50, -20}, {99, 99}});
  moveTo(1, off);
  shows({{-50, -20}, {4, 5}});
}

TEST_F(Loading, AttributeOnLayerZeroJoinsTheLayerOfItsInsert) {
  const auto addAttribute = [&](const std::string& layer, int flags) {
    dxf.Entity("ATTRIB", {{8, layer}, {40, 1.0}, {1, "value"}, {2, "TAG"}, {70, flags}});
  };
  // NOTES is declared first so that layer "0" has index 1. Taking index 0 for layer "0" would move
  // the wrong attribute.
  Framed().Layer("NOTES").Layer("0").Layer("DOORS").BeginBlock("DOOR").EndBlock();
  dxf.Insert("DOOR").On("DOORS").With({{66, 1}});
  addAttribute("0", 0);
  addAttribute("0", AttributeRecord::kInvisible);
  addAttribute("NOTES", 0);
  dxf.Entity("SEQEND");
  Open();
  // The insert and two attributes remain, as the invisible one is dropped. Hence entity 1 is the
  // attribute that went from "0" to DOORS, and entity 2 the one that kept NOTES.
  ASSERT_THAT(Drawing().Entities(), SizeIs(3));
  EXPECT_EQ(Drawing().GetEntityAttributes(1).value.layer, 2);
  EXPECT_EQ(Drawing().GetEntityAttributes(2).value.layer, 0);
}

// An ATTRIB on a layer of its own still belongs to its insert: it is hidden with it, and what it
// leaves BYBLOCK it takes from it, as the block's own entities do.
TEST_F(Loading, AttributeShowsOnlyWithItsInsertAndTakesItsColor) {
  Framed().Layer("NOTES").Layer("0").Layer("DOORS").BeginBlock("DOOR").EndBlock();
  dxf.Insert("DOOR", {10, 10}).On("DOORS").With({{62, 1}, {66, 1}});
  dxf.Entity(
      "ATTRIB",
      {{8, "NOTES"}, {62, 0}, {10, Point3D{10, 10}}, {40, 1.0}, {1, "value"}, {2, "TAG"}, {70, 0}});
  dxf.Entity("SEQEND");
  const std::vector<Stroke> lines = Open();
  ASSERT_THAT(lines, Not(IsEmpty()));
  EXPECT_THAT(lines, Each(Field(&Stroke::color, kRed)));

  const TableIndex doors = 2;
  ASSERT_EQ(GetLayerInfo(State(), doors).value.name, "DOORS");
  // Only the layer of the insert is frozen. NOTES, the attribute's own layer, still shows, so an
  // empty paint proves that the insert decides.
  SetLayerInfo(State(), doors, 7, 0, LayerRecord::kFrozen);
  EXPECT_THAT(Paint(), IsEmpty());
}

TEST_F(Loading, AttributesOfAnInsertWithinABlockShowAsThoseOfOneInTheDrawing) {
  Framed().BeginBlock("INNER").Entity("ATTDEF", {{40, 1.0}, {2, "TAG"}, {70, 0}}).EndBlock();
  dxf.BeginBlock("OUTER").Insert("INNER").With({{66, 1}});
  dxf.Entity("ATTRIB", {{40, 1.0}, {1, "shown"}, {2, "TAG"}, {70, 0}});
  dxf.Entity("ATTRIB", {{40, 1.0}, {1, "hidden"}, {2, "TAG"}, {70, AttributeRecord::kInvisible}});
  dxf.Entity("SEQEND").EndBlock().Insert("OUTER");
  Open();
  // The attribute definition is not kept among the contents of INNER. OUTER keeps its insert and
  // the visible attribute, not the hidden one.
  EXPECT_THAT(State().blocks.GetAt(0).Entities(), SizeIs(0));
  const CEntityList& outer = State().blocks.GetAt(1).Entities();
  ASSERT_THAT(outer, SizeIs(2));
  EXPECT_EQ(outer[1]->Record().kind, EntityKind::kAttrib);
  EXPECT_EQ(static_cast<const TextRecord&>(outer[1]->Record()).text, "shown");
}

TEST(Attributes, ShowByModeAndFlags) {
  constexpr EntityKind kAttdef = EntityKind::kAttdef;
  constexpr EntityKind kAttrib = EntityKind::kAttrib;
  // Position n of `shown` stands for flags n, 'x' for shown. "x-xx" thus means that only an
  // attribute with flags 1 is hidden.
  const struct {
    EntityKind kind;
    bool inBlock;
    std::uint8_t attMode;
    std::string shown;  // for the flags 0 to 3
  } kCases[] = {
      {kAttdef, false, 0, "----"}, {kAttdef, false, 1, "x-x-"}, {kAttdef, false, 2, "xxxx"},
      {kAttdef, false, 3, "x-x-"}, {kAttdef, true, 0, "--x-"},  {kAttdef, true, 2, "--x-"},
      {kAttrib, false, 0, "----"}, {kAttrib, false, 1, "x-x-"}, {kAttrib, false, 3, "x-xx"},
      {kAttrib, true, 1, "--x-"},  {kAttrib, true, 2, "xxxx"},
  };
  for (const auto& sample : kCases) {
    std::string shown;
    AttributeRecord attribute(sample.kind);
    // The loop counts in the attribute's own field, so each pass tests the next combination of the
    // two lowest flags.
    for (attribute.attributeFlags = 0; attribute.attributeFlags < 4; ++attribute.attributeFlags) {
      shown += IsAttributeShown(attribute, sample.attMode, sample.inBlock) ? 'x' : '-';
    }
    EXPECT_EQ(shown, sample.shown) << "case " << &sample - kCases;
  }
}

TEST(Attributes, DefinitionShowsItsTagUnlessItIsInABlock) {
  AttributeRecord definition(EntityKind::kAttdef);
  definition.tag = "TAG";
  definition.text = "default";
  // Comes out as 10: the full turn and the fraction are both gone. The oblique angle below keeps
  // its sign and is not brought into 0 to 360.
  definition.rotation = 370.5;
  definition.obliqueAngle = -30;
  EXPECT_EQ(MakeAttributeText(definition, true)->text, "default");
  const auto text = MakeAttributeText(definition, false);
  EXPECT_EQ(text->text, "TAG");
  EXPECT_EQ(text->rotation, 10);
  EXPECT_EQ(text->obliqueAngle, -30);
}

// After DSTYLE the items alternate between a group and its value. Here 178 has the value 176,
// which is itself a group seen earlier; a search for 176 that ignored the pairing could take 340
// for its value. Group 77 fills none of the fields, and the first field stays empty because no
// pair sets it.
TEST(DimensionOverrides, AreToldFromValuesThatLookLikeTheirGroups) {
  const auto number = [](int value) { return EedItem{.code = EedCode::kShort, .integer = value}; };
  const auto real = [](double value) { return EedItem{.code = EedCode::kReal, .real = value}; };
  const EedItem items[] = {
      {.code = EedCode::kString, .text = "DSTYLE"},
      number(140),
      real(2.5),
      number(176),
      number(41),
      number(77),
      number(1),
      number(178),
      number(176),
      number(340),
      {.code = EedCode::kHandle, .handle = Handle{0x1F}},
      number(147),
      real(0.5),
  };
  EXPECT_THAT(ReadDimensionOverrides(items),
              FieldsAre(std::nullopt, 2.5, 0.5, 41, 176, Handle{0x1F}));
}

}  // namespace
}  // namespace korvo::test
