/*
 * Plays the container's side of embedding and checks the order in which the control calls back.
 * CLoggingSite turns the site's notifications into words in a log, and TakeLog empties that log,
 * so each check sees only what came since the last one. CSink counts what the control tells its
 * advisers and can veto an edit. CAggregate wraps the control in an outer object to test COM
 * identity. The Embedding fixture starts with the control inactive, and each test activates it as
 * far as it needs.
 */
#include <gmock/gmock.h>

#include "control/identifiers.h"
#include "platform/win32/com/himetric.h"
#include "tests/support/control_host.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;

// Writes down what the control tells its container.
class CLoggingSite final : public host::CSite {
 public:
  CLoggingSite(HWND window, std::vector<std::string>& log) : CSite(window), log_(log) {}

  STDMETHODIMP OnInPlaceActivate() override { return Log("active"); }
  STDMETHODIMP OnUIActivate() override { return Log("ui active"); }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return Log("ui inactive"); }
  STDMETHODIMP OnInPlaceDeactivate() override { return Log("inactive"); }
  STDMETHODIMP OnFocus(BOOL gained) override { return Log(gained ? "focus" : "no focus"); }
  STDMETHODIMP SaveObject() override { return Log("save"); }
  STDMETHODIMP EnableModeless(BOOL enable) override { return Log(enable ? "modeless" : "modal"); }
  STDMETHODIMP ShowPropertyFrame() override { return Log("properties"); }
  // S_OK tells the control that the container has used the key, so the control does not handle it
  // itself.
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return Log("key"); }
  using CSite::TranslateAccelerator;

 private:
  HRESULT Log(const char* entry) {
    log_.push_back(entry);
    return S_OK;
  }

  std::vector<std::string>& log_;
};

// One object serves both as the advise sink for view and closing and as the sink for property
// changes.
class CSink final : public ComObject<IAdviseSink, IPropertyNotifySink> {
 public:
  int viewChanges = 0;
  int closings = 0;
  std::vector<DISPID> changed;
  bool allowsEdits = true;

  STDMETHODIMP_(void) OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  STDMETHODIMP_(void) OnViewChange(DWORD, LONG) override { ++viewChanges; }
  STDMETHODIMP_(void) OnRename(IMoniker*) override {}
  STDMETHODIMP_(void) OnSave() override {}
  STDMETHODIMP_(void) OnClose() override { ++closings; }
  // S_FALSE forbids the change that the control is about to make.
  STDMETHODIMP OnRequestEdit(DISPID) override { return allowsEdits ? S_OK : S_FALSE; }
  STDMETHODIMP OnChanged(DISPID property) override {
    changed.push_back(property);
    return S_OK;
  }
};

// An extender, as Visual Basic wraps around every control.
class CAggregate final : public ComObject<IUnknown> {
 public:
  ComPtr<IUnknown> inner;

 private:
  // An interface that the wrapper lacks is sought in the control. The pointer returned carries no
  // reference of its own, because found gives its one up on return; inner keeps the control alive.
  IUnknown* FindInterface(REFIID id) override {
    ComPtr<IUnknown> found;
    inner->QueryInterface(id, found.PutVoid());
    return found.Get();
  }
};

