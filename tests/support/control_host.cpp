/*
 * Runs the registered control inside a container window, as a host application would, and lets a
 * test call it, watch its events and see its pixels. The constructor embeds the control, connects
 * the event sink, loads or initializes the control and then activates it, in that order. Events
 * come back through CEventSink into `events` and on to `onEvent`. Posted messages wait until Pump
 * or PumpUntil empties the queue.
 */
#include "tests/support/control_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvo::test {
namespace {

class CEventSink final : public host::CNumberedDispatch<> {
 public:
  explicit CEventSink(ControlHost& host) : host_(host) {}

  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                      EXCEPINFO*, UINT*) override {
    Event event{member};
    // COM passes arguments last first, so the loop runs backwards to store them in the order of
    // the declaration.
    for (UINT i = parameters->cArgs; i-- > 0;) {
      event.arguments.push_back(Variant(parameters->rgvarg[i]).As<long>().value());
    }
    host_.events.push_back(event);
    // A copy, as the handler may replace itself.
    if (const auto handler = host_.onEvent) handler(event);
    return S_OK;
  }

 private:
  ControlHost& host_;
};

}  // namespace

CPicture PictureOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  CPicture picture({client.right, client.bottom});
  BitBlt(picture.DC(), 0, 0, client.right, client.bottom, WindowDC(window).Get(), 0, 0, SRCCOPY);
  return picture;
}

void PrintTo(const Event& event, std::ostream* out) {
  *out << "event " << event.id << ' ' << testing::PrintToString(event.arguments);
}

ControlHost::ControlHost(const HostOptions& options) : container_("Test", options.size, WS_POPUP) {
  const ComPtr<IOleObject> control = host::CreateControl();
  if (!control) throw std::runtime_error("the control is not registered");

  const ComPtr<host::CSite> site = options.makeSite
                                       ? options.makeSite(container_.Window())
                                       : MakeComObject<host::CSite>(container_.Window());
  site->ambients[DISPID_AMBIENT_USERMODE] = options.userMode;
  // emplace keeps a background that makeSite has already set, while the user mode above is
  // overwritten.
  site->ambients.emplace(DISPID_AMBIENT_BACKCOLOR, kWhite);
  EXPECT_EQ(container_.Embed(control, site), S_OK);
  // Connected before loading and activation, so that events fired during either are recorded.
  ConnectEvents();
  Put(L"SaveRedlineOnExit", false);
  Put(L"OpenWithRedline", false);
  if (options.load) {
    options.load(*control.Get());
  } else {
    EXPECT_EQ(As<IPersistStreamInit>()->InitNew(), S_OK);
  }
  if (options.activate) {
    EXPECT_EQ(
        container_.Activate(options.userMode ? OLEIVERB_UIACTIVATE : OLEIVERB_INPLACEACTIVATE),
        S_OK);
  }
}

ControlHost::~ControlHost() {
  Release();
}

void ControlHost::ConnectEvents() {
  IID eventsId{};
  As<IProvideClassInfo2>()->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &eventsId);
  ASSERT_EQ(As<IConnectionPointContainer>()->FindConnectionPoint(eventsId, eventSource_.Put()),
            S_OK);
  // The sink has no other owner: the connection keeps it alive until Unadvise, which needs the
  // cookie.
  ASSERT_EQ(eventSource_->Advise(MakeComObject<CEventSink>(*this).Get(), &eventCookie_), S_OK);
}

HWND ControlHost::Window() const {
  HWND window = nullptr;
  if (const auto inPlace = As<IOleInPlaceObject>()) inPlace->GetWindow(&window);
  return window;
}

DispatchResult ControlHost::Checked(const wchar_t* member, DispatchResult result) {
  EXPECT_EQ(result.status, S_OK) << ToNarrow(member);
  return result;
}

long ControlHost::Call(const wchar_t* method, std::vector<Variant> arguments) const {
  return Checked(method, Automation().Call(method, std::move(arguments))).As<long>().value_or(-1);
}

void ControlHost::Put(const wchar_t* property, const Variant& value) const {
  Checked(property, {Automation().Put(property, value)});
}

long ControlHost::Open(const std::string& path) {
  Put(L"DrawingName", path);
  const long result = Call(L"ReDraw");
  Pump();
  return result;
}

void ControlHost::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    container_.Dispatch(message);
  }
}

bool ControlHost::PumpUntil(const std::function<bool()>& done) {
  constexpr ULONGLONG kPatience = 60'000;
  constexpr DWORD kPause = 20;
  const ULONGLONG deadline = GetTickCount64() + kPatience;
  // The condition is tested before the deadline, so one that comes true late still counts. The
  // wait below ends at a message or after 20 ms, which also catches changes that bring no message.
  for (Pump(); !done(); Pump()) {
    if (GetTickCount64() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kPause, QS_ALLINPUT);
  }
  return true;
}

CPicture ControlHost::Screenshot() const {
  return PictureOf(Window());
}

CPicture ControlHost::Repaint() {
  // RDW_UPDATENOW paints before the call returns, so the screenshot shows the new picture.
  RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return Screenshot();
}

void ControlHost::Release() {
  // Moving the pointer out makes a second call skip this, as when the destructor follows a Release
  // in a test. The sink is cut off before Close, so events of the closing are not recorded.
  if (const ComPtr<IConnectionPoint> source = std::move(eventSource_)) {
    source->Unadvise(eventCookie_);
  }
  container_.Close();
}

}  // namespace korvo::test
