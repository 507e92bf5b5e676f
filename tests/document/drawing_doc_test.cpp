#include <cmath>

#include "drawing/views/zoom.h"
#include "tests/document/document_fixture.h"

namespace korvo::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

using Document = DocumentFixture;

TEST_F(Document, FirstPaintReadsAndLaterOnesDrawFromMemory) {
  backColor = kBlack;
  Framed().Line({5, 5}, {25, 10});
  const auto whiteLine = AllOf(Joins(Pixel(5, 5), Pixel(25, 10)), Field(&Stroke::color, kWhite));
  EXPECT_THAT(Open(), ElementsAre(whiteLine));
  EXPECT_EQ(dc.Strokes().front().rect, kOutput);
  EXPECT_EQ(doc.activeViewport, 0);
  EXPECT_EQ(doc.GetDrawingVersion().value, "AC1009");
  EXPECT_EQ(State().extents, (Box3D{{5, 5}, {25, 10}}));

  folder.Write("plan.dxf", "gone");
  EXPECT_THAT(Paint(), ElementsAre(whiteLine));
  EXPECT_THAT(Paint({0, 0, 803, 603}), ElementsAre(Joins(Point{101, 501}, Point{501, 401})));
}

TEST_F(Document, UnreadableFileLeavesNoDrawing) {
  EXPECT_FALSE(doc.Draw(dc, kOutput));
  const std::string path = folder.Write("plan.dxf", "no drawing");
  doc.Open(path);
  EXPECT_FALSE(doc.Draw(dc, kOutput));
  EXPECT_EQ(doc.Drawing(), nullptr);
  EXPECT_EQ(doc.GetDrawingVersion().code, kErrorGeneral);
  EXPECT_EQ(doc.DrawActiveViewport(dc, kOutput), kErrorGeneral);
}

TEST_F(Document, FileThatBreaksOffShowsWhatCameBefore) {
  const std::string whole = Framed().Line({1, 1}, {2, 2}).Circle({9, 9}, 3).Binary();
  doc.Open(folder.Write("plan.dxf", whole.substr(0, whole.rfind("CIRCLE") + 10)));
  EXPECT_THAT(Paint(), ElementsAre(Joins(Pixel(1, 1), Pixel(2, 2))));
  EXPECT_TRUE(doc.IsPartlyRead());
  Open();
  EXPECT_FALSE(doc.IsPartlyRead());
}

TEST_F(Document, ViewWithoutSizeFallsBackOnTheMeasuredExtents) {
  const auto withExtents = [](const Point3D& min, const Point3D& max) {
    return DxfBuilder().Header("$EXTMIN", {{10, min}}).Header("$EXTMAX", {{10, max}});
  };
  const DxfBuilder heads[] = {
      DxfBuilder(),
      DxfBuilder("AC1012"),
      withExtents({100, 100}, {140, 130}),
      withExtents(Box3D().min, Box3D().max),
      withExtents({5, 0}, {5, 9}),
      withExtents({0, 5}, {9, 5}),
      withExtents({0, 0}, {9, 9}).ActiveViewport({0, 0}, 0),
  };
  for (const DxfBuilder& head : heads) {
    SCOPED_TRACE(&head - heads);
    dxf = head;
    dxf.Line({100, 100}, {140, 130}).Circle({120, 115}, 5);
    const std::vector<Stroke> first = Open();
    ASSERT_GT(first.size(), 20u);
    // Within the frame, at 298 / 30 pixels to the unit.
    EXPECT_THAT(first.front(), Joins(Point{2, 300}, Point{399, 2}));

    ZoomScale(State(), 0, 3);
    RestoreVPort(State(), 0);
    const std::vector<Stroke> later = Paint();
    ASSERT_EQ(later.size(), first.size());
    for (std::size_t index = 0; index < first.size(); ++index) {
      EXPECT_EQ(later[index].points, first[index].points);
    }
  }
}

