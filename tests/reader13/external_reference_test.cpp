/*
 * Reads drawings that refer to other drawings and checks what reaches the host's events and
 * tables. The fixture writes bolt.dwg into the test folder; a test then builds a host, reads it
 * and inspects events_, where entities from a referenced drawing carry a leading "+". Referenced
 * files must be in the folder before the host is read, because references are followed during that
 * read.
 */
#include "tests/reader13/r13_fixture.h"
#include "tests/support/dxf_builder.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

class R13References : public Dwg13Fixture {
 protected:
  R13References() {
    Dwg13Builder bolt;
    const auto dashed = bolt.Linetype("DASHED", {1, -1}).handle;
    const auto weld = bolt.Layer("WELD", 1, dashed).handle;
    const auto head = bolt.BeginBlock("HEAD");
    bolt.Line({}, {}).layer = weld;
    bolt.EndBlock();
    bolt.Insert(head).linetype = Dwg13Builder::kContinuous;
    folder_.Write("bolt.dwg", bolt.Build(Dwg13Layout::kBlockByBlock));
  }

  int CountOf(const std::string& event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }
};

TEST_F(R13References, AReferenceBesideItsHostFillsItsBlockAndPrefixesItsNames) {
  dwg_.Layer("WALLS");
  dwg_.Linetype("DOTTED", {0, -1});
  dwg_.Insert(dwg_.ExternalReference("BOLT", "..\\parts\\bolt"));

  ASSERT_TRUE(ReadDwg());
  EXPECT_THAT(events_,
              ElementsAre("INSERT", "tables", "+INSERT", "+LINE", "+ENDBLK", "+ENDBLK", "ENDBLK"));
  // Entities 1 and 2 are the bolt's insert and the line in its HEAD block. Layer 0 and CONTINUOUS
  // coincide with the host's own, so they stay bare, while other names gain the prefix BOLT|.
  EXPECT_EQ(LayerOf(1).name, "0");
  EXPECT_EQ(At(1).linetypeIndex, Tables().linetypes.FindByName("CONTINUOUS"));
  EXPECT_EQ(Tables().blocks.GetAt(At<InsertRecord>(1).blockIndex)->name, "BOLT|HEAD");
  EXPECT_EQ(LayerOf(2).name, "BOLT|WELD");
  EXPECT_EQ(Tables().linetypes.GetAt(LayerOf(2).linetype)->name, "BOLT|DASHED");
}

// As the BLOCK entity of a DXF file has them, and as GetBlockName tells blocks apart.
TEST_F(R13References, BlocksTakeTheirFlagsFromTheirHeaders) {
  const auto anonymous = dwg_.BeginBlock("*U1");
  dwg_.EndBlock();
  dwg_.Insert(anonymous);
  dwg_.BeginBlock("TAG");
  dwg_.Entity(ObjectType::kAttdef);
  dwg_.EndBlock();
  dwg_.ExternalReference("BOLT", "bolt");
  dwg_.ExternalReference("NUT", "nut", true);

  ASSERT_TRUE(ReadDwg());
  std::vector<int> flags;
  for (const BlockRecord& block : Tables().blocks) {
    flags.push_back(block.flags);
  }
  using Block = BlockRecord;
  EXPECT_THAT(flags,
              ElementsAre(Block::kAnonymous, Block::kHasAttributes, Block::kExternalReference,
                          Block::kExternalReference | Block::kOverlay));
  EXPECT_EQ(lastBlock_->blockFlags, Block::kAnonymous);
}

TEST_F(R13References, AnOverlayShowsOnlyInItsOwnHost) {
  for (const bool overlay : {false, true}) {
    Dwg13Builder frame;
    frame.Insert(frame.ExternalReference("BOLT", "bolt", overlay));
    folder_.Write("frame.dwg", BytesOf(frame));
    Dwg13Builder host;
    // This reference is an overlay in both rounds and still shows. Only the flag one level down,
    // in frame.dwg, decides whether the bolt's line arrives.
    host.Insert(host.ExternalReference("FRAME", "frame", true));

    ASSERT_TRUE(Read(BytesOf(host)));
    EXPECT_EQ(CountOf("+LINE"), overlay ? 0 : 1);
  }
}

TEST_F(R13References, ADrawingThatRefersToItselfIsLoadedOnceMore) {
  LineAt(1);
  dwg_.Insert(dwg_.ExternalReference("HOST", "host"));
  dwg_.Insert(dwg_.ExternalReference("MISSING", "missing"));

  ASSERT_TRUE(ReadDwg());
  // The host's own line is reported as LINE, so the single +LINE comes from one extra load. The
  // missing file does not fail the read.
  EXPECT_EQ(CountOf("+LINE"), 1);
}

TEST_F(R13References, ADxfHostLoadsOnlyWhatItHasResolved) {
  // 36 is 4 + 32, an external reference also marked as resolved. With 4 alone the bolt is not
  // loaded.
  for (const int flags : {4, 36}) {
    DxfBuilder dxf("AC1012");
    dxf.BeginBlock("BOLT").With({{70, flags}, {1, "bolt.dwg"}}).EndBlock().Insert("BOLT");

    ASSERT_TRUE(Read(dxf.Ascii()));
    EXPECT_EQ(CountOf("+LINE"), flags == 36 ? 1 : 0);
  }
}

}  // namespace
}  // namespace korvo::test