class Embedding : public testing::Test {
 protected:
  HRESULT DoVerb(LONG verb) {
    return host.As<IOleObject>()->DoVerb(verb, nullptr, nullptr, 0, nullptr, nullptr);
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  // Declared before host, and therefore destroyed after it: the site holds a reference to this log
  // and may still write while the control shuts down.
  std::vector<std::string> log;
  ControlHost host{{.activate = false, .makeSite = [this](HWND window) {
                      return ComPtr<host::CSite>::Adopt(new CLoggingSite(window, log));
                    }}};
};

TEST(Identity, EveryInterfaceLeadsBackToTheAggregatingObject) {
  const OleSession session;
  const auto outer = MakeComObject<CAggregate>();
  const auto create = [&](REFIID id) {
    return CoCreateInstance(kKorvoClassId, outer.Get(), CLSCTX_INPROC_SERVER, id,
                            outer->inner.PutVoid());
  };
  // Under COM's rules an object created inside another may be asked for nothing but IUnknown at
  // first, since the outer object needs the inner one's own IUnknown.
  EXPECT_EQ(create(IID_IOleObject), CLASS_E_NOAGGREGATION);
  ASSERT_EQ(create(IID_IUnknown), S_OK);

  for (const IID& id :
       {IID_IDispatch, kKorvoDispatchId, IID_IOleObject, IID_IOleControl, IID_IOleWindow,
        IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject, IID_IViewObject, IID_IViewObject2,
        IID_IPersist, IID_IPersistStream, IID_IPersistStreamInit, IID_IPersistStorage,
        IID_IPersistPropertyBag, IID_IProvideClassInfo, IID_IProvideClassInfo2,
        IID_IConnectionPointContainer, IID_ISpecifyPropertyPages, IID_IPerPropertyBrowsing}) {
    ComPtr<IUnknown> part;
    ASSERT_EQ(outer->QueryInterface(id, part.PutVoid()), S_OK) << std::hex << id.Data1;
    // COM compares objects by their IUnknown, so each part must lead to the outer object and not
    // to the control inside.
    EXPECT_EQ(Query<IUnknown>(part).Get(), outer.Get());
  }
  // Connection points are objects of their own, reached through the container interface, and so
  // the control must not answer for them.
  EXPECT_FALSE(Query<IConnectionPoint>(outer));
  outer->AddRef();
  // A count of 1 shows that the parts handed out in the loop left no reference behind.
  EXPECT_EQ(outer->Release(), 1u);
}

TEST_F(Embedding, GoesThroughTheStatesInOrder) {
  ASSERT_EQ(host.Container().Activate(OLEIVERB_INPLACEACTIVATE), S_OK);
  EXPECT_THAT(TakeLog(), ElementsAre("active"));
  const HWND window = host.Window();
  EXPECT_TRUE(IsWindowVisible(window));

  // Stands in for a click: Windows sends this message before the press itself, and the control
  // becomes UI active on it.
  SendMessageA(window, WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
  EXPECT_THAT(TakeLog(), ElementsAre("ui active", "focus"));
  EXPECT_EQ(GetFocus(), window);

  // Posted rather than sent, because a sent message goes straight to the window procedure and
  // misses the message loop, where keys are offered as accelerators.
  PostMessageA(window, WM_KEYDOWN, VK_TAB, 0);
  host.Pump();
  EXPECT_EQ(DoVerb(OLEIVERB_PROPERTIES), S_OK);
  // The container is made modal before the property frame appears and released after it.
  EXPECT_THAT(TakeLog(), ElementsAre("key", "modal", "properties", "modeless"));

  // Changing a property gives the control something to save, which OLECLOSE_SAVEIFDIRTY asks
  // about.
  host.Put(L"EnableMenu", 0);
  host.As<IOleObject>()->Close(OLECLOSE_SAVEIFDIRTY);
  EXPECT_THAT(TakeLog(), ElementsAre("ui inactive", "no focus", "inactive", "save"));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Embedding, AnswersVerbsThatItDoesNotKnow) {
  EXPECT_EQ(DoVerb(OLEIVERB_OPEN), E_NOTIMPL);
  EXPECT_EQ(host.Window(), nullptr);
  // A positive verb that is not known is reported, yet still carried out as the primary one, so a
  // window appears.
  EXPECT_EQ(DoVerb(7), OLEOBJ_S_INVALIDVERB);
  EXPECT_NE(host.Window(), nullptr);
  EXPECT_EQ(DoVerb(OLEIVERB_HIDE), S_OK);
  EXPECT_EQ(host.Window(), nullptr);
}

TEST_F(Embedding, SurvivesTheLossOfItsWindowAndOfItsSite) {
  ASSERT_EQ(DoVerb(OLEIVERB_UIACTIVATE), S_OK);
  // The window goes without the control being asked. It must notice and make a new one for the
  // next verb.
  DestroyWindow(host.Window());
  EXPECT_EQ(host.Window(), nullptr);
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
  EXPECT_TRUE(IsWindow(host.Window()));

  host.As<IOleObject>()->SetClientSite(nullptr);
  EXPECT_EQ(host.Window(), nullptr);
  // Without a site there is no container window to be placed in.
  EXPECT_EQ(DoVerb(OLEIVERB_SHOW), E_UNEXPECTED);
}

TEST_F(Embedding, ItsWindowGoesWhereTheContainerPutsIt) {
  ASSERT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
  const RECT position{10, 20, 210, 120};
  const RECT clip{0, 50, 400, 300};
  host.As<IOleInPlaceObject>()->SetObjectRects(&position, &clip);

  RECT placed{};
  GetClientRect(host.Window(), &placed);
  // Two points are mapped, the two corners of the rectangle.
  MapWindowPoints(host.Window(), host.Container().Window(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_TRUE(EqualRect(&placed, &position));
  RECT visible{};
  GetWindowRgnBox(host.Window(), &visible);
  // A window region is measured from the window's own corner: the clip begins at 50 and the window
  // at 20, which leaves 30.
  EXPECT_EQ(visible.top, 30);

  // An empty clip means no clipping at all, not a window that is wholly hidden.
  const RECT noClip{};
  host.As<IOleInPlaceObject>()->SetObjectRects(&position, &noClip);
  EXPECT_EQ(GetWindowRgnBox(host.Window(), &visible), ERROR) << "the window has no region";
}

TEST_F(Embedding, TellsItsSinksOfANewExtentAndOfClosing) {
  const auto sink = MakeComObject<CSink>();
  const auto object = host.As<IOleObject>();
  DWORD cookie = 0;
  object->Advise(sink.Get(), &cookie);
  host.As<IViewObject>()->SetAdvise(DVASPECT_CONTENT, 0, sink.Get());

  SIZE extent{};
  object->GetExtent(DVASPECT_CONTENT, &extent);
  EXPECT_EQ(extent.cx, PixelsToHimetric({240, 240}).cx);
  SIZE wider{9000, 3000};
  EXPECT_EQ(object->SetExtent(DVASPECT_CONTENT, &wider), S_OK);
  // Read back through another interface, to show that both share one extent.
  host.As<IViewObject2>()->GetExtent(DVASPECT_CONTENT, -1, nullptr, &extent);
  EXPECT_EQ(extent.cx, 9000);
  EXPECT_EQ(sink->viewChanges, 1);

  object->Close(OLECLOSE_NOSAVE);
  EXPECT_EQ(sink->closings, 1);
}

TEST_F(Embedding, FiresNothingUntilEveryFreezeIsLifted) {
  ASSERT_EQ(DoVerb(OLEIVERB_INPLACEACTIVATE), S_OK);
  int x = 0;
  // Freezes are counted. After the four calls the count is 1, 2, 1 and 0, so the moves to x = 1, 2
  // and 3 are dropped, not kept for later, and only x = 4 is reported.
  for (const BOOL freeze : {TRUE, TRUE, FALSE, FALSE}) {
    host.As<IOleControl>()->FreezeEvents(freeze);
    SendMessageA(host.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(++x, 9));
  }
  EXPECT_THAT(host.events, ElementsAre(Event{DISPID_MOUSEMOVE, {0, 0, 4, 9}}));
}

TEST_F(Embedding, ReportsChangedPropertiesAndLetsASinkGuardTheColour) {
  const auto sink = MakeComObject<CSink>();
  ComPtr<IConnectionPoint> point;
  host.As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink, point.Put());
  DWORD cookie = 0;
  // The sink has two interfaces, each with its own IUnknown, so the cast must pick one.
  ASSERT_EQ(point->Advise(static_cast<IPropertyNotifySink*>(sink.Get()), &cookie), S_OK);

  host.Put(L"Units", 2);
  host.Put(L"BackColor", kBlack);
  sink->allowsEdits = false;
  EXPECT_EQ(host.Automation().Put(L"BackColor", kWhite), CTL_E_SETNOTPERMITTED);
  EXPECT_EQ(host.Get<OleColor>(L"BackColor"), kBlack);

  EXPECT_EQ(point->Unadvise(cookie), S_OK);
  EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
  host.Put(L"Units", 3);
  // One entry per change made while connected: 14 is Units. The vetoed colour and the change after
  // Unadvise add nothing.
  EXPECT_THAT(sink->changed, ElementsAre(14, DISPID_BACKCOLOR));
}

}  // namespace
}  // namespace korvo::test
