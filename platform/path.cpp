#include "platform/path.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace korvo {
namespace {

bool IsSeparator(char letter) {
  return letter == '\\' || letter == '/';
}

// Windows' names of devices, which it finds in any folder.
constexpr std::array<std::string_view, 24> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3",   "COM4",
    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2",   "LPT3",
    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$",
};

// \\.\ names devices only; \\?\ names files too, on a drive or a share.
bool IsInDeviceNamespace(std::string_view path) {
  const bool local = path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
                     (path[2] == '.' || path[2] == '?') && IsSeparator(path[3]);
  if (!local) return false;
  if (path[2] == '.') return true;
  const std::string_view rest = path.substr(4);
  const bool onDrive = rest.size() >= 2 && rest[1] == ':';
  const bool onShare =
      rest.size() >= 4 && EqualsNoCase(rest.substr(0, 3), "UNC") && IsSeparator(rest[3]);
  return !onDrive && !onShare;
}

}  // namespace

bool IsDeviceName(std::string_view path) {
  if (IsInDeviceNamespace(path)) return true;
  // What stands before an extension, without a colon behind it and the spaces that Windows drops.
  std::string_view name = FileNameOf(path.substr(0, path.find_last_not_of(':') + 1));
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  return std::ranges::any_of(kDeviceNames,
                             [&](std::string_view device) { return EqualsNoCase(name, device); });
}

std::string_view FileNameOf(std::string_view path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

PathParts SplitPath(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = std::min(name.rfind('.'), name.size());
  return {path.substr(0, path.size() - name.size()), name.substr(0, dot), name.substr(dot)};
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsSeparator(path.back())) path += '\\';
  return path.append(name);
}

bool IsAbsolutePath(std::string_view path) {
  return (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == ':');
}

}  // namespace korvo
