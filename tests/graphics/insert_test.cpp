/*
 * Checks what an insert hands down to the entities of its block, namely colour, linetype, layer
 * visibility and placement, and how it is measured and picked. Blocks are numbered in the order
 * they are added, so Insert(0) refers to the scene's first AddBlock. A case fills its blocks
 * through Scene::AddTo, places an insert with scene.Add and then compares lines, colours, extents
 * or hits. The last cases refer to blocks that are absent, circular, very deep or repeated beyond
 * counting, where drawing must still come to an end.
 */
#include "drawing/colors.h"
#include "tests/graphics/geometry_fixture.h"

namespace korvo::test {
namespace {

using namespace testing;

// Draws afresh and reads the strokes of that drawing, since the world lines carry no colour. A
// loop can therefore change records and ask again.
std::vector<ColorRef> LineColors(Scene& scene) {
  scene.Draw();
  std::vector<ColorRef> colors;
  for (const Stroke& line : scene.dc.Lines()) {
    colors.push_back(line.color);
  }
  return colors;
}

// The order counts: colour i belongs to the i-th line drawn.
auto AreColors(const std::vector<ColorIndex>& indices) {
  std::vector<ColorRef> colors(indices.size());
  std::ranges::transform(indices, colors.begin(), ColorIndexToRgb);
  return ElementsAreArray(colors);
}

// Lines that are red, BYBLOCK, BYLAYER on layer "0", and BYLAYER on a magenta layer.
void AddColoredLines(Scene& scene, CEntityContainer& container) {
  const auto add = [&]() -> EntityRecord& {
    return Scene::AddTo<CLineEntity>(container, Line({}, {1, 0})).Record();
  };
  add().color = 1;
  add().color = kColorByBlock;
  add().layerIndex = scene.state.layerZero;
  add().layerIndex = scene.AddLayer(6);
}

TEST(Colors, OutsideABlockComeFromTheEntityOrItsLayer) {
  Scene scene;
  scene.state.layers.GetAt(0).color = 2;
  AddColoredLines(scene, scene.entities);
  // BYBLOCK with no block around it falls back to 7; the 2 is the colour just given to layer "0".
  EXPECT_THAT(LineColors(scene), AreColors({1, 7, 2, 6}));
}

TEST(Colors, AreHandedDownThroughNestedInserts) {
  Scene scene;
  // Layer "0" is known by state.layerZero and not by index 0, so it can be moved to another layer
  // here.
  const TableIndex zero = scene.state.layerZero = scene.AddLayer(2);
  const TableIndex blue = scene.AddLayer(5);
  AddColoredLines(scene, scene.AddBlock());
  EntityRecord& inner = Scene::AddTo<CInsertEntity>(scene.AddBlock(), Insert(0)).Record();
  EntityRecord& outer = scene.Add<CInsertEntity>(Insert(1)).Record();
  outer.layerIndex = scene.AddLayer(4);

  // A BYBLOCK line takes the inner insert's colour: 30 where that is explicit, the outer insert's
  // where it is BYBLOCK, its layer's where it is BYLAYER. A line on layer "0" takes the inner
  // insert's layer, 5 on blue; if that is "0" too, the outer insert's layer decides, giving 4. In
  // the last case BYBLOCK runs all the way out and ends at 7.
  const struct {
    ColorIndex outerColor, innerColor;
    TableIndex innerLayer;
    ColorIndex byBlock, onLayerZero;
  } cases[] = {
      {3, kColorByBlock, zero, 3, 4}, {3, kColorByBlock, blue, 3, 5},
      {3, kColorByLayer, zero, 4, 4}, {3, kColorByLayer, blue, 5, 5},
      {3, 30, zero, 30, 4},           {kColorByBlock, kColorByBlock, zero, 7, 4},
  };
  for (const auto& test : cases) {
    outer.color = test.outerColor;
    inner.color = test.innerColor;
    inner.layerIndex = test.innerLayer;
    EXPECT_THAT(LineColors(scene), AreColors({1, test.byBlock, test.onLayerZero, 6}));
  }
}

TEST(Linetypes, AreHandedDownThroughNestedInserts) {
  Scene scene;
  const TableIndex dashed = scene.AddLinetype({2, -1});
  EntityRecord& line = Scene::AddTo<CLineEntity>(scene.AddBlock(), Line({}, {10, 0})).Record();
  Scene::AddTo<CInsertEntity>(scene.AddBlock(), Insert(0)).Record().linetypeIndex =
      kLinetypeByBlock;
  EntityRecord& outer = scene.Add<CInsertEntity>(Insert(1)).Record();
  const auto isDashed = [&] { return scene.Draw().size() > 1; };

  outer.linetypeIndex = dashed;
  // The line does not yet ask for its block's linetype, so the dashes of the outer insert do not
  // reach it.
  EXPECT_FALSE(isDashed());
  line.linetypeIndex = kLinetypeByBlock;
  EXPECT_TRUE(isDashed());

  outer.layerIndex = scene.AddLayer(1, dashed);
  outer.linetypeIndex = kLinetypeByBlock;
  // No block surrounds the outer insert, so its BYBLOCK ends in a solid line even though its layer
  // is dashed.
  EXPECT_FALSE(isDashed());
  line.linetypeIndex = kLinetypeByLayer;
  // The line and the inner insert are on layer "0", so BYLAYER leads out to the dashed layer of
  // the outer insert.
  EXPECT_TRUE(isDashed());
}

TEST(Insert, LaysItsCopiesAlongItsTurnedAxes) {
  Scene scene;
  CBlockDef& block = scene.AddBlock();
  block.basePoint = {100, 100};
  Scene::AddTo<CLineEntity>(block, Line({100, 100}, {101, 101}));
  auto record = Insert(0, {1, 2});
  record->rotation = 90;
  record->scale = {3, 2, 1};
  record->columnCount = record->rowCount = 2;
  record->columnSpacing = 10;
  record->rowSpacing = 5;
  CEntity& insert = scene.Add<CInsertEntity>(std::move(record));

  // From the base point the line runs (1, 1), scaled to (3, 2) and turned to (-2, 3), hence (1, 2)
  // to (-1, 5). The spacings turn too but are not scaled: columns step 10 upwards, rows 5 to the
  // left. The columns of a row come first.
  EXPECT_EQ(
      scene.Draw(),
      (Lines{{{1, 2}, {-1, 5}}, {{1, 12}, {-1, 15}}, {{-4, 2}, {-6, 5}}, {{-4, 12}, {-6, 15}}}));
  EXPECT_THAT(insert.Extents().min, IsAt(-6, 2));
  EXPECT_THAT(insert.Extents().max, IsAt(1, 15));
  EXPECT_TRUE(insert.HitTest({-5, 13.5}));
  // This point is within the extents but between the copies, so the box alone does not make a hit.
  EXPECT_FALSE(insert.HitTest({-3, 8}));
}

// A plus and a circle of a hundredth of the viewport's height: a unit of the scene.
TEST(Insert, KeepsTheSizeOfAPointMarkThatFollowsTheScreen) {
  for (const Point3D scale : {Point3D{0.01, 1, 1}, Point3D{1, 0.01, 1}, Point3D{1e-12, 1, 1}}) {
    Scene scene;
    scene.state.pdMode = 34;
    scene.state.pdSize = -1;
    auto point = std::make_unique<PointRecord>();
    // Dividing by the scale makes the point land at (5, 5): for 0.01, x is 500 in the block. Only
    // the place is scaled, not the mark.
    point->location = {5 / scale.x, 5 / scale.y};
    Scene::AddTo<CPointEntity>(scene.AddBlock(), std::move(point));
    auto insert = Insert(0);
    insert->scale = scale;
    scene.Add<CInsertEntity>(std::move(insert));

    const Lines lines = scene.Draw();
    // The check must end the test on failure, because the lines after it index the first two
    // results and step past them.
    ASSERT_THAT(lines, SizeIs(Gt(2))) << scale.x;
    EXPECT_EQ(lines[0], (WorldLine{{4, 5}, {6, 5}})) << scale.x;
    EXPECT_EQ(lines[1], (WorldLine{{5, 4}, {5, 6}})) << scale.x;
    EXPECT_THAT(Lines(lines.begin() + 2, lines.end()), Each(IsChordOf(5, 5, 0.5))) << scale.x;
  }
}

// 0.75 units a repeat along the upright line, but only 0.0075 across it.
TEST(Linetypes, AreMeasuredAlongAStretchAsItLandsOnTheScreen) {
  for (const bool isPolyline : {false, true}) {
    Scene scene;
    CBlockDef& block = scene.AddBlock();
    CEntity& line = isPolyline ? static_cast<CEntity&>(AddPolyline(block, {{{0, 0}}, {{0, 10}}}))
                               : Scene::AddTo<CLineEntity>(block, Line({}, {0, 10}));
    line.Record().linetypeIndex = scene.AddLinetype({0.5, -0.25});
    auto insert = Insert(0);
    insert->scale = {0.01, 1, 1};
    scene.Add<CInsertEntity>(std::move(insert));
    // The line holds about 13 repeats of 75 pixels. Measured by the x scale, a repeat would be
    // 0.75 pixels long and the line would come out solid, as a single run.
    EXPECT_THAT(Runs(scene.Draw()), SizeIs(Gt(10))) << isPolyline;
  }
}

TEST(Insert, MeasuresAndPicksANestedBlockWhereverItIsInserted) {
  Scene scene;
  Scene::AddTo<CLineEntity>(scene.AddBlock(), Line({}, {2, 0}));
  Scene::AddTo<CInsertEntity>(scene.AddBlock(), Insert(0, {0, 1}));
  CEntity& first = scene.Add<CInsertEntity>(Insert(1, {10, 0}));
  CEntity& second = scene.Add<CInsertEntity>(Insert(1, {20, 0}));
  scene.Draw();
  // Both inserts reach the same nested block, so nothing measured for one may stick to the other.
  // The inner offset (0, 1) adds to (10, 0) here and to (20, 0) below.
  EXPECT_EQ(first.Extents(), (Box3D{{10, 1}, {12, 1}}));
  EXPECT_EQ(second.Extents(), (Box3D{{20, 1}, {22, 1}}));
  EXPECT_TRUE(first.HitTest({11, 1}));
  EXPECT_TRUE(second.HitTest({21, 1}));
}

TEST(Dimension, DrawsItsBlockAtItsClonePointInItsLayersColor) {
  Scene scene;
  Scene::AddTo<CLineEntity>(scene.AddBlock(), Line({}, {2, 0})).Record().color = kColorByBlock;
  auto dimension = std::make_unique<DimensionRecord>();
  dimension->blockIndex = 0;
  dimension->clonePoint = {5, 5};
  // A dimension hands down its layer's colour, 3, even when it is BYBLOCK itself; an insert in its
  // place would give 7.
  dimension->color = kColorByBlock;
  dimension->layerIndex = scene.AddLayer(3);
  scene.Add<CDimensionEntity>(std::move(dimension));
  EXPECT_EQ(scene.Draw(), (Lines{{{5, 5}, {7, 5}}}));
  EXPECT_THAT(LineColors(scene), AreColors({3}));
}

// The block holds a line on layer 0 and one on a layer that is on, and a nested insert on layer 0
// of a block that holds the same two, a unit higher.
TEST(Insert, OnALayerThatIsOffHidesOnlyWhatTakesItsLayer) {
  Scene scene;
  const TableIndex on = scene.AddLayer(1);
  const auto addLines = [&](CBlockDef& block, double y) {
    Scene::AddTo<CLineEntity>(block, Line({0, y}, {1, y}));
    Scene::AddTo<CLineEntity>(block, Line({2, y}, {3, y})).Record().layerIndex = on;
  };
  CBlockDef& inner = scene.AddBlock();
  addLines(inner, 1);
  CBlockDef& outer = scene.AddBlock();
  addLines(outer, 0);
  Scene::AddTo<CInsertEntity>(outer, Insert(0));
  const TableIndex layer = scene.AddLayer(2);
  CEntity& insert = scene.Add<CInsertEntity>(Insert(1));
  insert.Record().layerIndex = layer;

  const WorldLine zeroBelow{{0, 0}, {1, 0}}, onBelow{{2, 0}, {3, 0}};
  const WorldLine zeroAbove{{0, 1}, {1, 1}}, onAbove{{2, 1}, {3, 1}};
  // A negative colour turns the layer off: lines on layer "0" take the insert's layer and vanish,
  // while the others stay, even inside the nested insert that is itself on layer "0". A frozen
  // layer hides the whole insert, whatever the sign of its colour.
  const struct {
    ColorIndex color;
    std::uint8_t flags;
    Lines lines;
  } cases[] = {
      {2, 0, {zeroBelow, onBelow, zeroAbove, onAbove}},
      {-2, 0, {onBelow, onAbove}},
      {2, LayerRecord::kFrozen, {}},
      {-2, LayerRecord::kFrozen, {}},
  };
  for (const auto& test : cases) {
    scene.state.layers.GetAt(layer).color = test.color;
    scene.state.layers.GetAt(layer).flags = test.flags;
    EXPECT_EQ(scene.Draw(), test.lines) << test.color << ' ' << int{test.flags};
  }

  scene.state.layers.GetAt(layer).color = -2;
  scene.state.layers.GetAt(layer).flags = 0;
  // Picking follows what is drawn: the first point lies on a line that shows, the second on one
  // that is hidden.
  EXPECT_TRUE(insert.HitTest({2.5, 1}));
  EXPECT_FALSE(insert.HitTest({0.5, 1}));

  // The insert is BYLAYER, and so hands down the colour of its layer.
  outer.Entities()[1]->Record().color = kColorByBlock;
  // Entity 1 is the lower line on the layer that is on. It gets the colour -2 without its sign;
  // the line above it keeps its own layer's 1.
  EXPECT_THAT(LineColors(scene), AreColors({2, 1}));
}

TEST(Insert, WithoutAValidBlockDrawsNothing) {
  Scene scene;
  Scene::AddTo<CLineEntity>(scene.AddBlock(), Line({}, {2, 0}));
  scene.Add<CInsertEntity>(Insert(kNoIndex));
  // The scene's one block has the number 0, so 1 is just past the end.
  scene.Add<CInsertEntity>(Insert(1));
  scene.Add<CDimensionEntity>(std::make_unique<DimensionRecord>());
  EXPECT_THAT(scene.Draw(), IsEmpty());
}

TEST(Insert, StopsAtABlockThatIsBeingDrawnAlready) {
  Scene scene;
  // Block 0 refers to block 1 before that is added, and block 1 refers back, which closes the
  // circle.
  for (const int other : {1, 0}) {
    CBlockDef& block = scene.AddBlock();
    Scene::AddTo<CLineEntity>(block, Line({}, {1, 0}));
    Scene::AddTo<CInsertEntity>(block, Insert(other, {0, 1}));
  }
  CEntity& insert = scene.Add<CInsertEntity>(Insert(0));
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}));
  // A further round would have put a line at height 2.
  EXPECT_FALSE(insert.HitTest({0.5, 2}));
}

