/*
 * Drives the control through its COM interfaces and compares what it paints with known pixels,
 * both in its own window and through OleDraw into contexts that the tests supply. The fixture
 * writes a red and a blue plate; a host opens one, and the tests sample the plate's middle, (200,
 * 150) in a 400 by 300 picture, and points outside it. Other tests fix when a newly named or
 * rewritten file is opened, that repeated paints keep the number of GDI objects steady, and how
 * the control fares under a modal dialog.
 */
#include <gtest/gtest.h>

#include "platform/win32/com/himetric.h"
#include "tests/control/core/drawings.h"
#include "tests/support/control_host.h"
#include "tests/support/dialog_robot.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

// Wine keeps no count, but takes the index in a handle's low word for the handle.
int CountGdiObjects() {
  auto count = static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  // Zero is the null handle, so the walk starts at 1. The index is wider than 16 bits because a
  // 16-bit one could never pass 0xFFFF and end the loop.
  for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  return count;
}

// Members are initialised in the order they are declared, so folder has to stand above the two
// paths written into it.
class Painting : public testing::Test {
 protected:
  TempFolder folder;
  const std::string red = folder.Write("red.dxf", Plate(kRedIndex).Ascii());
  const std::string blue = folder.Write("blue.dxf", Plate(kBlueIndex).Ascii());
};

TEST_F(Painting, TwoControlsShowTheirOwnDrawingsOnTheirOwnBackgrounds) {
  ControlHost first;
  ControlHost second;
  // SWP_NOSIZE makes the zero width and height ignored. The move by 500 pixels keeps the second
  // window, 400 wide, from lying over the first.
  SetWindowPos(second.Container().Window(), nullptr, 500, 0, 0, 0, SWP_NOSIZE);
  second.Put(L"BackColor", kBlack);
  ASSERT_EQ(first.Open(red), 0);
  ASSERT_EQ(second.Open(blue), 0);

  EXPECT_EQ(first.Repaint().At(200, 150), kRed);
  EXPECT_EQ(first.Screenshot().At(350, 50), kWhite);
  EXPECT_EQ(second.Repaint().At(200, 150), kBlue);
  EXPECT_EQ(second.Screenshot().At(350, 50), kBlack);
}

TEST_F(Painting, APaintOfACornerOpensTheNewDrawingAndTheRestFollows) {
  ControlHost host;
  ASSERT_EQ(host.Open(red), 0);
  // Naming a drawing paints nothing by itself: with no part of the window invalid, the old plate
  // is still there after the messages have run.
  host.Put(L"DrawingName", blue);
  host.Pump();
  EXPECT_EQ(host.Screenshot().At(200, 150), kRed);

  // These 20 by 20 pixels lie far from the plate, yet its middle must turn blue. The paint that
  // opens the new drawing has to get the whole window redrawn, or the old picture would remain
  // around the corner.
  const RECT corner{0, 0, 20, 20};
  InvalidateRect(host.Window(), &corner, FALSE);
  host.Pump();
  EXPECT_EQ(host.Screenshot().At(200, 150), kBlue);
}

// When the system last saw the file written; null to read it, else to set it.
void WriteTime(const std::string& path, FILETIME* read, const FILETIME* write) {
  const HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, 0,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  // A failed ASSERT leaves only this function; the test that called it goes on.
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // The null arguments leave the creation and access times out of it, so only the time of the last
  // write is read or set.
  EXPECT_TRUE(read ? GetFileTime(file, nullptr, nullptr, read)
                   : SetFileTime(file, nullptr, nullptr, write));
  CloseHandle(file);
}

TEST_F(Painting, AnUnreadableFileShowsTheLogoAndIsTriedAgainOnceItHasChanged) {
  ControlHost host;
  // With no drawing open the control paints its logo, which serves as the reference for the
  // failures below.
  const CPicture logo = host.Repaint();
  ASSERT_EQ(host.Open(red), 0);

  const std::string drawing = Plate(kBlueIndex).Ascii();
  // The dashes are exactly as long as the real drawing, so the later rewrite changes the contents
  // but not the size.
  const std::string plan = folder.Write("plan.dxf", std::string(drawing.size(), '-'));
  EXPECT_EQ(host.Open(plan), -123);
  EXPECT_TRUE(host.Screenshot() == logo);
  EXPECT_EQ(host.Call(L"GetLayerCount"), -123);

  // A file of the same length that claims to be as old is taken to be the same.
  FILETIME written{};
  // The time is taken before the rewrite and put back after it. With length and time both
  // unchanged, the control keeps to its failure and does not notice that the file is now good.
  WriteTime(plan, &written, nullptr);
  folder.Write("plan.dxf", drawing);
  WriteTime(plan, nullptr, &written);
  EXPECT_EQ(host.Call(L"ReDraw"), -123);
  EXPECT_TRUE(host.Repaint() == logo);

  // The same contents again, but this time the new write time stays, and the next paint alone
  // opens the file without another call of Open.
  folder.Write("plan.dxf", drawing);
  EXPECT_EQ(host.Repaint().At(200, 150), kBlue);
}

