// korvo-host: shows a drawing in the control, or saves the control's picture of it. It knows the
// control through COM alone, as any other program would.

#include <fcntl.h>
#include <io.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/path.h"
#include "tools/host/start_control.h"

namespace korvo::host {
namespace {

constexpr char kUsage[] = "usage: korvo-host [--png OUT] [--size WxH] [--extents] [DRAWING]\n";
constexpr int kUsageExitCode = 2;

// What the command line asks for. With a png name the picture is saved and the program ends;
// without one a window opens.
struct Options {
  std::string drawing;
  std::string png;
  SIZE size{1200, 900};
  bool extents = false;
};

// WIDTHxHEIGHT in pixels, nothing before or after.
bool ParseSize(std::string_view text, SIZE& size) {
  // Bounds the memory for a picture: at four bytes a pixel, 16384 by 16384 already takes 1 GiB.
  constexpr long kLongestSide = 16384;
  const char* const end = text.data() + text.size();
  // Returns the place behind the number, or null if there is no number or it is out of range.
  const auto side = [end](const char* from, long& value) {
    const auto [next, error] = std::from_chars(from, end, value);
    return error == std::errc() && value > 0 && value <= kLongestSide ? next : nullptr;
  };
  // For 800x600 the first side stops at the x and the second at the end. 800x600px stops at the p
  // and is refused, as is 800x, whose second side is null. On failure `size` may already hold a
  // new width, so the caller must drop it.
  const char* const cross = side(text.data(), size.cx);
  return cross != nullptr && cross != end && *cross == 'x' && side(cross + 1, size.cy) == end;
}

// Expects the arguments without the program's name. An option that lacks its value, as a final
// --png does, matches no branch but the last and is refused, like a second drawing.
std::optional<Options> ParseOptions(std::span<char*> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--png" && hasValue) {
      options.png = arguments[++i];
    } else if (argument == "--size" && hasValue) {
      if (!ParseSize(arguments[++i], options.size)) return std::nullopt;
    } else if (argument == "--extents") {
      options.extents = true;
    } else if (!argument.starts_with("-") && options.drawing.empty()) {
      options.drawing = argument;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

bool IsUrl(std::string_view name) {
  return name.find("://") != std::string_view::npos;
}

// To the control a name with a forward slash is an address on the web.
std::string FullPath(const std::string& path) {
  // The first call returns the length with the closing null, the second without it, so the resize
  // cuts that off: 9 and then 8 for C:\a.dwg. The system also turns forward slashes into
  // backslashes here.
  std::string full(GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
  full.resize(
      GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  return full;
}

// Answers whether the file was read to its end.
bool OpenDrawing(const DispatchClient& control, const Options& options) {
  const std::string path = FullPath(options.drawing);
  // Tested before the control gets the name, so that a missing file is told apart from an
  // unreadable one.
  Require(GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES,
          options.drawing + ": no such file");
  control.Put(L"DrawingName", path);
  // An answer that is not a short counts as damaged too, since an empty optional never equals 0.
  // The viewport count is what separates damaged from unreadable: -1 stands for no answer.
  const bool whole = control.Call(L"ReDraw").As<short>() == 0;
  const long viewportCount = control.Call(L"GetVPortCount").As<long>().value_or(-1);
  Require(viewportCount >= 0,
          options.drawing + ": not a readable DWG (release 12 or 13) or DXF file");
  if (!whole) {
    std::fprintf(stderr, "korvo-host: %s: damaged; only a part of it is shown\n",
                 options.drawing.c_str());
  }
  for (long viewport = 0; options.extents && viewport < viewportCount; ++viewport) {
    control.Call(L"ZoomExtents", {viewport});
  }
  return whole;
}

bool SavePicture(const Options& options) {
  CContainer container("Korvo", options.size, WS_POPUP);
  StartControl(container, OLEIVERB_INPLACEACTIVATE);
  const DispatchClient control = container.Automation();
  control.Put(L"SaveRedlineOnExit", false);
  // A damaged drawing is still rendered and saved; `whole` only makes the exit code report
  // failure.
  const bool whole = options.drawing.empty() || OpenDrawing(control, options);

  CPicture picture(options.size);
  Require(SUCCEEDED(container.Render(picture)), "the control could not draw");
  Require(picture.SavePng(options.png), options.png + ": cannot be written");

  double readTime = 0.0;
  double drawTime = 0.0;
  // Both variables are passed by address for the control to fill in.
  control.Call(L"GoodTimes", {&readTime, &drawTime});
  std::printf("read %.0f ms, draw %.0f ms\n", readTime, drawTime);
  return whole;
}

bool ShowInWindow(const Options& options) {
  const std::string name(FileNameOf(options.drawing));
  CContainer container(name.empty() ? "Korvo" : name + " - Korvo", options.size,
                       WS_OVERLAPPEDWINDOW);
  StartControl(container, OLEIVERB_UIACTIVATE);
  // An address goes to the control unchanged, because FullPath would mangle it and the test for a
  // file would fail. --extents has no effect on it.
  if (IsUrl(options.drawing)) {
    container.Automation().Put(L"DrawingName", options.drawing);
  } else if (!options.drawing.empty()) {
    OpenDrawing(container.Automation(), options);
  }

  MSG message;
  // Window() is tested before each wait: closing the window posts no WM_QUIT, so GetMessageA could
  // otherwise block for good.
  while (container.Window() != nullptr && GetMessageA(&message, nullptr, 0, 0) > 0) {
    container.Dispatch(message);
  }
  return true;
}

// Catches here, inside the OLE session, so that the container is gone and main still reaches
// OleUninitialize after an error.
int Run(const Options& options) {
  try {
    const bool succeeded = options.png.empty() ? ShowInWindow(options) : SavePicture(options);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korvo-host: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace korvo::host

int main(int argumentCount, char** arguments) {
  using namespace korvo::host;
  // Plain line feeds, as the output is also read by shell scripts.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);

  const auto options = ParseOptions(std::span(arguments, argumentCount).subspan(1));
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageExitCode;
  }
  // Must come before Run creates the control, and its counterpart after Run has released it.
  OleInitialize(nullptr);
  const int exitCode = Run(*options);
  OleUninitialize();
  return exitCode;
}