TEST(Insert, StopsAtADepthThatNoStackMinds) {
  Scene scene;
  // No block occurs twice in this chain, so a check for blocks already being drawn does not end
  // it; a limit on depth must. Each level adds one line, so the count of lines is the depth
  // reached.
  for (int level = 0; level < 20000; ++level) {
    CBlockDef& block = scene.AddBlock();
    Scene::AddTo<CLineEntity>(block, Line({}, {1, 0}));
    Scene::AddTo<CInsertEntity>(block, Insert(level + 1));
  }
  scene.Add<CInsertEntity>(Insert(0));
  EXPECT_THAT(scene.Draw(), SizeIs(AllOf(Ge(32), Le(256))));
}

TEST(Insert, ThatExplodesEndsAndLeavesTheRestOfTheDrawingItsTurn) {
  Scene scene;
  // The line lies beyond the border at 50, so its copies leave nothing in the drawing.
  Scene::AddTo<CLineEntity>(scene.AddBlock(), Line({100, 0}, {101, 0}));
  const auto hugeArray = [](int block) {
    auto insert = Insert(block);
    // This makes over a billion copies, and more than 10^18 when nested, so neither drawing nor
    // picking can visit them all. The work spent here must still leave enough for the line added
    // after the insert.
    insert->columnCount = insert->rowCount = 32767;
    return insert;
  };
  Scene::AddTo<CInsertEntity>(scene.AddBlock(), hugeArray(0));
  CEntity& insert = scene.Add<CInsertEntity>(hugeArray(1));
  scene.Add<CLineEntity>(Line({}, {1, 1}));
  EXPECT_EQ(scene.Draw(), (Lines{{{0, 0}, {1, 1}}}));
  EXPECT_FALSE(insert.HitTest({}));
}

}  // namespace
}  // namespace korvo::test