TEST_F(Painting, AFileThatBreaksOffIsShownInPartAndReportedOnce) {
  const std::string whole = Plate(kRedIndex).Line({0, 0}, {1, 1}).Circle({0, 0}, 1).Ascii();
  ControlHost host;
  // The cut falls 12 characters after the start of the word CIRCLE, six past its end, so the file
  // stops inside that entity while the plate and the line before it are whole.
  EXPECT_EQ(host.Open(folder.Write("cut.dxf", whole.substr(0, whole.find("CIRCLE") + 12))), -123);
  EXPECT_EQ(host.Screenshot().At(200, 150), kRed);
  EXPECT_EQ(host.Call(L"ReDraw"), 0);
}

TEST_F(Painting, WithoutAWindowItDrawsIntoTheBoundsOfAMappedContext) {
  ControlHost host({.activate = false});
  host.Put(L"DrawingName", red);
  CPicture page({600, 400});
  // Ten logical units make one pixel, so the bounds from (1000, 500) to (5000, 3500) cover the
  // pixels from (100, 50) to (500, 350). That is 400 by 300 with its middle at (300, 200). The
  // last two points below lie just right of and just above it and must stay black.
  SetMapMode(page.DC(), MM_ANISOTROPIC);
  SetWindowExtEx(page.DC(), 10, 10, nullptr);
  SetViewportExtEx(page.DC(), 1, 1, nullptr);
  const RECT bounds{1000, 500, 5000, 3500};
  ASSERT_EQ(OleDraw(host.As<IOleObject>().Get(), DVASPECT_CONTENT, page.DC(), &bounds), S_OK);
  // SetMapMode returns the mode it replaces, so one call checks that drawing left the mapping
  // alone and puts the page back into pixels for the reads below.
  EXPECT_EQ(SetMapMode(page.DC(), MM_TEXT), MM_ANISOTROPIC);

  EXPECT_EQ(page.At(300, 200), kRed);
  EXPECT_NEAR(page.Count(kRed), 100 * 100, 400);
  EXPECT_EQ(page.At(490, 60), kWhite);
  EXPECT_EQ(page.At(510, 60), kBlack);
  EXPECT_EQ(page.At(490, 40), kBlack);
}

// Some containers move the control with SetObjectRects alone, and later draw it themselves at its
// extent, as when a pop-up menu uncovers their window.
TEST_F(Painting, AContainerThatOnlyMovesTheWindowDrawsItAtTheSizeItIsShown) {
  ControlHost host;
  ASSERT_EQ(host.Open(red), 0);
  const RECT shown{0, 0, 200, 150};
  host.As<IOleInPlaceObject>()->SetObjectRects(&shown, &shown);

  SIZEL extent{};
  host.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
  const SIZE pixels = HimetricToPixels(extent);
  ASSERT_EQ(pixels.cx, 200);
  ASSERT_EQ(pixels.cy, 150);
  CPicture drawn(pixels);
  const RECT bounds{0, 0, pixels.cx, pixels.cy};
  ASSERT_EQ(OleDraw(host.As<IOleObject>().Get(), DVASPECT_CONTENT, drawn.DC(), &bounds), S_OK);
  EXPECT_NEAR(drawn.Count(kRed), 50 * 50, 200) << "the plate is half as wide as in 400 by 300";
  EXPECT_EQ(drawn, host.Repaint());

  // An extent that the container chose for this very size is kept to the hundredth.
  SIZEL chosen{9000, 3000};
  // 9000 hundredths of a millimetre are seldom a whole number of pixels. At 96 dpi they are
  // 340.16, and 340 pixels convert back to 8996, so an extent worked out anew from the window
  // would lose the chosen one.
  host.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &chosen);
  const SIZE chosenPixels = HimetricToPixels(chosen);
  const RECT placed{0, 0, chosenPixels.cx, chosenPixels.cy};
  host.As<IOleInPlaceObject>()->SetObjectRects(&placed, &placed);
  host.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
  EXPECT_EQ(extent.cx, 9000);
  EXPECT_EQ(extent.cy, 3000);

  // A window opened where the container's window context puts it has that size as well.
  ASSERT_EQ(host.As<IOleInPlaceObject>()->InPlaceDeactivate(), S_OK);
  ComPtr<IOleClientSite> site;
  host.As<IOleObject>()->GetClientSite(site.Put());
  const HWND container = host.Container().Window();
  RECT context{};
  GetClientRect(container, &context);
  ASSERT_EQ(host.As<IOleObject>()->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0,
                                          container, &context),
            S_OK);
  host.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
  // A client rectangle starts at (0, 0), so its right and bottom are its width and height.
  EXPECT_EQ(HimetricToPixels(extent).cx, context.right);
  EXPECT_EQ(HimetricToPixels(extent).cy, context.bottom);
}

