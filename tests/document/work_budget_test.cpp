// Whole drawings against the work budget: greedy ones are cut short, honest ones are not.

#include <gtest/gtest.h>

#include "document/drawing.h"
#include "drawing/views/viewport_frames.h"
#include "platform/counting_dc.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/font_files.h"
#include "tests/support/r12_dwg_builder.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

constexpr Rect kScreen{0, 0, 1600, 1200};
constexpr std::int64_t kTightUnits = 100'000;
// Nothing is granted per byte, so the allowance stays at 100,000 units whatever the file's size
// and can be compared with a stroke count.
constexpr CWorkBudget::Terms kTight{.baseUnits = kTightUnits, .unitsPerByte = 0};

// Each of its tiles looks at the world from (0, 0) to (1000, 1000).
DxfBuilder WithTiles(int count) {
  DxfBuilder dxf;
  dxf.Header("$EXTMIN", {{10, Point3D{}}}).Header("$EXTMAX", {{10, Point3D{1000, 1000}}});
  for (int tile = 0; tile < count; ++tile) {
    dxf.ActiveViewport({500, 500}, 1010);
  }
  return dxf;
}

class WorkBudget : public testing::Test {
 protected:
  // Gives the strokes of the first paint.
  std::uint64_t Open(const DxfBuilder& dxf, const CWorkBudget::Terms& terms = {}) {
    // A new drawing for each call means no entities, redlines or spent budget carry over. The
    // checks below are EXPECT because ASSERT needs a function that returns void.
    drawing = std::make_unique<CDrawing>();
    drawing->State().budget = CWorkBudget(terms);
    CCountingDC dc;
    EXPECT_EQ(drawing->ReadHeaderAndTables(folder.Write("plan.dxf", dxf.Ascii()), kScreen),
              kSuccess);
    EXPECT_EQ(drawing->ReadEntities(dc), kSuccess);
    return dc.Strokes();
  }

  TempFolder folder;
  std::unique_ptr<CDrawing> drawing;
};

// Each level inserts the one below twice: level 1 draws 2 lines, level 2 draws 4, and level 40
// would draw 2^40, about a trillion, from 41 small blocks.
void AddExplodingInserts(DxfBuilder& dxf) {
  dxf.BeginBlock("0").Line({0, 0}, {1, 1}).EndBlock();
  for (int level = 1; level <= 40; ++level) {
    const std::string inner = std::to_string(level - 1);
    dxf.BeginBlock(std::to_string(level)).Insert(inner).Insert(inner).EndBlock();
  }
  dxf.Insert("40");
}

// One insert of 32,767 columns and as many rows asks for over a billion lines.
void AddHugeArray(DxfBuilder& dxf) {
  dxf.BeginBlock("B").Line({0, 0}, {1, 1}).EndBlock();
  dxf.Insert("B").With({{70, 32767}, {71, 32767}});
}

// With the tile from WithTiles there are 1,001 tiles, each showing 1,000 lines: 1,001,000 strokes,
// ten times the tight budget.
void AddTilesTimesEntities(DxfBuilder& dxf) {
  for (int count = 0; count < 1000; ++count) {
    dxf.ActiveViewport({500, 500}, 1000).Line({0, 0}, {1, 1});
  }
}

void AddGlyphOfGlyphs(DxfBuilder& dxf) {
  dxf.Style("S", "greedy").Text({1, 1}, 100, "A").With({{7, "S"}});
}

TEST_F(WorkBudget, CutsGreedyDrawingsShortInPaintingAndInPicking) {
  std::vector<int> codes;
  for (int count = 0; count < 100; ++count) {
    codes.insert(codes.end(), {0x10, 0x18, 7, 'A'});
  }
  folder.Write("greedy.shx", ShapesFile({{0, {100, 0, 0, 0}}, {'A', codes}}));

  for (const auto add :
       {AddExplodingInserts, AddHugeArray, AddTilesTimesEntities, AddGlyphOfGlyphs}) {
    DxfBuilder dxf = WithTiles(1);
    add(dxf);
    const std::uint64_t strokes = Open(dxf, kTight);
    // A greedy drawing is still shown in part. A stroke costs at least one unit, so the units also
    // bound the strokes.
    EXPECT_GT(strokes, 0u);
    EXPECT_LE(strokes, kTightUnits);

    // Within the box of the line, but not on it.
    const Point3D beside = drawing->State().tiles.GetAt(0).WorldToScreen({0.95, 0.05});
    // A miss inside the box gives the search no hit to stop at, so among the nested inserts it
    // must give up and report an error.
    EXPECT_EQ(drawing->PickInsert(0, {beside.x, beside.y}), kErrorGeneral);
  }
}

