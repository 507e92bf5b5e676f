/*
 * Checks what the reader makes of the tables and header variables of a release 13 DWG. A test
 * fills dwg_, reads it, and then looks at the header, the records in Tables() or the entities.
 * Handles that link objects in the file become table indexes in the records, with special values
 * for BYLAYER and BYBLOCK, and angles go from radians to degrees. The read is asserted first,
 * because the lookups behind it use GetAt without a check for a missing record.
 */
#include "fonts/shape_font_table.h"
#include "tests/reader13/r13_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using Dwg13Tables = Dwg13Fixture;

TEST_F(Dwg13Tables, TheHeaderIsFoundInBothLayoutsWhateverItsTreeDepth) {
  dwg_.extents = {{-1, -2, 0}, {30, 40, 1}};
  dwg_.linetypeScale = 25.4;
  for (const Dwg13Layout layout : {Dwg13Layout::kBlockByBlock, Dwg13Layout::kKindByKind}) {
    // A 12 fits in one byte and 3020 needs two, so the packed number differs in length and the
    // variables behind it start at other bits.
    dwg_.treeDepth = layout == Dwg13Layout::kKindByKind ? 3020 : 12;
    ASSERT_TRUE(ReadDwg(layout));
    const DrawingHeaderVars& header = reader_->GetHeader();
    EXPECT_EQ(reader_->GetVersion(), "AC1012");
    EXPECT_EQ(header.treedepth, dwg_.treeDepth);
    EXPECT_EQ(header.tilemode, 1);
    EXPECT_EQ(header.ltscale, 25.4);
    EXPECT_EQ((Box3D{header.extmin, header.extmax}), dwg_.extents);
    EXPECT_EQ(header.dimasz, 0.18);
    EXPECT_EQ(Tables().linetypes.GetAt(header.celtype)->name, "BYLAYER");
    EXPECT_EQ(header.ucsname, kNoIndex);
  }
}

TEST_F(Dwg13Tables, LayersAndLineTypes) {
  const auto dashed = dwg_.Linetype("DASHED", {0.5, -0.25, 0}).handle;
  // A name with a bar, as entries from an external reference have, gets no record. The count stays
  // at two, and WALLS takes index 1 without a gap.
  dwg_.Layer("SITE|FENCE");
  dwg_.Layer("WALLS", 5, dashed, 0b1101).handle = 0xF;
  for (const auto linetype : {dashed, Dwg13Builder::kByBlock, Dwg13Builder::kByLayer}) {
    LineAt(0).linetype = linetype;
  }
  // No object has this handle, so the entity falls back to layer 0.
  LineAt(0).layer = 0x999;

  ASSERT_TRUE(ReadDwg());
  ASSERT_EQ(Tables().layers.GetCount(), 2);
  EXPECT_EQ(Tables().layers.GetAt(0)->name, "0");
  const LayerRecord& walls = *Tables().layers.GetAt(1);
  // Of the four state bits three are set: frozen gives 1, locked gives 4, and off shows only as
  // the negative colour. With the 64 for a referenced entry the flags are 69.
  EXPECT_EQ(walls.flags, 64 + 4 + 1);
  EXPECT_EQ(walls.color, -5);
  EXPECT_THAT(Tables().linetypes.GetAt(walls.linetype)->dashes, ElementsAre(0.5, -0.25, 0));
  EXPECT_EQ(At(0).linetypeIndex, walls.linetype);
  EXPECT_EQ(At(0).color, kColorByLayer);
  EXPECT_EQ(At(1).linetypeIndex, kLinetypeByBlock);
  EXPECT_EQ(At(2).linetypeIndex, kLinetypeByLayer);
  EXPECT_EQ(LayerOf(3).name, "0");
}

TEST_F(Dwg13Tables, ViewsOfAnyHeightKeepTheirFieldsInStep) {
  dwg_.Vport("*ACTIVE", 1, 1.5);
  dwg_.Vport("FLAT", 0, 3);
  BitWriter view;
  view.Double(1).Double(2).RawPoint(3, 4).Point({5, 6, 7}).Point(kYAxis).Double(kRightAngle);
  // The point stands for three single numbers: lens length 50, front clip 8 and back clip 9. Of
  // the five bits the first turns on perspective and the last marks a view of paper space.
  dwg_.TableEntry(ObjectType::kView, "SHEET", view.Point({50, 8, 9}).Bits(0b10001, 5));
  dwg_.TableEntry(ObjectType::kUcs, "ROOF",
                  BitWriter().Point({1, 2, 3}).Point(kYAxis).Point(kZAxis));

  ASSERT_TRUE(ReadDwg());
  EXPECT_EQ(Tables().vports.GetAt(0)->aspectRatio, 1.5);
  // With a height of 0 there is nothing to divide by, so the ratio is 0 instead of the 3 that was
  // asked for.
  EXPECT_EQ(Tables().vports.GetAt(1)->aspectRatio, 0);
  EXPECT_EQ(Tables().vports.GetAt(1)->snapSpacing, (Point2D{0.5, 0.5}));
  const ViewRecord& sheet = *Tables().views.GetAt(0);
  EXPECT_EQ(sheet.target, (Point3D{5, 6, 7}));
  EXPECT_NEAR(sheet.twistAngle, 90, 1e-9);
  EXPECT_EQ(sheet.backClip, 9);
  EXPECT_EQ(sheet.viewMode, VportRecord::kPerspective);
  EXPECT_EQ(sheet.flags, ViewRecord::kPaperSpace);
  EXPECT_EQ(Tables().ucss.GetAt(0)->yAxis, kZAxis);
}