TEST_F(Painting, AnOldStyleMetafileGetsTheLinesToo) {
  ControlHost host({.activate = false});
  const DxfBuilder dxf = Plate(kRedIndex).Line({0, 250}, {400, 250}).Color(kBlueIndex);
  host.Put(L"DrawingName", folder.Write("ruled.dxf", dxf.Ascii()));
  const HDC recorder = CreateMetaFileA(nullptr);
  const RECT bounds{0, 0, 400, 300};
  ASSERT_EQ(OleDraw(host.As<IOleObject>().Get(), DVASPECT_CONTENT, recorder, &bounds), S_OK);

  CPicture page({400, 300});
  // Closing the recorder ends its context and yields the metafile, which the test then has to
  // delete.
  const HMETAFILE metafile = CloseMetaFile(recorder);
  PlayMetaFile(page.DC(), metafile);
  DeleteMetaFile(metafile);
  EXPECT_EQ(page.At(200, 150), kRed);
  EXPECT_NEAR(page.Count(kBlue), 400, 10);
}

TEST_F(Painting, RepeatedPaintsLeakNoGdiObjects) {
  ControlHost host;
  const std::string unreadable = folder.Write("empty.dxf", "");
  const auto work = [&] {
    for (const std::string& path : {red, unreadable, std::string(KORVO_SAMPLE)}) {
      host.Open(path);
      host.Repaint();
    }
  };
  // The first round runs before the count, so that whatever is created once and then kept is
  // already part of the baseline.
  work();
  const int before = CountGdiObjects();
  for (int round = 0; round < 10; ++round) {
    work();
  }
  EXPECT_EQ(CountGdiObjects(), before);

  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, kRed));
  EXPECT_GT(CountGdiObjects(), before) << "the count cannot see a leak";
}

TEST_F(Painting, ADrawingNamedUnderADialogIsOpenedAfterIt) {
  ControlHost host;
  ASSERT_EQ(host.Open(red), 0);
  DialogRobot robot;
  // The script runs while AboutBox has not yet returned. Until the dialog closes, ReDraw fails and
  // a render still shows the old plate; the blue one appears only after the Pump below.
  robot.Expect("About Korvo", [&](const Dialog& about) {
    host.Put(L"DrawingName", blue);
    EXPECT_EQ(host.Call(L"ReDraw"), -123);
    CPicture picture({400, 300});
    host.Container().Render(picture);
    EXPECT_EQ(picture.At(200, 150), kRed);
    about.Click(IDOK);
  });
  host.Call(L"AboutBox");
  host.Pump();
  EXPECT_EQ(host.Screenshot().At(200, 150), kBlue);
}

TEST_F(Painting, TheControlOutlivesADialogUnderWhichItIsReleased) {
  ControlHost host;
  ASSERT_EQ(host.Open(red), 0);
  IDispatch* const unowned = host.As<IDispatch>().Get();
  const auto isLoaded = [] {
    // A delay of zero unloads idle libraries at once, so a module that is still there is still in
    // use.
    CoFreeUnusedLibrariesEx(0, 0);
    return GetModuleHandleA("KORVO50.OCX") != nullptr;
  };
  DialogRobot robot;
  robot.Expect("About Korvo", [&](const Dialog& about) {
    host.Release();
    EXPECT_TRUE(isLoaded());
    about.Click(IDOK);
  });
  DISPPARAMS none{};
  // The script releases the host in the middle of this call, so the control has to hold itself
  // until Invoke returns. The pointer must not be used after that.
  EXPECT_EQ(unowned->Invoke(DISPID_ABOUTBOX, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr,
                            nullptr),
            S_OK);
  EXPECT_FALSE(isLoaded());
}

}  // namespace
}  // namespace korvo::test
