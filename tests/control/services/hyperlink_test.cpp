#include "tests/control/input/user_fixture.h"
#include "tests/control/services/import_hook.h"
#include "tests/control/services/loopback_server.h"
#include "tests/control/services/service_site.h"

#include <hlink.h>

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes where the system is asked to take the host.
class HyperlinkTest : public UserTest {
 protected:
  HyperlinkTest() { visits_.clear(); }
  ~HyperlinkTest() override { SetHomePage(nullptr); }

  static void SetHomePage(const char* address) {
    WriteProfileStringA("Korvo", "HOMEPAGE", address);
  }

  static HRESULT Visit(std::string place) {
    visits_.push_back(std::move(place));
    return S_OK;
  }
  static HRESULT WINAPI Navigate(LPCWSTR target, LPCWSTR, LPCWSTR, IUnknown*, IBindCtx*, void*,
                                 DWORD, DWORD) {
    return Visit(ToNarrow(target));
  }
  static HRESULT WINAPI GoBack(IUnknown*) { return Visit("back"); }
  static HRESULT WINAPI GoForward(IUnknown*) { return Visit("forward"); }

  static inline std::vector<std::string> visits_;
  ImportHook navigate_{"HlinkSimpleNavigateToString", Navigate};
  ImportHook back_{"HlinkGoBack", GoBack};
  ImportHook forward_{"HlinkGoForward", GoForward};
};

TEST_F(HyperlinkTest, ALinkToAPageGoesToTheHostAndOneToADrawingIsFetched) {
  LoopbackServer server;
  const auto follow = [&](const std::string& target) {
    host_.Call(L"DeleteAllRedlining");
    AddLink(target);
    Click({100, 40});
  };

  follow(server.Url("/index.html"));
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), plan_);

  follow(server.Url("/next.dxf?sheet=2"));
  EXPECT_EQ(server.Serve(host_, DxfBuilder().Line({0, 0}, {1, 1}).Ascii()), "/next.dxf?sheet=2");
  EXPECT_TRUE(host_.PumpUntil([&] { return host_.Call(L"GetBlockCount") == 0; }));
  EXPECT_THAT(visits_, ElementsAre(server.Url("/index.html")));
}

TEST_F(HyperlinkTest, ADrawingThatCannotBeOpenedLeavesTheShownOneAndNoHistory) {
  const std::string missing = folder_.PathOf("missing.dxf");
  const std::string broken = folder_.Write("broken.dwg", "AC1012 and nothing more");
  for (const std::string& target : {missing, broken}) {
    host_.Call(L"DeleteAllRedlining");
    AddLink(target);
    const CPicture shown = host_.Repaint();
    robot_.ExpectMessage("BRIX Korvo Sightbox Ver 1.0",
                         "The hyperlink target cannot be opened:\n" + target);
    Click({100, 40});
    ASSERT_EQ(host_.Get<std::string>(L"DrawingName"), plan_);
    ASSERT_TRUE(host_.Repaint() == shown) << target;
    Choose(ID_LINK_GO_BACK);
    EXPECT_TRUE(host_.Repaint() == shown) << target;
  }
  EXPECT_THAT(visits_, IsEmpty());
}

TEST_F(HyperlinkTest, GoBackAndForwardStepThroughTheDrawingsThatLinksOpened) {
  const std::string next = folder_.Write("next.dxf", DxfBuilder().Line({0, 0}, {1, 1}).Ascii());
  AddLink(next);
  Click({100, 40});
  host_.Repaint();
  EXPECT_EQ(host_.Call(L"GetBlockCount"), 0);
  const auto shows = [&](const std::string& name) {
    host_.Repaint();
    return host_.Get<std::string>(L"DrawingName") == name &&
           host_.Call(L"GetBlockCount") == (name == plan_ ? 2 : 0);
  };
  EXPECT_TRUE(shows(next));
  Choose(ID_LINK_GO_BACK);
  EXPECT_TRUE(shows(plan_));
  Choose(ID_LINK_GO_BACK);
  EXPECT_TRUE(shows(plan_));
  Choose(ID_LINK_GO_FORWARD);
  EXPECT_TRUE(shows(next));
  Choose(ID_LINK_GO_FORWARD);
  EXPECT_TRUE(shows(next));
  EXPECT_THAT(visits_, IsEmpty());
}

TEST_F(HyperlinkTest, WelcomeGoesToTheHomePageOfTheProfileOrNowhere) {
  Choose(ID_WELCOME);
  SetHomePage("http://home.example/");
  Choose(ID_WELCOME);
  EXPECT_THAT(visits_, ElementsAre("http://home.example/"));
}

TEST_F(HyperlinkTest, OnlyAHostThatNavigatesIsAskedToGoBackAndForward) {
  Choose(ID_LINK_GO_BACK);
  Choose(ID_LINK_GO_FORWARD);
  EXPECT_THAT(visits_, IsEmpty());

  const auto frame = MakeComObject<ComObject<IUnknown>>();
  ControlHost browser({.makeSite = SiteOffering(IID_IHlinkFrame, frame.Get())});
  SendMessageA(browser.Window(), WM_COMMAND, ID_LINK_GO_BACK, 0);
  SendMessageA(browser.Window(), WM_COMMAND, ID_LINK_GO_FORWARD, 0);
  EXPECT_THAT(visits_, ElementsAre("back", "forward"));
}

}  // namespace
}  // namespace korvo::test