TEST_F(Dwg13Tables, AMultilineStyleGetsTheFlagsAndLineTypesOfItsDxfForm) {
  dwg_.Linetype("DASHED", {1, -1});
  BitWriter fields;
  // 0x0451 is 0x400 + 0x40 + 0x10 + 1. DWG and DXF swap the bits for fill and miters and those for
  // inner arcs and round caps, so a plain copy would show fill and round caps.
  fields.Text("").Short(0x0451).Short(256).Double(kRightAngle).Double(kRightAngle).Char(3);
  // The first two numbers stand for BYLAYER and BYBLOCK; 1 is a place in the file's own order of
  // line types and has to be turned into a table index.
  for (const int linetype : {32767, 32766, 1}) {
    fields.Double(0.5).Short(256).Short(linetype);
  }
  dwg_.TableEntry(ObjectType::kMlineStyle, "WALL", fields);

  ASSERT_TRUE(ReadDwg());
  using Style = MlineStyleRecord;
  const Style& style = *Tables().mlineStyles.GetAt(0);
  EXPECT_EQ(style.styleFlags, Style::kShowMiters | Style::kStartSquareCap | Style::kStartInnerArcs |
                                  Style::kEndInnerArcs);
  EXPECT_EQ(style.elements.at(0).color, kFileColorByLayer);
  EXPECT_EQ(style.elements.at(0).linetype, kLinetypeByLayer);
  EXPECT_EQ(style.elements.at(1).linetype, kLinetypeByBlock);
  EXPECT_EQ(style.elements.at(2).linetype, Tables().linetypes.FindByName("DASHED"));
}

TEST_F(Dwg13Tables, AStyleThatIsSavedAgainKeepsItsOneFontPosition) {
  dwg_.SaveAgain();
  BitWriter fields;
  fields.Bits(0b01, 2).Point({0, 1, kRightAngle / 6}).Char(0).Double(1).Text("romans").Text("");
  dwg_.TableEntry(ObjectType::kStyle, "STANDARD", fields).handle = Dwg13Builder::kStandardStyle;

  ASSERT_TRUE(ReadDwg(Dwg13Layout::kBlockByBlock));
  const StyleRecord& style = *Tables().styles.GetAt(0);
  EXPECT_EQ(style.fontFile, "romans");
  EXPECT_EQ(style.flags, StyleRecord::kReferenced | StyleRecord::kVertical);
  EXPECT_NEAR(style.obliqueAngle, 15, 1e-9);
  EXPECT_EQ(reader_->GetShapeFontTable().GetCount(), 1u);
}

// Its status is 0 when it is off, else its place among those that are on.
TEST_F(Dwg13Tables, AViewportHasTheNumberAndStatusThatPaperSpaceKeepsForIt) {
  dwg_.BeginPaperSpace();
  std::vector<std::uint64_t> viewports;
  for (const double width : {40, 10, 20}) {
    const BitWriter fields = BitWriter().Point({}).Double(width).Double(30);
    viewports.push_back(dwg_.Entity(ObjectType::kViewport, fields).handle);
  }
  dwg_.ViewportEntry(1, true, viewports[0]);
  // An entry that is off gets status 0 and is not counted, so the third entry has status 2. The
  // numbers 1, 3, 2 come from the entries, not from their order.
  dwg_.ViewportEntry(3, false, viewports[1]);
  dwg_.ViewportEntry(2, true, viewports[2]);

  ASSERT_TRUE(ReadDwg());
  std::vector<std::pair<int, int>> numbers;
  for (const std::size_t i : {0, 1, 2}) {
    const VportRecord& view = At<ViewportRecord>(i).view;
    numbers.emplace_back(view.status, view.viewportId);
  }
  EXPECT_THAT(numbers, ElementsAre(std::pair(1, 1), std::pair(0, 3), std::pair(2, 2)));
}

}  // namespace
}  // namespace korvo::test