TEST_F(WorkBudget, LeavesThousandsOfDetailedBlocksWholeInFourViewports) {
  const auto floorWith = [](int desks) {
    DxfBuilder dxf = WithTiles(4);
    dxf.Linetype("DASHED", {0.5, -0.25}).Style("STANDARD", "romans").BeginBlock("DESK");
    for (int part = 0; part < 10; ++part) {
      const double y = part;
      dxf.Line({0, y}, {10, y}).With({{6, "DASHED"}}).Circle({5, y}, 0.4);
      dxf.Polyline({{0, y}, {1, y + 1}, {2, y}, {3, y + 1}, {4, y}, {5, y + 1}});
    }
    dxf.Text({0, 0}, 4, "DESK 1234").EndBlock().Line({0, 0}, {1000, 1000});
    for (int desk = 0; desk < desks; ++desk) {
      // Twenty desks to a row: desk 45 stands at (240, 8) and the last, 3999, at (912, 796), so
      // all lie within view and cost the same strokes.
      dxf.Insert("DESK", {desk % 20 * 48.0, desk / 20 * 4.0});
    }
    return dxf;
  };
  constexpr int kDesks = 4000;
  const std::uint64_t strokesOfFloor = Open(floorWith(0));
  const std::uint64_t strokesOfDesk = Open(floorWith(1)) - strokesOfFloor;
  // The sum is exact, so even one stroke dropped by the default budget would break it.
  EXPECT_EQ(Open(floorWith(kDesks)), strokesOfFloor + kDesks * strokesOfDesk);
}

TEST_F(WorkBudget, GivesAPrinterWhatTheScreenShows) {
  constexpr std::uint64_t kLines = 600;
  DxfBuilder dxf = WithTiles(1);
  for (std::uint64_t line = 0; line < kLines; ++line) {
    dxf.Line({1, 1}, {1, 999});
  }
  // Asserted, because a screen that was itself cut short would be no measure for the printer. The
  // page is four times as wide and high, yet no line may drop out for that.
  ASSERT_EQ(Open(dxf, kTight), kLines);

  CCountingDC printer;
  drawing->RenderViewportToDC(printer, 0, {0, 0, 6400, 4800});
  EXPECT_EQ(printer.Strokes(), kLines);
}

TEST_F(WorkBudget, GrowsWithTheFilesReferredToButNotWithTheReferences) {
  constexpr std::uint64_t kLines = 2000;
  R12DwgBuilder part;
  for (std::uint64_t line = 0; line < kLines; ++line) {
    part.Entity(R12Line({1, 1}, {2, 2}));
  }
  const std::size_t partSize = part.Build().size();
  folder.Write("part.dwg", part.Build());

  const auto referring = [](int times) {
    DxfBuilder dxf = WithTiles(1);
    for (int block = 0; block < times; ++block) {
      const std::string name = std::to_string(block);
      // Flag 4 marks an external reference and code 1 names its file. The block names differ, but
      // all refer to the same part.
      dxf.BeginBlock(name).With({{70, 4}, {1, "part"}}).EndBlock().Insert(name);
    }
    return dxf;
  };
  constexpr CWorkBudget::Terms kBySizeAlone{.baseUnits = 0, .unitsPerByte = 1};
  EXPECT_EQ(Open(referring(1), kBySizeAlone), kLines);
  // Twenty references ask for 40,000 lines, while the bytes of the part may count towards the
  // budget only once.
  Open(referring(20), kBySizeAlone);
  CCountingDC dc;
  drawing->RenderViewportToDC(dc, 0, kScreen);
  EXPECT_LT(dc.Strokes(), partSize / 2) << "no stroke is had for less than two units";
}

TEST_F(WorkBudget, ThousandsOfViewportsAreNotAllDecorated) {
  constexpr std::uint64_t kTiles = 5000;
  Open(WithTiles(kTiles));
  CCountingDC dc;
  // The borders are drawn through the state, so the counter has to be attached to it first.
  const ScopedDC attached(drawing->State(), dc);
  DrawViewportBorders(drawing->State());
  EXPECT_GT(dc.Strokes(), 0u);
  EXPECT_LT(dc.Strokes(), kTiles);
}

TEST_F(WorkBudget, PaintsAllOrdinaryMarkupButNotThousandsOfVastCircles) {
  constexpr std::uint64_t kCircles = 10'000;
  const auto strokesOf = [&](int radius) {
    Open(WithTiles(1));
    for (std::uint64_t circle = 0; circle < kCircles; ++circle) {
      drawing->Redlines().AddCircle({800, 600}, radius);
    }
    CCountingDC dc;
    drawing->Redlines().DrawAll(dc);
    return dc.Strokes();
  };
  // Around (800, 600) a radius of 300 fits the screen and every circle is drawn; at a hundred
  // times that radius fewer than 1,000 of the 10,000 may be.
  EXPECT_EQ(strokesOf(300), kCircles);
  EXPECT_LT(strokesOf(30'000), kCircles / 10);
}

}  // namespace
}  // namespace korvo::test
