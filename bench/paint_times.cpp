// korvo-paint-times: times the registered control through COM, as a host would feel it. For each
// drawing it prints a line of seconds: the first paint, which reads the file; the very next paint;
// the first paint of a hundredth of the area; and releasing the control. The line ends with the
// largest resident set the process has had so far, in bytes.

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/host/start_control.h"

#include <psapi.h>  // after the Windows header that it needs

namespace korvo::host {
namespace {

constexpr char kUsage[] = "usage: korvo-paint-times window|bitmap DRAWING...\n";
constexpr SIZE kSize{1600, 1200};
constexpr double kZoomFactor = 10.0;

template <typename Action>
double Seconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TimeDrawing(const std::string& path, bool onScreen) {
  CContainer container("Korvo", kSize, WS_POPUP);
  StartControl(container, OLEIVERB_INPLACEACTIVATE);
  CPicture picture(kSize);
  const auto paint = [&] {
    constexpr UINT kPaintNow = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW;
    Require(onScreen ? RedrawWindow(container.Window(), nullptr, nullptr, kPaintNow)
                     : SUCCEEDED(container.Render(picture)),
            "the control could not draw");
    GdiFlush();
  };
  paint();

  std::optional<DispatchClient> control = container.Automation();
  control->Put(L"SaveRedlineOnExit", false);
  control->Put(L"DrawingName", path);
  const double first = Seconds(paint);
  const double whole = Seconds(paint);
  Require(control->Call(L"ZoomScale", {0L, kZoomFactor}).As<short>() == 0,
          path + ": not a readable drawing");
  const double zoomed = Seconds(paint);
  control.reset();
  const double release = Seconds([&] { container.Close(); });
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  Require(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory),
          "the peak memory is unknown");
  std::printf("%.4f %.4f %.4f %.4f %zu\n", first, whole, zoomed, release,
              static_cast<std::size_t>(memory.PeakWorkingSetSize));
}

int Run(std::span<char*> arguments) try {
  const std::string_view surface = arguments.empty() ? "" : arguments.front();
  if (surface != "window" && surface != "bitmap") {
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
  }
  for (const char* path : arguments.subspan(1)) {
    TimeDrawing(path, surface == "window");
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "korvo-paint-times: %s\n", error.what());
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace korvo::host

int main(int argumentCount, char** arguments) {
  OleInitialize(nullptr);
  const int exitCode = korvo::host::Run(std::span(arguments, argumentCount).subspan(1));
  OleUninitialize();
  return exitCode;
}