TEST_F(Document, ExtentsHoldTheTopsOfLettersThatTheFirstViewCannotShow) {
  DxfBuilder withoutView("AC1012");
  withoutView.Entity("MTEXT", {{10, Point3D{0, 15}}, {40, 5.0}, {71, 1}, {1, "E"}});
  DxfBuilder fromAfar;
  fromAfar.ActiveViewport({0, 0}, 1e6).Text({0, 10}, 5, "E");
  for (const DxfBuilder& drawing : {withoutView, fromAfar}) {
    dxf = drawing;
    Open();
    EXPECT_NEAR(State().extents.max.y, 15, 1e-9);
  }
}

TEST_F(Document, DefaultTileIsAsHighAsTheHeadersExtents) {
  dxf.Header("$EXTMIN", {{10, Point3D{10, 10}}}).Header("$EXTMAX", {{10, Point3D{30, 20}}});
  dxf.TableEntry("VPORT", "SAVED", {{40, 99.0}});
  Open();
  ASSERT_EQ(State().tiles.Count(), 1);
  EXPECT_EQ(State().tiles.GetAt(0).Window(), (Box2D{{15, 10}, {25, 20}}));

  // The release-12 reader's own default serves a drawing that it holds.
  dxf = DxfBuilder().Header("$EXTMIN", {{10, Point3D{1, 1}}});
  dxf.Header("$EXTMAX", {{10, Point3D{12, 9}}});
  Open();
  EXPECT_EQ(State().tiles.GetAt(0).view.height, 13.46);
}

TEST_F(Document, EveryTileShowsTheModelFromTheFirstPaintOn) {
  Framed().With({{11, 0.5}, {21, 1.0}});
  dxf.ActiveViewport({20, 15}, 30, 4.0 / 3.0).With({{10, 0.5}, {20, 0.0}}).Line({0, 0}, {40, 0});
  const auto both =
      ElementsAre(Joins(Point{1, 301}, Point{200, 301}), Joins(Point{202, 301}, Point{401, 301}));
  EXPECT_THAT(Open(), both);
  EXPECT_THAT(Paint(), both);
}

TEST_F(Document, DecorationsFollowTheSettingsAndTheHighlightInverts) {
  Framed();
  EXPECT_THAT(Open(), IsEmpty());
  settings.drawVPortRect = true;
  EXPECT_THAT(Paint(), SizeIs(4));
  settings.drawUcsIcon = true;
  EXPECT_THAT(Open(), SizeIs(4 + 18));

  dc.Clear();
  doc.HighlightViewport(0, dc);
  EXPECT_EQ(dc.Lines().at(0).mode, MixMode::kNot);
  EXPECT_EQ(dc.SetROP2(MixMode::kCopyPen), MixMode::kCopyPen);
}

TEST_F(Document, ControlsLinetypeScaleStandsInForOnePaint) {
  Framed().Linetype("CONTINUOUS").Linetype("DASHED", {2, -2});
  dxf.Line({0, 5}, {40, 5}).With({{6, "DASHED"}});
  settings.enableLtscale = true;
  settings.ltscale = 50;
  EXPECT_GT(Open().size(), 5u);
  EXPECT_FALSE(settings.enableLtscale);

  settings.enableLtscale = true;
  EXPECT_THAT(Paint(), SizeIs(1));
  EXPECT_EQ(State().ltscale, 1.0);
  settings.ltscale = 0;
  EXPECT_GT(Paint().size(), 5u);
  EXPECT_EQ(settings.ltscale, 1.0);
}

// A sheet of 40 by 30 with a red line on it, and two viewports that show the model at half size.
class Sheet : public DocumentFixture {
 protected:
  static constexpr Rect kPage{0, 0, 402, 302};

