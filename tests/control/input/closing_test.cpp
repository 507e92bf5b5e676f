// What becomes of markup that the user drew when nobody asks for it to be saved: the drawing is
// replaced, a hyperlink is followed, the control is closed, or the Windows session ends.

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/file.h"
#include "tests/control/input/user_fixture.h"

namespace korvo::test {
namespace {

using testing::HasSubstr;

// The title that each message box of the control is expected to carry.
constexpr char kCaption[] = "BRIX Korvo Sightbox Ver 1.0";
// A file that holds one line of markup and nothing else new.
const std::string kOneLine("RedLine Entities\x01\x00\x65\x00", 20);

// GetTempPathA looks at TMP before other variables and ends its answer with a backslash. So a test
// can move the folder by setting TMP, and callers append a bare file name. The zeroed buffer makes
// a failed call give an empty string.
std::string TempPath() {
  char folder[MAX_PATH + 1] = {};
  GetTempPathA(sizeof folder, folder);
  return folder;
}

// A file that cannot be read gives an empty string, so a missing file shows up as a failed match
// in the caller and not as a crash.
std::string ReadFile(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, 1 << 20);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

// Finds out by making a file, since attributes alone do not tell whether a folder takes one.
// CREATE_NEW refuses a name that exists, so the probe never overwrites anything, and it is deleted
// again so that the folder stays as it was.
bool TakesFiles(const std::string& folder) {
  const std::string probe = folder + "\\probe";
  const HANDLE file =
      CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, {});
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  DeleteFileA(probe.c_str());
  return true;
}

// The vector travels through the LPARAM of EnumWindows; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Windows tells every top-level window that the session ends, first asking, then telling.
void EndSession(const std::function<bool(HWND)>& told) {
  // The list is complete before the first message goes out, because the messages may destroy
  // windows while they are handled.
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  std::erase_if(windows, [&](HWND window) { return !told(window); });
  // The message is the outer loop, so all the windows are asked before one of them is told. The
  // answers are not looked at: a window that refuses is told of the end all the same.
  for (const UINT message : {WM_QUERYENDSESSION, WM_ENDSESSION}) {
    for (const HWND window : windows) {
      DWORD_PTR answer = 0;
      // TRUE says, for WM_ENDSESSION, that the session really ends. A window of another process
      // that hangs costs ten seconds here and does not block the test for good.
      SendMessageTimeoutA(window, message, TRUE, 0, SMTO_NORMAL, 10'000, &answer);
    }
  }
}

// Starts from a host that makes its window before it names a drawing, and adds the places where
// markup may turn up when its own folder refuses it. Both the constructor and the destructor clear
// the rescued file, so one that a test finds was written during that test.
class ClosingTest : public UserTest {
 protected:
  ClosingTest() : UserTest(WindowFirst()) { DeleteFileA(rescued_.c_str()); }
  ~ClosingTest() override {
    // The path was fixed when the fixture was built, so this reaches the right file even after a
    // test has pointed TMP elsewhere.
    DeleteFileA(rescued_.c_str());
    SetEnvironmentVariableA("TMP", nullptr);
  }

  // The double click finishes the line. The tool would stay in hand after that and take the next
  // click as the start of another object, so it is put down.
  void DrawLine() {
    Choose(ID_REDLINE_LINE);
    Click({120, 180});
    DoubleClick({160, 210});
    PutToolDown();
  }

  // Good for markup of plan_ alone, since the file name is written out. The first folder gets a
  // separator, while TempPath() brings its own.
  static std::string Rescued(const std::string& folder) {
    return "Redline information could not be saved in " + folder +
           "\\plan.rmf. It has been saved in " + TempPath() + "plan.rmf instead.";
  }

  const std::string rescued_ = TempPath() + "plan.rmf";
  // An ordinary file whose path the tests name as the folder for redline files: nothing can be
  // created beneath it, whatever rights the user has.
  const std::string aFile_ = folder_.Write("notes", "x");
};

TEST_F(ClosingTest, PutsMarkupThatItsFolderCannotTakeIntoTheTemporaryFolderAndSaysSo) {
  // The cases below mean something only if this path really refuses files on the machine that runs
  // the test.
  ASSERT_FALSE(TakesFiles("Z:\\sys"));
  // In turn a file in the place of a folder, a folder that takes no files, one further down the
  // same path, and a device.
  const std::string folders[] = {aFile_, "Z:\\sys", "Z:\\sys\\korvo\\red", "\\\\.\\NUL"};
  const std::string other = folder_.Write("other.dxf", Plan().Ascii());
  for (const std::string& folder : folders) {
    WriteProfileStringA("Korvo", "RMGDIR", folder.c_str());
    ASSERT_EQ(host_.Open(plan_), 0);
    DrawLine();
    // The box comes up inside the Open call that follows, so the answer to it has to be arranged
    // first.
    robot_.ExpectMessage(kCaption, Rescued(folder));
    host_.Open(other);
    EXPECT_THAT(ReadFile(rescued_), HasSubstr(kOneLine)) << folder;
    // Otherwise the file of this round would satisfy the check of the next.
    DeleteFileA(rescued_.c_str());
  }
  // The file that was named as a folder must not have been written to.
  EXPECT_EQ(folder_.Read("notes"), "x");

  // With nothing new there is nothing to tell.
  ASSERT_EQ(host_.Open(plan_), 0);
  // RMGDIR still names the last folder of the list, so new markup would have to be rescued again;
  // the file deleted at the end of the loop must not come back.
  host_.Open(other);
  EXPECT_EQ(GetFileAttributesA(rescued_.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ClosingTest, PutsMarkupIntoTheTemporaryFolderWhenALinkIsFollowedOrTheControlClosed) {
  WriteProfileStringA("Korvo", "RMGDIR", aFile_.c_str());
  ASSERT_EQ(host_.Open(plan_), 0);
  const std::string next = folder_.Write("next.dxf", Plan().Ascii());
  AddLink(next);
  DrawLine();
  robot_.ExpectMessage(kCaption, Rescued(aFile_));
  // Hits the link, which lies well away from the line drawn between (120, 180) and (160, 210).
  Click({100, 40});
  ASSERT_EQ(host_.Get<std::string>(L"DrawingName"), next);
  EXPECT_EQ(host_.Call(L"ReDraw"), 0);
  // Two objects are counted here, the link and the line. The length of 18 is 16 letters and the
  // two bytes of the count; without it the string would end before the zero byte.
  EXPECT_THAT(ReadFile(rescued_), HasSubstr(std::string("RedLine Entities\x02\x00", 18)));

  DeleteFileA(rescued_.c_str());
  DrawLine();
  // Spelled out because the drawing is now next.dxf, and the redline file takes its name from the
  // drawing.
  robot_.ExpectMessage(kCaption, "Redline information could not be saved in " + aFile_ +
                                     "\\next.rmf. It has been saved in " + TempPath() +
                                     "next.rmf instead.");
  host_.Release();
  // One object and no more: the link and the line of the first drawing did not come along to this
  // one.
  EXPECT_THAT(ReadFile(TempPath() + "next.rmf"), HasSubstr(kOneLine));
  // The fixture clears plan.rmf alone.
  DeleteFileA((TempPath() + "next.rmf").c_str());
}

TEST_F(ClosingTest, SaysSoWhenTheTemporaryFolderTakesNoFileEither) {
  WriteProfileStringA("Korvo", "RMGDIR", aFile_.c_str());
  SetEnvironmentVariableA("TMP", "Z:\\sys");
  // Shows that the variable took effect in this process, where the control runs too, and that the
  // missing backslash was added.
  ASSERT_EQ(TempPath(), "Z:\\sys\\");
  ASSERT_EQ(host_.Open(plan_), 0);
  DrawLine();
  robot_.ExpectMessage(kCaption, "Redline information could not be saved in " + aFile_ +
                                     "\\plan.rmf, nor in Z:\\sys\\plan.rmf, and is lost.");
  host_.Release();
}

TEST_F(ClosingTest, PutsMarkupOfAScriptIntoTheTemporaryFolderWithoutAWord) {
  WriteProfileStringA("Korvo", "RMGDIR", aFile_.c_str());
  ControlHost script({.activate = false});
  // Set before the drawing is opened, so that the markup of a control that was never activated
  // counts as worth saving.
  script.Put(L"SaveRedlineOnExit", true);
  ASSERT_EQ(script.Open(plan_), 0);
  ASSERT_EQ(script.Call(L"AddRedLine", {20, 250, 200, 250}), 0);
  // No message is arranged with the robot, unlike in the tests where the user drew the markup.
  script.Release();
  EXPECT_THAT(ReadFile(rescued_), HasSubstr(kOneLine));
}

// A container that does nothing when the session ends leaves the control to hear of it alone.
TEST_F(ClosingTest, SavesTheMarkupWhenTheSessionEnds) {
  DrawLine();
  const HWND container = host_.Container().Window();
  // Leaves out the container's own window, so the control cannot learn of the end through it, and
  // the windows of other threads, so the rest of the desktop is not told that the session ends.
  EndSession([&](HWND window) {
    return window != container && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
  });
  EXPECT_THAT(folder_.Read("plan.rmf"), HasSubstr(kOneLine));
}

// korvo-host, in a process of its own, worked as a user works it.
class HostProcess {
 public:
  explicit HostProcess(const std::string& drawing) {
    // Both paths are quoted because either may hold spaces. CreateProcessA takes a writable
    // buffer, hence a string and not a literal.
    std::string command = "\"" KORVO_HOST "\" \"" + drawing + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    EXPECT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process_));
    // Up to 600 rounds of 50 ms, or 30 seconds. A frame without a child yet leaves control_ null,
    // and the search goes on.
    for (int tries = 0; tries < 600 && control_ == nullptr; ++tries) {
      Sleep(50);
      const HWND frame = Own("KorvoHost");
      if (frame != nullptr) control_ = GetWindow(frame, GW_CHILD);
    }
    // A constructor cannot use ASSERT, which returns from the function, so a failure is recorded
    // and the test runs on.
    EXPECT_NE(control_, nullptr);
  }
  ~HostProcess() {
    // A wait of zero only asks whether the process still runs. One left over from a failed test is
    // ended here, before its handles are closed.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  // A top-level window of the process, of this class.
  HWND Own(const char* windowClass) const {
    // Each search starts behind the window found last. The class name alone would not do, as other
    // processes may have windows of the same class.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, windowClass, nullptr));) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == process_.dwProcessId && IsWindowVisible(window)) return window;
    }
    return nullptr;
  }

  void DrawLine() const {
    SendMessageA(control_, WM_COMMAND, ID_REDLINE_LINE, 0);
    // The same two points as in ClosingTest::DrawLine, as bare messages because the fixture's
    // helpers work on its own host. In a double click the second press arrives as
    // WM_LBUTTONDBLCLK, and the right button at the end puts the tool down.
    for (const auto& [message, x, y] : {std::tuple{WM_MOUSEMOVE, 120, 180},
                                        {WM_LBUTTONDOWN, 120, 180},
                                        {WM_LBUTTONUP, 120, 180},
                                        {WM_MOUSEMOVE, 160, 210},
                                        {WM_LBUTTONDOWN, 160, 210},
                                        {WM_LBUTTONUP, 160, 210},
                                        {WM_LBUTTONDBLCLK, 160, 210},
                                        {WM_LBUTTONUP, 160, 210},
                                        {WM_RBUTTONDOWN, 5, 5}}) {
      const bool held = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
      // SendMessageA returns once the other process has handled the message, so the steps cannot
      // overtake each other.
      SendMessageA(control_, message, held ? MK_LBUTTON : 0, MAKELPARAM(x, y));
    }
  }

  // Waits up to 30 seconds, so a process that is still closing down is not taken for one that
  // hangs.
  bool HasEnded() const { return WaitForSingleObject(process_.hProcess, 30'000) == WAIT_OBJECT_0; }
  // As Windows does once the session's end has been told.
  void Terminate() const { TerminateProcess(process_.hProcess, 1); }
  DWORD Id() const { return process_.dwProcessId; }
  HWND Frame() const { return GetParent(control_); }

 private:
  PROCESS_INFORMATION process_{};
  HWND control_ = nullptr;
};

std::string TextOfBox(HWND box) {
  std::string text;
  char part[1024];
  // Joins the text of the labels in the box; one without text adds nothing.
  for (HWND label = nullptr; (label = FindWindowExA(box, label, "Static", nullptr));) {
    if (GetWindowTextA(label, part, sizeof part) > 0) text += part;
  }
  return text;
}

TEST_F(ClosingTest, KorvoHostTellsItsUserWhereTheMarkupWentWhenItIsClosed) {
  WriteProfileStringA("Korvo", "RMGDIR", aFile_.c_str());
  const HostProcess korvoHost(plan_);
  korvoHost.DrawLine();
  // Posted, not sent: closing brings up a modal box, and a sent message would not return until
  // that box is answered, which is done further down by this same thread.
  PostMessageA(korvoHost.Frame(), WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
  HWND box = nullptr;
  for (int tries = 0; tries < 600 && box == nullptr; ++tries) {
    Sleep(50);
    // The class that Windows gives its dialogs and message boxes.
    box = korvoHost.Own("#32770");
  }
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOfBox(box), Rescued(aFile_));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(korvoHost.HasEnded());
  EXPECT_THAT(ReadFile(rescued_), HasSubstr(kOneLine));
}

TEST_F(ClosingTest, KorvoHostClosesAndSavesTheMarkupWhenTheSessionEnds) {
  // Leaves the other process as the one that has the drawing open, so the file checked at the end
  // can come from nowhere else.
  host_.Release();
  const HostProcess korvoHost(plan_);
  korvoHost.DrawLine();
  // Taken now because Frame() asks the control for its parent, which fails once the window is
  // gone.
  const HWND frame = korvoHost.Frame();
  EndSession([&](HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner == korvoHost.Id();
  });
  EXPECT_FALSE(IsWindow(frame));
  // The file is read after the process was killed, so the markup must have reached the disk while
  // the messages were handled, not at some later point of an orderly exit.
  korvoHost.Terminate();
  EXPECT_TRUE(korvoHost.HasEnded());
  EXPECT_THAT(folder_.Read("plan.rmf"), HasSubstr(kOneLine));
}

}  // namespace
}  // namespace korvo::test
