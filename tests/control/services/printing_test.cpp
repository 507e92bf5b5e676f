#include "drawing/result_codes.h"
#include "tests/control/input/user_fixture.h"
#include "tests/control/services/file_printer.h"
#include "tests/control/services/import_hook.h"

#include <dlgs.h>

namespace korvo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kCaption[] = "BRIX Korvo Sightbox Ver 1.0";
constexpr ColorRef kGreen = Rgb(0, 255, 0);

// Within the few dots that a viewport's frame takes.
MATCHER_P2(Runs, from, to, "") {
  const auto isNear = [](Point point, Point2D wanted) {
    return std::abs(point.x - wanted.x) <= 8 && std::abs(point.y - wanted.y) <= 8;
  };
  return isNear(arg.from, from) && isNear(arg.to, to);
}

// Two square tiles side by side: a red line across the left one and a green one up the right one.
DxfBuilder TwoTiles() {
  DxfBuilder dxf;
  dxf.TableEntry(
      "VPORT", "*ACTIVE",
      {{10, 0.0}, {20, 0.0}, {11, 0.5}, {21, 1.0}, {12, 50.0}, {22, 50.0}, {40, 100.0}, {41, 1.0}});
  dxf.TableEntry("VPORT", "*ACTIVE",
                 {{10, 0.5},
                  {20, 0.0},
                  {11, 1.0},
                  {21, 1.0},
                  {12, 550.0},
                  {22, 50.0},
                  {40, 100.0},
                  {41, 1.0}});
  dxf.Line({10, 50}, {90, 50}).Color(1).Line({550, 10}, {550, 90}).Color(3);
  return dxf;
}

class PrintingTest : public UserTest {
 protected:
  // Where a point lands when the view is `width` units wide, starts at the origin and is as wide as
  // the page, which is upright.
  Point2D OnPage(double x, double y, double width = 399) const {
    const double scale = page_.x / width;
    return {x * scale, page_.y - y * scale};
  }

  void OpenTiles() { ASSERT_EQ(host_.Open(folder_.Write("tiles.dxf", TwoTiles().Ascii())), 0); }

  void PrintThroughDialog(const DialogRobot::Script& script) {
    robot_.Expect("Print", script);
    Choose(ID_DRAWING_PRINT);
  }

  FilePrinter printer_;
  const Point page_ = printer_.PageSize();
};

TEST_F(PrintingTest, ThePageHoldsTheDrawingAndItsMarkupAndTheScreenStaysAsItWas) {
  host_.Call(L"AddRedLine", {100, 75, 300, 225});
  const CPicture before = host_.Repaint();
  ASSERT_EQ(host_.Call(L"Print"), 0);

  const std::string job = printer_.TakeJob();
  EXPECT_THAT(job, HasSubstr("%%Title: BRIX korvo"));
  EXPECT_THAT(job, HasSubstr("%%Pages: 1"));
  EXPECT_THAT(StrokesOf(job, kBlue), Contains(Runs(OnPage(50, 200), OnPage(350, 200))));
  EXPECT_THAT(StrokesOf(job, kRed), Contains(Runs(Point2D{0.25 * page_.x, 0.25 * page_.y},
                                                  Point2D{0.75 * page_.x, 0.75 * page_.y})));

  // No paint comes between to put the sizes right.
  EXPECT_THAT(WorldAt({300, 199}), IsAbout(300, 100));
  const long added = host_.Call(L"AddRedBox", {20, 20, 60, 60});
  EXPECT_EQ(host_.Repaint().At(60, 40), kRed);
  host_.Call(L"DeleteRedline", {added});
  EXPECT_TRUE(host_.Repaint() == before);
}

TEST_F(PrintingTest, ThePageShowsAPannedViewAsTheScreenDoes) {
  Choose(ID_ZOOM_PAN);
  Drag({100, 100}, {130, 160});
  const CPicture before = host_.Repaint();
  const auto holdsMovedLine = Contains(Runs(OnPage(80, 140), OnPage(380, 140)));
  ASSERT_EQ(host_.Call(L"Print"), 0);
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kBlue), holdsMovedLine);
  ASSERT_EQ(host_.Call(L"PrintVport", {0}), 0);
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kBlue), holdsMovedLine);
  EXPECT_TRUE(host_.Repaint() == before);
}