  Sheet() {
    Framed().Layer("0").Layer("PIPES", 3);
    dxf.Viewport({20, 15}, 40, 30, {20, 15}, 30);
    dxf.Viewport({10, 10}, 10, 10, {10, 10}, 20);
    dxf.Viewport({30, 10}, 10, 10, {10, 10}, 20, {"PIPES"});
    dxf.BeginBlock("VALVE").Line({0, 4}, {2, 4}).On("PIPES").EndBlock().Insert("VALVE");
    dxf.Line({0, 0}, {60, 0}).Line({0, 2}, {2, 2}).On("PIPES");
    dxf.Line({1, 1}, {39, 29}).Color(1).InPaperSpace();
  }

  static auto IsThePaperLine() { return Field(&Stroke::color, kRed); }
};

TEST_F(Sheet, ViewportsClipTheModelAndFreezeTheirOwnLayers) {
  EXPECT_THAT(Open(), AllOf(SizeIs(3), Not(Contains(IsThePaperLine()))));
  EXPECT_EQ(State().extents.max, (Point3D{60, 4}));
  EXPECT_EQ(State().paperExtents, (Box2D{{1, 1}, {39, 29}}));

  doc.SetDrawingMode(SpaceMode::kPaper);
  EXPECT_THAT(Paint(kPage),
              ElementsAre(Joins(Pixel(5, 7), Pixel(6, 7)), Joins(Pixel(5, 5), Pixel(15, 5)),
                          Joins(Pixel(5, 6), Pixel(6, 6)), Joins(Pixel(25, 5), Pixel(35, 5)),
                          AllOf(Joins(Pixel(1, 1), Pixel(39, 29)), IsThePaperLine())));

  doc.SetDrawingMode(SpaceMode::kViewportsOnly);
  EXPECT_THAT(Paint(kPage), AllOf(SizeIs(4), Not(Contains(IsThePaperLine()))));
}

// A viewport whose edges fall between pixels: what it clips ends on its frame, not beyond it.
TEST_F(Document, ClippedModelEndsOnTheFrameOfItsViewport) {
  Framed().Viewport({20, 15}, 40, 30, {20, 15}, 30).Viewport({10.27, 10.23}, 10, 10, {10, 10}, 20);
  dxf.Line({10, 10}, {14, -10}).Line({10, 10}, {-10, 14}).Line({10, 10}, {30, 12});
  dxf.Line({10, 10}, {12, 30});
  Open();
  doc.SetDrawingMode(SpaceMode::kFloating);
  const std::vector<Stroke> lines = Paint({0, 0, 402, 302});
  ASSERT_THAT(lines, SizeIs(4));
  const Rect frame = State().paperViewports.GetAt(0).DeviceRect();
  const Point ends[] = {lines[0].points[1], lines[1].points[1], lines[2].points[1],
                        lines[3].points[1]};
  EXPECT_EQ(ends[0].y, frame.bottom);
  EXPECT_EQ(ends[1].x, frame.left);
  EXPECT_EQ(ends[2].x, frame.right);
  EXPECT_EQ(ends[3].y, frame.top);
}

TEST_F(Sheet, OneViewportFillsAPageOfItsOwn) {
  Open();
  doc.SetDrawingMode(SpaceMode::kFloating);
  doc.activeViewport = 1;
  dc.Clear();
  EXPECT_EQ(doc.DrawActiveViewport(dc, {0, 0, 1002, 1002}), kSuccess);
  EXPECT_THAT(dc.Lines(), ElementsAre(Joins(Point{1, 1001}, Point{1001, 1001})));
  doc.activeViewport = 2;
  EXPECT_EQ(doc.DrawActiveViewport(dc, kPage), kErrorBadViewport);
}

TEST_F(Sheet, OnlyWhatTheViewportShowsIsPicked) {
  Open();
  doc.SetDrawingMode(SpaceMode::kFloating);
  Paint(kPage);
  EXPECT_EQ(Drawing().PickEntity(0, {56, 61}), 2);
  EXPECT_EQ(Drawing().PickEntity(1, {256, 61}), kErrorGeneral);
  EXPECT_EQ(Drawing().PickEntity(1, {256, 71}), kErrorGeneral);
  EXPECT_EQ(Drawing().PickEntity(0, {151, 126}), kErrorGeneral);  // (20, 15) is on the paper line
}

