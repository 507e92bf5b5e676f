/*
 * Writes R12 drawings into the test folder and reads hosts, in DXF or DWG form, whose blocks refer
 * to them. A referenced file's entities must arrive as the block's contents, behind the host's
 * INSERT, with their indices translated to the host's tables. A reference that cannot be loaded,
 * or that goes beyond a limit, leaves its block empty while the host's Read still succeeds. The
 * tests of limits count the loaded files by their lines.
 */
#include <algorithm>

#include "fonts/shape_font_table.h"
#include "reader/external_references.h"
#include "reader12/r12_reader.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/r12_dwg_builder.h"
#include "tests/support/reader_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using Dwg = R12DwgBuilder;

class R12References : public ReaderFixture<CR12Reader> {
 protected:
  // A line, and `count` inserted references to the file `next`.
  static std::string Referring(const std::string& next, std::int16_t count = 1) {
    Dwg dwg;
    dwg.Entity(R12Line({}, {}));
    // Each insert gets a reference block of its own, so the loop number is also the block's index.
    for (std::int16_t block = 0; block < count; ++block) {
      dwg.Reference("NEXT", next).Entity(R12Insert(block));
    }
    return dwg.Build();
  }

  // Referring puts one line into a file, so each load shows as one "+LINE", and a file loaded
  // twice counts twice. The host's own "LINE" has no "+" and is not counted.
  std::size_t FilesLoaded() const { return std::count(events_.begin(), events_.end(), "+LINE"); }
};

TEST_F(R12References, AReferenceBecomesItsBlocksContentsWithTheHostsIndices) {
  Dwg plan;
  plan.Header(94, ByteWriter().Point3({1, 2, 3})).Entry(Dwg::kStyle, "TITLE");
  plan.Entry(Dwg::kLtype, "DASHED").Layer("WALLS", 1, 1).Block("DOOR", {R12Line({}, {}, 1)});
  plan.Entity({.kind = 7, .body = ByteWriter().Point3({}).I16(0)}).Entity(R12Insert(0));
  // The host asks for X:\elsewhere\Plan.v2. The directory has to be ignored, the case too, and
  // .dwg appended although ".v2" looks like an extension already.
  folder_.Write("plan.v2.dwg", plan.Build());

  DxfBuilder host;
  // SITE comes first so that layer "0" has index 1 here, and HIDDEN takes a place in front of the
  // linetype that is added. An index taken over untranslated would show as a wrong name.
  host.Layer("SITE").Layer("0").Linetype("CONTINUOUS").Linetype("HIDDEN");
  host.BeginBlock("PLAN").With({{70, 4}, {1, "X:\\elsewhere\\Plan.v2"}}).Entity("ARC").EndBlock();
  host.Insert("PLAN").Entity("POINT");

  for (const bool deferFlag : {true, false}) {
    ASSERT_TRUE(Read(host.Ascii(), deferFlag));
    // The tables have grown by the plan's entries, so they are announced before the first entity
    // that uses them. The ARC that the host keeps in the block is not delivered. DOOR ends with an
    // ENDBLK, the referenced file itself with none.
    EXPECT_THAT(events_,
                ElementsAre("INSERT", "tables", "+TEXT", "+INSERT", "+LINE", "+ENDBLK", "POINT"));
    EXPECT_EQ(lastBlock_->basePoint, (Point3D{1, 2, 3}));
    EXPECT_EQ(lastBlock_->elevation, 3.0);
    EXPECT_EQ(LayerOf(1).name, "0");
    EXPECT_EQ(Tables().styles.GetAt(At<TextRecord>(1).styleIndex)->name, "TITLE");
    EXPECT_EQ(reader_->GetShapeFontTable().GetCount(), 2u);
    EXPECT_EQ(Tables().blocks.GetAt(At<InsertRecord>(2).blockIndex)->name, "DOOR");
    // The prefix is the path's file name in capitals without its extension. Linetype, style and
    // block names get none.
    EXPECT_EQ(LayerOf(3).name, "PLAN|WALLS");
    EXPECT_EQ(Tables().linetypes.GetAt(LayerOf(3).linetype)->name, "DASHED");
  }
}

