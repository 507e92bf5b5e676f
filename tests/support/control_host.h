#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/host/container.h"

namespace korvo::test {

using host::CPicture;

// What a window shows at this moment.
CPicture PictureOf(HWND window);

// Enters COM's apartment for the length of a test.
class OleSession {
 public:
  OleSession() { OleInitialize(nullptr); }
  ~OleSession() { OleUninitialize(); }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
};

// An event that the control fired; all their arguments are whole numbers.
struct Event {
  DISPID id = 0;
  std::vector<long> arguments{};

  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& event, std::ostream* out);

struct HostOptions {
  SIZE size{400, 300};
  bool userMode = true;
  // False: the control has a site but no window.
  bool activate = true;
  // Stands in for InitNew, to load the control from somewhere.
  std::function<void(IOleObject& control)> load{};
  // Makes a site that does more than host::CSite.
  std::function<ComPtr<host::CSite>(HWND window)> makeSite{};
};

// The registered control in a container of its own, on a white background. It starts with
// SaveRedlineOnExit and OpenWithRedline off, so that tests leave no markup for one another.
//
//   ControlHost host;
//   ASSERT_EQ(host.Open(folder.Write("plan.dxf", dxf.Ascii())), 0);
//   EXPECT_EQ(host.Call(L"ZoomScale", {0, 2.0}), 0);
//   EXPECT_EQ(host.Repaint().At(200, 150), kRed);
class ControlHost {
 public:
  explicit ControlHost(const HostOptions& options = {});
  ~ControlHost();

  // What the control has fired, and something to do inside each event.
  std::vector<Event> events;
  std::function<void(const Event&)> onEvent;

  host::CContainer& Container() { return container_; }
  DispatchClient Automation() const { return container_.Automation(); }
  template <typename Interface>
  ComPtr<Interface> As() const {
    return Query<Interface>(container_.Control());
  }
  // The control's own window; null when it has none.
  HWND Window() const;

  // These three fail the test when the call itself does. Call gives the method's result code.
  long Call(const wchar_t* method, std::vector<Variant> arguments = {}) const;
  void Put(const wchar_t* property, const Variant& value) const;
  template <typename Value>
  Value Get(const wchar_t* property) const {
    return Checked(property, Automation().Get(property)).As<Value>().value_or(Value{});
  }

  // Sets DrawingName, reads the drawing and lets the window paint. Gives ReDraw's result.
  long Open(const std::string& path);

  // Dispatches what waits in the message queue, paints included, as a host's loop does.
  void Pump();
  // Pumps until `done` holds; false when that has not happened after many seconds.
  bool PumpUntil(const std::function<bool()>& done);

  // What the window shows at this moment.
  CPicture Screenshot() const;
  // What it shows after a paint of all of it.
  CPicture Repaint();

  // Closes the control and drops every reference to it. May be called inside an event.
  void Release();

 private:
  static DispatchResult Checked(const wchar_t* member, DispatchResult result);
  void ConnectEvents();

  OleSession session_;
  host::CContainer container_;
  ComPtr<IConnectionPoint> eventSource_;
  DWORD eventCookie_ = 0;
};

}  // namespace korvo::test