// On the paper what the sheet shows is picked, whatever the index: its own entities, and the model
// through the viewport under the point with that viewport's frozen layers. Where no viewport is,
// no model is shown, and none is picked.
TEST_F(Sheet, OnThePaperWhatTheSheetShowsIsPicked) {
  Open();
  const Point3D underTheTile = State().tiles.GetAt(0).WorldToScreen({25, 0});
  EXPECT_EQ(Drawing().PickEntity(0, {underTheTile.x, underTheTile.y}), 1);

  doc.SetDrawingMode(SpaceMode::kPaper);
  Paint(kPage);
  constexpr int kAnyIndex = 7;
  const struct {
    Point2D screen;
    ResultCode picked;
  } kPicks[] = {
      {{101, 51}, 1},              // the model's (10, 0) in the first viewport
      {{56, 61}, 2},               // its (1, 2), on PIPES
      {{56, 71}, 0},               // the insert's line at (1, 4)
      {{256, 61}, kErrorGeneral},  // PIPES is frozen in the second
      {{201, 151}, 3},             // the paper line at (20, 15)
      {{underTheTile.x, underTheTile.y}, kErrorGeneral},  // empty sheet
  };
  for (const auto& pick : kPicks) {
    EXPECT_EQ(Drawing().PickEntity(kAnyIndex, pick.screen), pick.picked)
        << pick.screen.x << ", " << pick.screen.y;
  }
  EXPECT_EQ(Drawing().PickInsert(kAnyIndex, {56, 71}), Drawing().PickInsert(0, {56, 71}));
  EXPECT_EQ(Drawing().PickInsert(kAnyIndex, {201, 151}), kErrorGeneral);
}

TEST_F(Document, PaperWithoutViewportsIsTheDefaultSheet) {
  Framed().Line({0, 0}, {12, 9}).InPaperSpace();
  Open();
  doc.SetDrawingMode(SpaceMode::kPaper);
  EXPECT_THAT(Paint({0, 0, 402, 302}), ElementsAre(Joins(Pixel(0, 0), Pixel(40, 30))));
}

TEST_F(Document, PicksTheFirstEntityOrTheBlockOfAnInsert) {
  Framed().BeginBlock("UNUSED").EndBlock().BeginBlock("TICK", {1, 0}).Line({1, 0}, {3, 0});
  dxf.EndBlock().Line({0, 10}, {40, 10}).Color(1).Insert("TICK", {20, 10});
  Open();
  EXPECT_EQ(Drawing().PickEntity(0, {211, 101}), 0);
  EXPECT_EQ(Drawing().PickInsert(0, {211, 101}), 1);
  EXPECT_EQ(Drawing().PickInsert(0, {101, 101}), kErrorGeneral);
  EXPECT_EQ(Drawing().PickEntity(1, {211, 101}), kErrorGeneral);

  EntityAttributes attributes = Drawing().GetEntityAttributes(0).value;
  EXPECT_EQ(attributes.color, 1);
  attributes.color = 3;
  EXPECT_EQ(Drawing().SetEntityAttributes(2, attributes), kErrorGeneral);
  EXPECT_EQ(Drawing().SetEntityAttributes(0, attributes), kSuccess);
  State().blocks.GetAt(1).visible = false;
  EXPECT_THAT(Paint(), ElementsAre(Field(&Stroke::color, kGreen)));
  EXPECT_EQ(Drawing().PickInsert(0, {211, 101}), kErrorGeneral);
}