TEST_F(R12References, OneThatCannotBeReadLeavesItsBlockEmpty) {
  folder_.Write("newer.dwg", Dwg().Header(0, ByteWriter().Text("AC1012")).Build());
  for (const std::string path : {"missing", "newer.DWG", ""}) {
    EXPECT_TRUE(Read(Referring(path)));
    EXPECT_THAT(events_, ElementsAre("LINE", "INSERT"));
    // The block keeps the path as the host wrote it, even where nothing could be loaded.
    EXPECT_EQ(lastBlock_->xrefPath, path);
  }
}

TEST_F(R12References, LongPathsAndNamesAreKeptWhole) {
  const std::string path =
      folder_.Write(std::string(200, 'f') + '/' + std::string(200, 'p') + ".dwg",
                    Dwg().Layer("WALLS", 1).Entity(R12Line({}, {}, 1)).Build());
  const std::string block(300, 'B');
  DxfBuilder host;
  host.BeginBlock(block).With({{70, 4}, {1, path}}).EndBlock().Insert(block);

  ASSERT_TRUE(Read(host.Ascii()));
  EXPECT_THAT(events_, ElementsAre("INSERT", "tables", "+LINE"));
  EXPECT_EQ(lastBlock_->xrefPath, path);
  EXPECT_EQ(Tables().blocks.GetAt(At<InsertRecord>(0).blockIndex)->name, block);
  // The prefix comes from the file's name, 200 letters, and not from the block's, which has 300.
  EXPECT_EQ(LayerOf(1).name, std::string(200, 'P') + "|WALLS");
}

TEST_F(R12References, CyclesEnd) {
  folder_.Write("a.dwg", Referring("b"));
  folder_.Write("b.dwg", Referring("A.DWG"));
  folder_.Write("back.dwg", Referring("host"));
  // From "a" the chain is host, a, b. The reference in b, "A.DWG", is a again despite its case and
  // extension and is not followed, so two files are loaded.
  const std::pair<std::string, std::size_t> cases[] = {{"a", 2}, {"back", 1}, {"host", 1}};
  for (const auto& [first, files] : cases) {
    EXPECT_TRUE(Read(Referring(first)));
    EXPECT_EQ(FilesLoaded(), files) << first;
  }
}

TEST_F(R12References, DepthAndFanOutAreBounded) {
  for (const std::int16_t fanOut : {1, 10}) {
    for (int level = 0; level < 20; ++level) {
      folder_.Write(std::to_string(level) + ".dwg", Referring(std::to_string(level + 1), fanOut));
    }
    EXPECT_TRUE(Read(Referring("0")));
    EXPECT_GE(FilesLoaded(), 16u);
    // In the single chain both bounds are 16, so of the 20 files 0.dwg to 15.dwg are loaded. With
    // ten references in each file, level 15 alone would need 10^15 loads, so a limit on depth is
    // not enough and the total is limited as well.
    EXPECT_LE(FilesLoaded(), fanOut == 1 ? 16u : CExternalReferences::kMaxReferences);
  }
}

TEST_F(R12References, AFileOfAMegabyteIsNotMultipliedInMemory) {
  std::string large = Referring("");
  large.resize(1'000'000);
  folder_.Write("large.dwg", large);
  EXPECT_TRUE(Read(Referring("large", 100)));
  // Over 16 small files load in the fan-out above, but only 3 of these 100, so the size of the
  // files counts towards a limit too.
  EXPECT_EQ(FilesLoaded(), 3u);
}

TEST_F(R12References, ViewportsGetTheirStatusWhenAReferenceIsReadWhole) {
  const R12Record viewport = {.kind = 24, .body = ByteWriter().Point3({}).Point2({}).I16(1)};
  Dwg sheet;
  sheet.Entry(Dwg::kVx, "", ByteWriter().U32(0).U16(2), 1).Entry(Dwg::kVx, "", {}, 128);
  sheet.Entry(Dwg::kVx, "", {}, 1).Entity(viewport).Entity(viewport);
  folder_.Write("sheet.dwg", sheet.Build());
  ASSERT_TRUE(Read(Referring("sheet"), false));
  // The host's line and insert are records 0 and 1, so the sheet's viewports are 2 and 3. The
  // first table entry holds the status 2; the last holds 0, and the table has three entries.
  EXPECT_EQ(At<ViewportRecord>(2).view.status, 2);
  EXPECT_EQ(At<ViewportRecord>(3).view.status, 3) << "0 stands for the table's count";
}

}  // namespace
}  // namespace korvo::test
