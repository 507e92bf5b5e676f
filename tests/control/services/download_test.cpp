/*
 * Feeds the control drawings from a loopback server and watches what a download does to the
 * drawing on show. Begin starts one and stops after the first piece, for tests that then finish
 * it, cut it off or drop it. The block count tells which drawing is open, and the temporary folder
 * tells whether a download still holds its file; the fixture's destructor checks that none is
 * left. Other tests cover how names are sorted into files, downloads and refusals, and where
 * redline markup is kept.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "control/services/download.h"
#include "drawing/result_codes.h"
#include "tests/control/input/user_fixture.h"
#include "tests/control/services/loopback_server.h"
#include "tests/control/services/service_site.h"

#include <urlmon.h>

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// SPARE and POST. RemoteDrawing adds THIRD, so the count alone tells which of the two drawings is
// open.
constexpr long kPlanBlocks = 2;
constexpr long kRemoteBlocks = 3;
// More than a moniker holds back to guess the type of the contents.
constexpr std::size_t kPiece = 5000;

// Three pieces and a bit, with what tells it from the plan at the very end.
std::string RemoteDrawing() {
  DxfBuilder dxf = Plan();
  dxf.BeginBlock("THIRD").EndBlock();
  // Filled up with short lines to at least 15000 bytes. The red line follows the filling, so a
  // drawing opened before its last piece came would lack it.
  while (dxf.Ascii().size() < 3 * kPiece)
    dxf.Line({10, 10}, {20, 10});
  return dxf.Line({50, 150}, {350, 150}).Color(1).Ascii();
}

// What a browser offers to the controls on a page.
class CPageBindHost final : public ComObject<IBindHost> {
 public:
  explicit CPageBindHost(const std::string& page) {
    CreateURLMoniker(nullptr, ToWide(page).c_str(), page_.Put());
  }

  std::vector<std::string> names;

  STDMETHODIMP CreateMoniker(LPOLESTR name, IBindCtx*, IMoniker** moniker, DWORD) override {
    names.push_back(ToNarrow(name));
    // The page is the base, so a relative name is resolved beside it: sheets/a.dxf on the page
    // /site/index.html becomes /site/sheets/a.dxf.
    return CreateURLMoniker(page_.Get(), name, moniker);
  }
  STDMETHODIMP MonikerBindToStorage(IMoniker* moniker, IBindCtx* context,
                                    IBindStatusCallback* callback, REFIID id,
                                    void** result) override {
    // The callback has to be on the bind context before the binding starts, as that is where the
    // moniker looks for it.
    RegisterBindStatusCallback(context, callback, nullptr, 0);
    return moniker->BindToStorage(context, nullptr, id, result);
  }
  STDMETHODIMP MonikerBindToObject(IMoniker*, IBindCtx*, IBindStatusCallback*, REFIID,
                                   void** result) override {
    return Refuse(result, E_NOTIMPL);
  }

 private:
  ComPtr<IMoniker> page_;
};

// The control shows the plan, and has a temporary folder of its own, which must end up empty.
class DownloadTest : public UserTest {
 protected:
  // Windows looks at TMP first for the temporary folder. The base class has opened the plan by
  // now, so what turns up here comes from what the test does next.
  DownloadTest() { SetEnvironmentVariableA("TMP", temp_.Path().c_str()); }
  ~DownloadTest() override {
    // The control goes first, as it may still be in the middle of a download. TMP is taken back
    // before the folder is deleted along with the members.
    host_.Release();
    EXPECT_THAT(TempFiles(), IsEmpty());
    SetEnvironmentVariableA("TMP", nullptr);
  }

  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(temp_.Path())) {
      names.push_back(file.path().filename().string());
    }
    return names;
  }

  void Ask() { host_.Put(L"DrawingName", server_.Url("/plan.dxf")); }

  // Leaves a download waiting for all but its first piece. A test cannot go on where it fails, so
  // each call is wrapped in ASSERT_NO_FATAL_FAILURE.
  void Begin(std::string_view status = "200 OK") {
    Ask();
    server_.TakeRequest(host_);
    // The head promises the full length but 5000 bytes follow, so more is known to be on its way.
    // The temporary file is the sign that the first piece has got through.
    server_.SendHead(drawing_.size(), status);
    server_.Send(drawing_.substr(0, kPiece));
    ASSERT_TRUE(host_.PumpUntil([&] { return TempFiles().size() == 1; }));
  }

  void SendRest() {
    server_.Send(drawing_.substr(kPiece));
    server_.HangUp();
  }

  // The file is gone, the plan is still open, the state has not moved to complete, and no event
  // has reached the host.
  void ExpectGivenUp() {
    EXPECT_TRUE(host_.PumpUntil([&] { return TempFiles().empty(); }));
    EXPECT_EQ(host_.Call(L"GetBlockCount"), kPlanBlocks);
    EXPECT_EQ(host_.Get<long>(L"ReadyState"), READYSTATE_LOADED);
    EXPECT_THAT(host_.events, IsEmpty());
  }

  static bool Arrives(ControlHost& host) {
    return host.PumpUntil([&] { return host.Call(L"GetBlockCount") == kRemoteBlocks; });
  }

  const std::string drawing_ = RemoteDrawing();
  TempFolder temp_;
  LoopbackServer server_;
};

TEST(DrawingNames, FilesInEverySpellingAreReadAsWindowsResolvesThemAndOnlyURLsAreFetched) {
  using enum DrawingNameKind;
  const TempFolder folder;
  const std::string plan = folder.Write("plan.dxf", "");
  std::string slashed = plan;
  std::ranges::replace(slashed, '\\', '/');
  const struct {
    std::string name;
    DrawingNameKind alone;
    DrawingNameKind besidePage;
    std::string path;
  } cases[] = {
      {plan, kFile, kFile, plan},
      {slashed, kFile, kFile, slashed},
      {"file:///" + slashed, kFile, kFile, plan},
      {"FILE://" + slashed, kFile, kFile, plan},
      {"file://localhost/" + slashed, kFile, kFile, plan},
      {"file:///C|/My%20plans/a.dxf", kFile, kFile, "C:\\My plans\\a.dxf"},
      {"file://server/share/a.dwg", kFile, kFile, "\\\\server\\share\\a.dwg"},
      {"file:plan.dxf", kFile, kFile, "plan.dxf"},
      {"\\\\server\\share\\a.dwg", kFile, kFile, "\\\\server\\share\\a.dwg"},
      {"//server/share/a.dwg", kFile, kDownload, "//server/share/a.dwg"},
      {"C:plan.dwg", kFile, kFile, "C:plan.dwg"},
      {"C:/plans/missing.dwg", kFile, kFile, "C:/plans/missing.dwg"},
      // Each part without its trailing dots and spaces, as Windows opens it.
      {plan + ".", kFile, kFile, plan},
      {plan + " ", kFile, kFile, plan},
      {plan + " . ", kFile, kFile, plan},
      {folder.Path() + ". \\plan.dxf", kFile, kFile, plan},
      {"file:///" + slashed + "%20", kFile, kFile, plan},
      {"\\\\?\\C:\\plans.\\a.dxf.", kFile, kFile, "\\\\?\\C:\\plans.\\a.dxf."},
      {"..\\plans\\.\\a.dxf", kFile, kDownload, "..\\plans\\.\\a.dxf"},
      // Relative to the page, where there is one.
      {"sheets/a.dxf", kFile, kDownload, "sheets/a.dxf"},
      {"/sheets/a.dxf", kFile, kDownload, "/sheets/a.dxf"},
      {"missing.dwg", kFile, kDownload, "missing.dwg"},
      {"http://server/plans/a.dwg", kDownload, kDownload, "http://server/plans/a.dwg"},
      {"HTTP://server/a.dwg.", kDownload, kDownload, "HTTP://server/a.dwg."},
      {"://server/a.dxf", kDownload, kDownload, "://server/a.dxf"},
      {"", kFile, kFile, ""},
      // Devices in any form.
      {"AUX", kRefused, kRefused, "AUX"},
      {"COM1 .", kRefused, kRefused, "COM1"},
      {"C:\\temp\\com1.dwg", kRefused, kRefused, "C:\\temp\\com1.dwg"},
      {"C:/temp/LPT\xB9.dxf", kRefused, kRefused, "C:/temp/LPT\xB9.dxf"},
      {"\\\\.\\COM1", kRefused, kRefused, "\\\\.\\COM1"},
      {"file:///C:/temp/nul.dxf", kRefused, kRefused, "C:\\temp\\nul.dxf"},
      {"http://server/con.dwg", kRefused, kRefused, "http://server/con.dwg"},
  };
  for (const auto& [name, alone, besidePage, path] : cases) {
    EXPECT_EQ(TargetOfDrawingName(name, false).kind, alone) << name;
    EXPECT_EQ(TargetOfDrawingName(name, false).path, path) << name;
    EXPECT_EQ(TargetOfDrawingName(name, true).kind, besidePage) << name;
  }
}

// Hears whether a download arrived.
class CArrival final : public CDrawingPathProperty::Listener {
 public:
  bool arrived = false;

  void OnDownloadProgress() override {}
  void OnDownloadComplete(std::unique_ptr<CTempFile>) override { arrived = true; }
};

TEST_F(DownloadTest, OneThatGoesOnPastTheLimitIsGivenUpAndLeavesNoFile) {
  CArrival arrival;
  // The limit is 15000 bytes. Four pieces of 5000 go out, one before the wait and three after it,
  // and chunked transfer announces no total, so the excess shows only by counting what comes in.
  CDrawingPathProperty download(arrival, 3 * kPiece);
  download.Start(server_.Url("/endless.dxf"), nullptr);
  server_.TakeRequest(host_);
  server_.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
  std::ostringstream chunk;
  // A chunk is its size in hexadecimal, 1388 for 5000 bytes, and then the bytes, each part ended
  // by CR LF.
  chunk << std::hex << kPiece << "\r\n" << std::string(kPiece, '0') << "\r\n";
  server_.Send(chunk.str());
  ASSERT_TRUE(host_.PumpUntil([&] { return TempFiles().size() == 1; }));
  for (int count = 0; count < 3; ++count) {
    server_.Send(chunk.str());
  }
  EXPECT_TRUE(host_.PumpUntil([&] { return !download.IsUnderWayOrComplete(); }));
  EXPECT_THAT(TempFiles(), IsEmpty());
  // The connection has stayed open until here, so the server's end was not the reason for giving
  // up. That end must not be taken for an arrival afterwards either.
  server_.HangUp();
  host_.Pump();
  EXPECT_FALSE(arrival.arrived);
}

// A window of this thread that counts the messages it is sent.
class CProbe {
 public:
  CProbe()
      : window_(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                nullptr)) {
    // Set before the procedure is replaced, because Proc reads the pointer from here. The window
    // keeps this address, which is why a probe cannot be copied.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
  }
  ~CProbe() { DestroyWindow(window_); }
  CProbe(const CProbe&) = delete;
  CProbe& operator=(const CProbe&) = delete;

  void Post() const { PostMessageA(window_, WM_APP, 0, 0); }
  int answered = 0;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_APP) return DefWindowProcA(window, message, wParam, lParam);
    ++reinterpret_cast<CProbe*>(GetWindowLongPtrA(window, GWLP_USERDATA))->answered;
    return 0;
  }

  HWND window_;
};

TEST_F(DownloadTest, AnEndlessDownloadLeavesTheWindowFreeAndTheShownDrawingInPlace) {
  Ask();
  ASSERT_EQ(server_.TakeRequest(host_), "/plan.dxf");
  // A drawing's start and then comments, as fast as the connection takes them, for a while.
  std::atomic<bool> sending = true;
  // Sends from a thread of its own, since this one must keep pumping. It stops after 30 seconds or
  // when a send fails. If an assertion leaves the test early, the jthread joins while the flag
  // that it writes, declared before it, still exists.
  std::jthread server([&] {
    std::string comments;
    while (comments.size() < (64 << 10))
      comments += "999\n" + std::string(1000, 'x') + "\n";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool open =
        server_.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n0\nSECTION\n2\nENTITIES\n");
    while (open && std::chrono::steady_clock::now() < end)
      open = server_.Send(comments);
    sending = false;
  });
  ASSERT_TRUE(host_.PumpUntil([&] { return TempFiles().size() == 1; }));

  const std::string file = temp_.PathOf(TempFiles().at(0));
  const auto sizeAtFirst = std::filesystem::file_size(file);
  // Messages posted a while apart, each answered while the server still sends.
  CProbe probe;
  auto slowest = std::chrono::steady_clock::duration{};
  // Up to twenty messages, 50 milliseconds apart, each awaited before the next is posted. Had the
  // window answered only after the server ended, the flag would be false by the time it is
  // checked.
  for (int count = 1; count <= 20 && sending; ++count) {
    const auto posted = std::chrono::steady_clock::now();
    probe.Post();
    EXPECT_TRUE(host_.PumpUntil([&] { return probe.answered == count; }));
    slowest = std::max(slowest, std::chrono::steady_clock::now() - posted);
    EXPECT_TRUE(sending) << "the window answered only once the server had stopped";
    const auto next = posted + std::chrono::milliseconds(50);
    host_.PumpUntil([&] { return std::chrono::steady_clock::now() >= next; });
  }
  std::cout << "slowest answer: "
            << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms\n";
  // The file has grown, so the window answered while data were being written, not because the
  // download stood still.
  EXPECT_GT(std::filesystem::file_size(file), sizeAtFirst);
  EXPECT_EQ(host_.Call(L"GetBlockCount"), kPlanBlocks);
  EXPECT_THAT(host_.events, IsEmpty());

  // Naming a file gives the download up, so the server's thread need not go on for its full half
  // minute before the join.
  host_.Put(L"DrawingName", plan_);
  server.join();
}

TEST_F(DownloadTest, ADrawingThatComesInPiecesReplacesTheShownOneWhenItIsWhole) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  EXPECT_THAT(TempFiles(), ElementsAre(testing::StartsWith("Kv")));
  server_.Send(drawing_.substr(kPiece, kPiece));
  const std::string file = temp_.PathOf(TempFiles().at(0));
  // The second piece is on disk, 2 * 5000 = 10000 bytes, and still the drawing is not opened.
  EXPECT_TRUE(host_.PumpUntil([&] { return std::filesystem::file_size(file) == 2 * kPiece; }));
  EXPECT_EQ(host_.Repaint().Count(kRed), 0);
  EXPECT_EQ(host_.Call(L"GetBlockCount"), kPlanBlocks);
  EXPECT_THAT(host_.events, IsEmpty());

  server_.Send(drawing_.substr(2 * kPiece));
  ASSERT_TRUE(Arrives(host_));
  // The red line from x = 50 to 350 is the last entity, so seeing its 300 pixels means that the
  // end of the file was read.
  EXPECT_NEAR(host_.Screenshot().Count(kRed), 300, 3);
  EXPECT_THAT(TempFiles(), IsEmpty());
  EXPECT_EQ(host_.Get<long>(L"ReadyState"), READYSTATE_COMPLETE);
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), server_.Url("/plan.dxf"));

  // The state is complete already.
  Ask();
  // The recorded events were not cleared in between, so the single one expected below covers both
  // downloads: the first made the state complete, and the second had nothing to change.
  server_.Serve(host_, Plan().Ascii());
  EXPECT_TRUE(host_.PumpUntil([&] { return host_.Call(L"GetBlockCount") == kPlanBlocks; }));
  EXPECT_THAT(host_.events, ElementsAre(Event{DISPID_READYSTATECHANGE, {READYSTATE_COMPLETE}}));
}

TEST_F(DownloadTest, AnEmptyFileIsCompleteAndLeavesNoDrawing) {
  Ask();
  server_.Serve(host_, "");
  // An error in place of a count means that no drawing is open, not even the plan.
  EXPECT_TRUE(host_.PumpUntil([&] { return host_.Call(L"GetBlockCount") == kErrorGeneral; }));
  EXPECT_THAT(Fired(DISPID_READYSTATECHANGE), ElementsAre(ElementsAre(READYSTATE_COMPLETE)));
  EXPECT_THAT(TempFiles(), IsEmpty());
}

TEST_F(DownloadTest, AnErrorPageIsNotOpenedEvenIfItIsADrawing) {
  // The body is a whole drawing, so the status is the one reason to drop it.
  ASSERT_NO_FATAL_FAILURE(Begin("404 Not Found"));
  SendRest();
  ExpectGivenUp();
}

TEST_F(DownloadTest, OneThatIsCutOffIsNotOpenedAndDoesNotSpoilTheNext) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  // The head promised more than the 5000 bytes that came, so the closed connection counts as a
  // failure. The same URL is then asked for again and must arrive whole.
  server_.HangUp();
  ExpectGivenUp();

  ASSERT_NO_FATAL_FAILURE(Begin());
  SendRest();
  EXPECT_TRUE(Arrives(host_));
}

TEST_F(DownloadTest, OneOfUnknownLengthArrives) {
  Ask();
  server_.TakeRequest(host_);
  std::ostringstream answer;
  // Without a length in the head, the chunk of size 0 is what tells a whole drawing from one that
  // was cut off.
  answer << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
         << std::hex << drawing_.size() << "\r\n"
         << drawing_ << "\r\n0\r\n\r\n";
  server_.Send(answer.str());
  EXPECT_TRUE(Arrives(host_));
}

TEST_F(DownloadTest, NamingAnotherDrawingGivesItUp) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  host_.Put(L"DrawingName", plan_);
  // Checked without pumping, so the file has to go during the assignment itself. What the server
  // still sends must change nothing.
  EXPECT_THAT(TempFiles(), IsEmpty());
  SendRest();
  ExpectGivenUp();

  ASSERT_NO_FATAL_FAILURE(Begin());
  host_.Put(L"DrawingName", server_.Url("/other.dxf"));
  EXPECT_THAT(TempFiles(), IsEmpty());
  EXPECT_EQ(server_.Serve(host_, drawing_), "/other.dxf");
  EXPECT_TRUE(Arrives(host_));
}

TEST_F(DownloadTest, ReleasingTheControlGivesItUp) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  host_.Release();
  EXPECT_THAT(TempFiles(), IsEmpty());
  SendRest();

  // Whatever the moniker still has to say, it says while another control downloads.
  ControlHost next;
  next.Put(L"DrawingName", server_.Url("/next.dxf"));
  server_.Serve(next, drawing_);
  EXPECT_TRUE(Arrives(next));
}

TEST_F(DownloadTest, TheHostMayDoAnythingWhenItHearsThatTheDrawingHasArrived) {
  const auto whenComplete = [&](const std::function<void(ControlHost&)>& react) {
    auto host = std::make_unique<ControlHost>();
    host->onEvent = [&](const Event&) { react(*host); };
    host->Put(L"DrawingName", server_.Url("/plan.dxf"));
    server_.Serve(*host, drawing_);
    EXPECT_TRUE(host->PumpUntil([&] { return !host->events.empty(); }));
    EXPECT_THAT(TempFiles(), IsEmpty());
    return host;
  };

  whenComplete([](ControlHost& host) { host.Release(); });
  whenComplete([](ControlHost& host) {
    EXPECT_EQ(host.Call(L"ReDraw"), 0);
    // By the time of the event the drawing is open and can be used, not merely downloaded.
    EXPECT_EQ(host.Call(L"GetBlockCount"), kRemoteBlocks);
  });

  // The plan named inside the event must win over the drawing whose arrival is being told.
  auto host = whenComplete([&](ControlHost& self) { self.Put(L"DrawingName", plan_); });
  EXPECT_EQ(host->Call(L"GetBlockCount"), kPlanBlocks);

  host = whenComplete([&](ControlHost& self) { self.Put(L"DrawingName", server_.Url("/2.dxf")); });
  // This request was made from inside the event of the first download, and it must run to its end
  // like one made at any other time.
  EXPECT_EQ(server_.Serve(*host, drawing_), "/2.dxf");
  EXPECT_TRUE(Arrives(*host));
}

TEST_F(DownloadTest, ASavedRelativeNameIsFetchedOnceFromBesideThePageWhenTheWindowComes) {
  // Without a page the relative name counts as a file, so this control asks the server for
  // nothing; it is here to save the name.
  host_.Put(L"DrawingName", "sheets/a.dxf");
  ComPtr<IStream> saved;
  CreateStreamOnHGlobal(nullptr, TRUE, saved.Put());
  host_.As<IPersistStreamInit>()->Save(saved.Get(), TRUE);
  // Back to the start, since Save leaves the stream at its end and Load reads from the current
  // position.
  saved->Seek({}, STREAM_SEEK_SET, nullptr);

  const auto bindHost = MakeComObject<CPageBindHost>(server_.Url("/site/index.html"));
  ControlHost page({
      .load = [&](IOleObject& control) { Query<IPersistStreamInit>(&control)->Load(saved.Get()); },
      .makeSite = SiteOffering(IID_IBindHost, bindHost.Get()),
  });
  EXPECT_EQ(server_.Serve(page, drawing_), "/site/sheets/a.dxf");
  ASSERT_TRUE(Arrives(page));

  // Taking the window away and bringing it back must not fetch the drawing again: the next request
  // is for b.dxf, and the bind host was asked for each name once.
  page.As<IOleInPlaceObject>()->InPlaceDeactivate();
  page.Container().Activate(OLEIVERB_INPLACEACTIVATE);
  page.Put(L"DrawingName", "b.dxf");
  EXPECT_EQ(server_.TakeRequest(page), "/site/b.dxf");
  EXPECT_THAT(bindHost->names, ElementsAre("sheets/a.dxf", "b.dxf"));
}

TEST_F(DownloadTest, AFileNamedWithSlashesOrByAFileUrlIsReadWhereItIs) {
  std::string path = folder_.Write("near.dxf", drawing_);
  std::ranges::replace(path, '\\', '/');
  const auto before = std::filesystem::current_path();
  // Lets ./near.dxf resolve. The old directory is put back after the loop, as Windows does not
  // delete a folder that is a current directory.
  std::filesystem::current_path(folder_.Path());
  for (const std::string& name : {path, "file:///" + path, std::string("./near.dxf")}) {
    // Each round starts from the plan with its two blocks, so a count of three must come from this
    // name. SaveRedlineOnExit has to stay true, whereas a download turns it off.
    host_.Open(plan_);
    host_.Put(L"SaveRedlineOnExit", true);
    EXPECT_EQ(host_.Open(name), 0);
    EXPECT_EQ(host_.Call(L"GetBlockCount"), kRemoteBlocks) << name;
    EXPECT_TRUE(host_.Get<bool>(L"SaveRedlineOnExit")) << name;
    EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), name);
  }
  std::filesystem::current_path(before);
  EXPECT_THAT(host_.events, IsEmpty());
}

// Starts a program of the system that Wine runs on, which sees Wine's drive Z: as its root. False
// where there is no such system.
bool StartUnixCommand(const std::string& command) {
  // The command goes between double quotes, so it must hold none itself. A result of true means
  // that it was started, not that it has finished.
  std::string line = "/bin/sh -c \"" + command + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // Wine gives no handles for such a program.
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  return true;
}

TEST_F(DownloadTest, APipeOrADeviceNamedWithSlashesIsRefusedAtOnce) {
  // A pipe whose writer says nothing for a while: to read it is to wait until the writer ends.
  constexpr auto kWriterLife = std::chrono::seconds(20);
  const std::string folder = "/tmp/korvo-" + std::to_string(GetCurrentProcessId());
  const std::string pipe = folder + "/fifo.dxf";
  // The shell writes down its process id and then becomes sleep through exec, so the id is the
  // sleeper's and can be used to kill it. The pipe is made first, so once the file named writer
  // exists the pipe does too. Opening it with <> takes both ends and does not wait for a reader.
  const bool writing = StartUnixCommand("rm -rf " + folder + "; mkdir " + folder + " && mkfifo " +
                                        pipe + " && echo $$ >" + folder + "/writer && exec sleep " +
                                        std::to_string(kWriterLife.count()) + " <>" + pipe);
  if (!writing) GTEST_SKIP() << "no system beneath to make a pipe with";
  // Used for its deleter, which runs on the ways out from here, a failed ASSERT included. It does
  // not free the string, as folder is a local variable.
  const std::unique_ptr<const std::string, void (*)(const std::string*)> cleanUp(
      &folder, [](const std::string* path) {
        StartUnixCommand("kill $(cat " + *path + "/writer); rm -rf " + *path);
      });
  const std::string windowsPipe = "Z:" + pipe;
  ASSERT_TRUE(host_.PumpUntil([&] { return FileExists("Z:" + folder + "/writer"); }));

  const auto start = std::chrono::steady_clock::now();
  for (const std::string& name : {windowsPipe, "file:///" + windowsPipe, std::string("Z:/dev/zero"),
                                  std::string("file:///Z:/dev/zero")}) {
    // Opened again each time, so the error below has to come from the name that follows.
    ASSERT_EQ(host_.Open(plan_), 0);
    host_.Put(L"DrawingName", name);
    host_.Repaint();
    EXPECT_EQ(host_.Call(L"GetBlockCount"), kErrorGeneral) << name;
  }
  // Four names in less than 10 seconds, half the writer's life. Reading the pipe would have meant
  // waiting for the writer, and /dev/zero has no end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, kWriterLife / 2);
  EXPECT_THAT(host_.events, IsEmpty());
}

TEST_F(DownloadTest, EverySpellingOfADrawingHasItsOneRedlineFile) {
  host_.Put(L"OpenWithRedline", true);
  host_.Call(L"AddRedLine", {0, 0, 50, 50});
  ASSERT_EQ(host_.Call(L"SaveRedline"), 1);
  // Compared again at the end, when the other spellings have loaded and saved the file, to show
  // that its contents are the same.
  const std::string redlineFile = folder_.Read("plan.rmf");
  const std::string other = folder_.Write("other.dxf", Plan().Ascii());
  std::string slashed = plan_;
  std::ranges::replace(slashed, '\\', '/');

  for (const std::string& name : {plan_ + ".", plan_ + " ", plan_ + ". .", slashed + " ",
                                  folder_.Path() + ".\\plan.dxf", "file:///" + slashed + "."}) {
    // Another drawing in between makes each spelling load the markup afresh, so a count of 1 means
    // that plan.rmf was found.
    ASSERT_EQ(host_.Open(other), 0);
    EXPECT_EQ(host_.Open(name), 0) << name;
    EXPECT_EQ(host_.Call(L"GetRedlineCount"), 1) << name;
    EXPECT_EQ(host_.Call(L"SaveRedline"), 1) << name;
  }
  // A link leads to the drawing by the same rule.
  ASSERT_EQ(host_.Open(other), 0);
  AddLink(plan_ + " .");
  // Inside the link's area from (20, 20) to (150, 60). DrawingName then gives back the target as
  // it was spelled, while the markup comes from plan.rmf.
  Click({100, 40});
  host_.Repaint();
  EXPECT_EQ(host_.Get<std::string>(L"DrawingName"), plan_ + " .");
  EXPECT_EQ(host_.Call(L"GetRedlineCount"), 1);
  host_.Release();
  EXPECT_EQ(folder_.Read("plan.rmf"), redlineFile);
  std::vector<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
    files.push_back(file.path().filename().string());
  }
  // A further redline file would mean that some spelling was taken for a different drawing.
  EXPECT_THAT(files, testing::UnorderedElementsAre("plan.dxf", "plan.rmf", "other.dxf"));
}

TEST_F(DownloadTest, TheShownDrawingKeepsItsMarkupAndADownloadLeavesNone) {
  host_.Put(L"SaveRedlineOnExit", true);
  host_.Call(L"AddRedText", {20, 20, 200, 60, "Check the post"});
  ASSERT_NO_FATAL_FAILURE(Begin());
  // Off once the download has begun, though the plan is still on show. The plan's markup is saved
  // all the same when the new drawing replaces it.
  EXPECT_FALSE(host_.Get<bool>(L"SaveRedlineOnExit"));
  SendRest();
  ASSERT_TRUE(Arrives(host_));
  EXPECT_THAT(folder_.Read("plan.rmf"), testing::HasSubstr("Check the post"));

  host_.Call(L"AddRedLine", {0, 0, 50, 50});
  host_.Call(L"SaveRedline");
  host_.Release();
  for (const auto& file : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_NE(file.path().extension(), ".rmp");
  }
}

TEST_F(DownloadTest, TheDrawingsAfterADownloadKeepMarkupAsSaveRedlineOnExitReads) {
  host_.Put(L"SaveRedlineOnExit", true);
  Ask();
  server_.Serve(host_, drawing_);
  ASSERT_TRUE(Arrives(host_));
  EXPECT_FALSE(host_.Get<bool>(L"SaveRedlineOnExit"));

  host_.Open(plan_);
  // The property stays off for the drawing from a file as well, so this text is dropped on release
  // rather than written.
  host_.Call(L"AddRedText", {20, 20, 200, 60, "Check the post"});
  host_.Release();
  EXPECT_THAT(folder_.Read("plan.rmf"), testing::Not(testing::HasSubstr("Check the post")));
}

}  // namespace
}  // namespace korvo::test