// A plan shows every height at once, so what lies above or below the ground is picked as well,
// also within a raised insert.
TEST_F(Document, PicksWhatThePlanShowsAtAnyHeight) {
  Framed().BeginBlock("RAISED").Line({0, 0, 7}, {4, 0, 7}).EndBlock();
  dxf.Line({0, 10, 5}, {40, 10, 5}).Circle({20, 20, -3}, 2).Insert("RAISED", {10, 25, 2});
  Open();
  EXPECT_EQ(Drawing().PickEntity(0, {201, 101}), 0);
  EXPECT_EQ(Drawing().PickEntity(0, {221, 201}), 1);
  EXPECT_EQ(Drawing().PickEntity(0, {121, 251}), 2);
  EXPECT_EQ(Drawing().PickInsert(0, {121, 251}), 0);
  EXPECT_EQ(Drawing().PickEntity(0, {201, 151}), kErrorGeneral);
}

// Seen at a slant, a line runs through many depths of the view. A click on any of its pixels picks
// it: one lying flat, one that rises, and one within an insert.
TEST_F(Document, PicksEveryPixelOfWhatASlantingViewShows) {
  Framed().BeginBlock("UPRIGHT").Line({0, 0}, {0, 20}).EndBlock();
  dxf.Line({10, 5}, {10, 25}).Line({20, 5}, {20, 25, 10}).Insert("UPRIGHT", {30, 5});
  Open();
  ASSERT_EQ(SetViewPoint(State(), 0, {0, 1, -1}), kSuccess);
  const std::vector<Stroke> lines = Paint();
  ASSERT_THAT(lines, SizeIs(3));
  const auto onScreen = [](Point pixel) {
    return Point2D{double(pixel.x), double(kOutput.Height() - 1 - pixel.y)};
  };
  for (int index = 0; index < 3; ++index) {
    const Point from = lines[index].points[0];
    const Point to = lines[index].points[1];
    for (const double along : {0.1, 0.5, 0.9}) {
      const Point pixel{static_cast<int>(std::lround(from.x + along * (to.x - from.x))),
                        static_cast<int>(std::lround(from.y + along * (to.y - from.y)))};
      EXPECT_EQ(Drawing().PickEntity(0, onScreen(pixel)), index) << index << " at " << along;
    }
  }
  const Point between{(lines[0].points[0].x + lines[1].points[0].x) / 2, lines[0].points[0].y};
  EXPECT_EQ(Drawing().PickEntity(0, onScreen(between)), kErrorGeneral);
}

// A drawing that is all on the paper opens there, for its model would show nothing. One with
// anything in model space opens in that, whose tiles its host counts on.
TEST_F(Document, DrawingAllOnThePaperOpensThere) {
  Framed().Line({0, 0}, {12, 9}).InPaperSpace();
  EXPECT_THAT(Open(), SizeIs(1));
  EXPECT_EQ(doc.DrawingMode(), SpaceMode::kPaper);
  EXPECT_EQ(State().spaceMode, SpaceMode::kPaper);
  EXPECT_EQ(doc.activeViewport, CDrawingDoc::kNoViewport);
  EXPECT_THAT(Paint({0, 0, 402, 302}), ElementsAre(Joins(Pixel(0, 0), Pixel(40, 30))));

  dxf.Line({1, 1}, {2, 2});
  Open();
  EXPECT_EQ(doc.DrawingMode(), SpaceMode::kTiled);
  EXPECT_EQ(doc.activeViewport, 0);

  dxf = DxfBuilder();
  Framed();
  Open();
  EXPECT_EQ(doc.DrawingMode(), SpaceMode::kTiled);
}

TEST_F(Document, EntityWhoseIndexDoesNotFitTheResultIsNoHit) {
  Framed();
  for (int index = 0; index < kLargestResult; ++index) {
    dxf.Entity("POINT");
  }
  dxf.Line({0, 10}, {40, 10}).Line({0, 20}, {40, 20});
  Open();
  EXPECT_EQ(Drawing().PickEntity(0, {201, 101}), kLargestResult);
  EXPECT_EQ(Drawing().PickEntity(0, {201, 201}), kErrorGeneral);
}

}  // namespace
}  // namespace korvo::test
