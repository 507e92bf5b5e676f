#include "drawing/result_codes.h"
#include "platform/win32/gdi_object.h"
#include "tests/control/input/user_fixture.h"
#include "tests/control/services/file_printer.h"
#include "tests/control/services/import_hook.h"

#include <dlgs.h>

#include <sstream>

namespace korvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kCaption[] = "BRIX Korvo Sightbox Ver 1.0";
constexpr ColorRef kGreen = Rgb(0, 255, 0);

// Within `slack` dots, either way round.
MATCHER_P3(Runs, from, to, slack, "") {
  const auto isNear = [&](Point point, Point2D wanted) {
    return std::abs(point.x - wanted.x) <= slack && std::abs(point.y - wanted.y) <= slack;
  };
  return (isNear(arg.from, from) && isNear(arg.to, to)) ||
         (isNear(arg.from, to) && isNear(arg.to, from));
}

// A pale yellow that leaves the lines of a drawing legible, as a highlighter pen does.
constexpr ColorRef kHighlighterInk = Rgb(255, 255, 128);
// How the driver chooses two colours.
constexpr char kHighlighterInkSetting[] = "1.00 1.00 0.50 setrgbcolor";
constexpr char kBlueSetting[] = "0.00 0.00 1.00 setrgbcolor";

MATCHER_P2(Near, wanted, slack, "") {
  return std::abs(arg - wanted) <= slack;
}

constexpr Rect kWholeControl{0, 0, 400, 300};
// The two tiles of TwoTiles on the screen.
constexpr Rect kLeftTile{0, 0, 200, 300};
constexpr Rect kRightTile{200, 0, 400, 300};

// The smallest box around the pixels of one colour, as its top left and bottom right pixels.
std::pair<Point2D, Point2D> ExtentOf(const CPicture& picture, ColorRef color) {
  Point2D low{1e9, 1e9};
  Point2D high{-1e9, -1e9};
  for (int y = 0; y < picture.Size().cy; ++y) {
    for (int x = 0; x < picture.Size().cx; ++x) {
      if (picture.At(x, y) != color) continue;
      low = {std::min(low.x, 1.0 * x), std::min(low.y, 1.0 * y)};
      high = {std::max(high.x, 1.0 * x), std::max(high.y, 1.0 * y)};
    }
  }
  return {low, high};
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
  // Dots of the page to a pixel of the screen, when what `shown` covers is as large as the page
  // allows without changing its shape.
  double Scale(const Rect& shown) const {
    return std::min(1.0 * page_.x / shown.Width(), 1.0 * page_.y / shown.Height());
  }

  // Where a pixel of the screen lands when what `shown` covers is put in the middle of the page.
  Point2D OnPage(Point2D pixel, const Rect& shown = kWholeControl) const {
    const double scale = Scale(shown);
    return {(page_.x - shown.Width() * scale) / 2 + (pixel.x - shown.left) * scale,
            (page_.y - shown.Height() * scale) / 2 + (pixel.y - shown.top) * scale};
  }

  // A stroke on the page where the screen has one from `from` to `to`, within the few pixels by
  // which a view fits its tile more loosely or tightly.
  auto Shows(Point2D from, Point2D to, const Rect& shown = kWholeControl) const {
    return Contains(Runs(OnPage(from, shown), OnPage(to, shown), 3 * Scale(shown)));
  }

  // An area of the page where the screen has one between two corners.
  auto Covers(Point2D low, Point2D high) const {
    const Point2D from = OnPage(low);
    const Point2D to = OnPage(high);
    const double slack = 3 * Scale(kWholeControl);
    return AllOf(Field(&Rect::left, Near(from.x, slack)), Field(&Rect::top, Near(from.y, slack)),
                 Field(&Rect::right, Near(to.x, slack)), Field(&Rect::bottom, Near(to.y, slack)));
  }

  // The plan has one unit to a pixel, from the control's lower left corner.
  auto ShowsPlan(Point2D from, Point2D to) const {
    return Shows({from.x, 299 - from.y}, {to.x, 299 - to.y});
  }

  // A stroke on the page that stands for the line of one colour across a tile of the screen.
  auto ShowsScreenLine(ColorRef color, const Rect& shown = kWholeControl) {
    const auto [low, high] = ExtentOf(host_.Screenshot(), color);
    return Shows(low, high, shown);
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
  EXPECT_THAT(StrokesOf(job, kBlue), ShowsPlan({50, 200}, {350, 200}));
  EXPECT_THAT(StrokesOf(job, kRed), Shows({100, 75}, {300, 225}));

  // No paint comes between to put the sizes right.
  EXPECT_THAT(WorldAt({300, 199}), IsAbout(300, 100));
  const long added = host_.Call(L"AddRedBox", {20, 20, 60, 60});
  EXPECT_EQ(host_.Repaint().At(60, 40), kRed);
  host_.Call(L"DeleteRedline", {added});
  EXPECT_TRUE(host_.Repaint() == before);
}

TEST_F(PrintingTest, MarkupPrintsPlainlyWhereTheScreenShowsIt) {
  host_.Call(L"AddRedBox", {60, 40, 160, 140});
  host_.Call(L"AddRedHighlight", {200, 80, 300, 120});  // across the blue line
  const auto holdsBox = AllOf(SizeIs(4), Shows({60, 40}, {160, 40}), Shows({160, 40}, {160, 140}),
                              Shows({160, 140}, {60, 140}), Shows({60, 140}, {60, 40}));
  Choose(ID_REDLINE_EDIT);
  Click({60, 90});  // the screen now shows the box inverted, with grips
  ASSERT_EQ(host_.Call(L"Print"), 0);
  const std::string job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kRed), holdsBox);

  const std::vector<Rect> highlights = FillsOf(job, kHighlighterInk);
  ASSERT_THAT(highlights, SizeIs(1));
  EXPECT_THAT(highlights[0], Covers({200, 80}, {300, 120}));
  EXPECT_LT(job.find(kHighlighterInkSetting), job.find(kBlueSetting)) << "beneath the drawing";

  Choose(ID_REDLINE_LINE);
  Click({20, 280});
  Mouse(WM_MOUSEMOVE, {380, 280});  // a line that follows the mouse
  ASSERT_EQ(host_.Call(L"Print"), 0);
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kRed), holdsBox);
}