TEST_F(PrintingTest, ADrawingThatWasJustNamedIsPrintedAndWhiteLinesTurnBlack) {
  host_.Put(L"BackColor", OleColor{kBlack});
  host_.Put(L"DrawingName",
            folder_.Write("white.dxf", Plan().Line({50, 20}, {90, 80}).Color(7).Ascii()));
  ASSERT_EQ(host_.Call(L"Print"), 0);
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kBlack),
              Contains(Runs(OnPage(50, 20), OnPage(90, 80))));
  EXPECT_EQ(host_.Repaint().At(200, 150), kBlack);
}

TEST_F(PrintingTest, AViewportFillsThePageAlone) {
  OpenTiles();
  EXPECT_EQ(host_.Call(L"PrintVport", {2}), kErrorBadViewport);
  EXPECT_THAT(printer_.TakeJob(), IsEmpty());

  ASSERT_EQ(host_.Call(L"PrintVport", {1}), 0);
  const std::string job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kGreen), Contains(Runs(OnPage(50, 10, 100), OnPage(50, 90, 100))));
  EXPECT_THAT(StrokesOf(job, kRed), IsEmpty());
}

TEST_F(PrintingTest, WithoutAPrinterOrADrawingNothingIsPrinted) {
  EXPECT_EQ(ControlHost().Call(L"Print"), kErrorGeneral);
  for (const char* const entry : {static_cast<const char*>(nullptr),
                                  "Korvo test printer,wineps.drv", "Gone,wineps.drv,LPT1:"}) {
    WriteProfileStringA("windows", "device", entry);
    EXPECT_EQ(host_.Call(L"Print"), kErrorGeneral);
    EXPECT_EQ(host_.Call(L"PrintVport", {0}), kErrorGeneral);
  }
  EXPECT_THAT(printer_.TakeJob(), IsEmpty());
}

int WINAPI FailToPrint(HDC) {
  return SP_ERROR;
}

TEST_F(PrintingTest, APageThatFailsIsReported) {
  const std::pair<const char*, std::string> failures[] = {
      {"StartPage", ""},
      {"EndPage", "Error: User aborted the printer job.Printing ends"},
      {"EndDoc", "Error: User aborted the printer job.Document ends"},
  };
  for (const auto& [function, message] : failures) {
    const ImportHook failing(function, FailToPrint);
    if (!message.empty()) robot_.ExpectMessage(kCaption, message);
    EXPECT_EQ(host_.Call(L"Print"), kErrorGeneral) << function;
  }

  const ImportHook failing("StartPage", FailToPrint);
  robot_.ExpectMessage(kCaption, "Error in printing the drawing");
  PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDOK); });
}

TEST_F(PrintingTest, TheDialogPrintsAllOrTheActiveViewportOrNothing) {
  OpenTiles();
  PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDCANCEL); });
  EXPECT_THAT(printer_.TakeJob(), IsEmpty());

  PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDOK); });
  std::string job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kRed), Contains(Runs(OnPage(10, 50, 200), OnPage(90, 50, 200))));
  EXPECT_THAT(StrokesOf(job, kGreen), Not(IsEmpty()));

  PrintThroughDialog([](const Dialog& dialog) {
    dialog.Click(rad2);  // Selection
    dialog.Click(IDOK);
  });
  job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kRed), Contains(Runs(OnPage(10, 50, 100), OnPage(90, 50, 100))));
  EXPECT_THAT(StrokesOf(job, kGreen), IsEmpty());
}

TEST_F(PrintingTest, TheDialogPrintsTheDrawingItWasOpenedForWhateverTheHostDoesMeanwhile) {
  PrintThroughDialog([&](const Dialog& dialog) {
    host_.Put(L"DrawingName", folder_.Write("tiles.dxf", TwoTiles().Ascii()));
    host_.Repaint();
    dialog.Click(IDOK);
  });
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kBlue), Not(IsEmpty()));
  EXPECT_GT(host_.Screenshot().Count(kGreen), 0);

  PrintThroughDialog([&](const Dialog& dialog) {
    host_.Release();
    dialog.Click(IDOK);
  });
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kGreen), Not(IsEmpty()));
}

}  // namespace
}  // namespace korvo::test