TEST_F(PrintingTest, ACircleIsPrintedWhole) {
  host_.Call(L"AddRedCircle", {200, 150, 40});
  ASSERT_EQ(host_.Call(L"Print"), 0);
  EXPECT_NEAR(ArcDegreesOf(printer_.TakeJob()), 360, 1);
}

TEST_F(PrintingTest, ANoteKeepsItsSizeAgainstThePicture) {
  // A control half as wide, whose picture is twice as large on the page.
  const HWND container = host_.Container().Window();
  RECT frame{};
  GetWindowRect(container, &frame);
  SetWindowPos(container, nullptr, 0, 0, frame.right - frame.left - 200,
               frame.bottom - frame.top - 150, SWP_NOMOVE | SWP_NOZORDER);
  const Rect smaller{0, 0, 200, 150};
  const SIZE shown = host_.Repaint().Size();
  ASSERT_EQ(shown.cx, smaller.right);
  ASSERT_EQ(shown.cy, smaller.bottom);

  host_.Call(L"AddRedText", {100, 50, 190, 140, "one two three four"});
  ASSERT_EQ(host_.Call(L"Print"), 0);
  const std::vector<int> baselines = BaselinesOf(printer_.TakeJob());
  ASSERT_GE(baselines.size(), 2u);

  // The screen's own font, in which the control writes a note that has none.
  const WindowDC screen(nullptr);
  const ScopedSelection systemFont(screen.Get(), GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  const double lineHeight = metrics.tmHeight * Scale(smaller);
  EXPECT_NEAR(baselines[1] - baselines[0], lineHeight, 0.05 * lineHeight);
  EXPECT_NEAR(baselines[0], OnPage({100, 50}, smaller).y + lineHeight, lineHeight);
}

// The lines of a note in the screen's own font that show inside its rectangle on the screen, as
// DrawText there breaks them: each takes the most words that DrawText keeps on one line together
// with the blank that follows them, for a word that fits only without it goes down a line.
std::vector<std::string> LinesOnScreen(const std::string& text, const Rect& note) {
  const WindowDC screen(nullptr);
  const ScopedSelection systemFont(screen.Get(), GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  const int pitch = metrics.tmHeight + metrics.tmExternalLeading;
  const auto staysOnOneLine = [&](const std::string& line) {
    RECT area{0, 0, note.Width() - 4, 0};
    DrawTextA(screen.Get(), line.data(), static_cast<int>(line.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING);
    return area.bottom <= pitch;
  };
  std::vector<std::string> words;
  std::istringstream split(text);
  for (std::string word; split >> word;) {
    words.push_back(word);
  }
  const std::size_t shown = (note.Height() - 4 + pitch - 1) / pitch;
  std::vector<std::string> lines;
  for (std::size_t next = 0; next < words.size() && lines.size() < shown;) {
    std::string line = words[next++];
    while (next < words.size() &&
           staysOnOneLine(line + " " + words[next] + (next + 1 < words.size() ? " " : ""))) {
      line += " " + words[next++];
    }
    lines.push_back(line);
  }
  return lines;
}

TEST_F(PrintingTest, ANoteBreaksItsLinesOnPaperWhereTheScreenBreaksThem) {
  const std::string longNote =
      "Check the door swing against the corridor width before the fire officer comes by to see "
      "the site on Tuesday.";
  ASSERT_EQ(longNote.size(), 108u);
  const std::pair<std::string, Rect> notes[] = {
      {longNote, {40, 40, 156, 290}},
      {longNote, {40, 40, 164, 290}},
      {"Construction sheet", {40, 40, 156, 62}},
      {"Construction sheet", {40, 40, 164, 62}},
  };
  for (const auto& [text, note] : notes) {
    host_.Call(L"DeleteAllRedlining");
    host_.Call(L"AddRedText", {note.left, note.top, note.right, note.bottom, text.c_str()});
    ASSERT_EQ(host_.Call(L"Print"), 0);
    EXPECT_EQ(TextLinesOf(printer_.TakeJob()), LinesOnScreen(text, note))
        << text << " " << note.Width();
  }
}

TEST_F(PrintingTest, ThePageShowsAPannedViewAsTheScreenDoes) {
  Choose(ID_ZOOM_PAN);
  Drag({100, 100}, {130, 160});
  const CPicture before = host_.Repaint();
  const auto holdsMovedLine = ShowsPlan({80, 140}, {380, 140});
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
  EXPECT_THAT(StrokesOf(printer_.TakeJob(), kBlack), ShowsPlan({50, 20}, {90, 80}));
  EXPECT_EQ(host_.Repaint().At(200, 150), kBlack);
}

TEST_F(PrintingTest, AViewportFillsThePageAlone) {
  OpenTiles();
  EXPECT_EQ(host_.Call(L"PrintVport", {2}), kErrorBadViewport);
  EXPECT_THAT(printer_.TakeJob(), IsEmpty());

  ASSERT_EQ(host_.Call(L"PrintVport", {1}), 0);
  const std::string job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kGreen), ShowsScreenLine(kGreen, kRightTile));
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

// A script is answered and shown nothing, for nobody may be there to close a message; the user of
// the menu is told.
TEST_F(PrintingTest, APageThatFailsIsAnsweredToAScriptAndToldToAUser) {
  for (const char* const function : {"StartPage", "EndPage", "EndDoc"}) {
    const ImportHook failing(function, FailToPrint);
    EXPECT_EQ(host_.Call(L"Print"), kErrorGeneral) << function;
    EXPECT_EQ(host_.Call(L"PrintVport", {0}), kErrorGeneral) << function;
  }

  const std::pair<const char*, std::string> failures[] = {
      {"StartPage", ""},
      {"EndPage", "Error: User aborted the printer job.Printing ends"},
      {"EndDoc", "Error: User aborted the printer job.Document ends"},
  };
  for (const auto& [function, message] : failures) {
    const ImportHook failing(function, FailToPrint);
    if (!message.empty()) robot_.ExpectMessage(kCaption, message);
    robot_.ExpectMessage(kCaption, "Error in printing the drawing");
    PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDOK); });
  }
}

TEST_F(PrintingTest, TheDialogPrintsAllOrTheActiveViewportOrNothing) {
  OpenTiles();
  PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDCANCEL); });
  EXPECT_THAT(printer_.TakeJob(), IsEmpty());

  PrintThroughDialog([](const Dialog& dialog) { dialog.Click(IDOK); });
  std::string job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kRed), ShowsScreenLine(kRed));
  EXPECT_THAT(StrokesOf(job, kGreen), Not(IsEmpty()));

  PrintThroughDialog([](const Dialog& dialog) {
    dialog.Click(rad2);  // Selection
    dialog.Click(IDOK);
  });
  job = printer_.TakeJob();
  EXPECT_THAT(StrokesOf(job, kRed), ShowsScreenLine(kRed, kLeftTile));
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
