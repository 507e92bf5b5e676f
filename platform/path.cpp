#include "platform/path.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace korvo {
namespace {

bool IsSeparator(char letter) {
  return letter == '\\' || letter == '/';
}

// Windows' names of devices, which it finds in any folder. It takes a superscript 1, 2 or 3 for a
// digit too; that comes in the Latin code page or in UTF-8, as the host's code page has it.
constexpr std::array<std::string_view, 36> kDeviceNames = {
    "CON",         "PRN",         "AUX",         "NUL",         "COM1",        "COM2",
    "COM3",        "COM4",        "COM5",        "COM6",        "COM7",        "COM8",
    "COM9",        "LPT1",        "LPT2",        "LPT3",        "LPT4",        "LPT5",
    "LPT6",        "LPT7",        "LPT8",        "LPT9",        "CONIN$",      "CONOUT$",
    "COM\xB9",     "COM\xB2",     "COM\xB3",     "LPT\xB9",     "LPT\xB2",     "LPT\xB3",
    "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3",
};

bool IsDriveLetter(char letter) {
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// "C:" or, in an old form of file: URLs, "C|".
bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && (path[1] == ':' || path[1] == '|');
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// A '%' that is not followed by two hexadecimal digits stands for itself.
std::string DecodeEscapes(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const int high = escape ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      decoded += text[i];
      continue;
    }
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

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
  // The system reads a name only as far as its first NUL, which a decoded URL may hold.
  path = path.substr(0, path.find('\0'));
  if (IsInDeviceNamespace(path)) return true;
  // What stands before an extension, without a colon behind it and the spaces that Windows drops.
  std::string_view name = FileNameOf(path.substr(0, path.find_last_not_of(':') + 1));
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  return std::ranges::any_of(kDeviceNames,
                             [&](std::string_view device) { return EqualsNoCase(name, device); });
}

std::string ResolvedPath(std::string_view path) {
  if (path.starts_with("\\\\?\\")) return std::string(path);
  std::string resolved;
  while (!path.empty()) {
    const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
    std::string_view part = path.substr(0, end);
    if (part != "." && part != "..") {
      const std::size_t last = part.find_last_not_of(". ");
      if (last != std::string_view::npos) part = part.substr(0, last + 1);
    }
    resolved.append(part).append(path.substr(end, 1));
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return resolved;
}

std::optional<std::string> PathOfFileUrl(std::string_view url) {
  constexpr std::string_view kScheme = "file:";
  if (url.size() < kScheme.size() || !EqualsNoCase(url.substr(0, kScheme.size()), kScheme)) {
    return std::nullopt;
  }
  std::string_view rest = url.substr(kScheme.size());
  std::string path;
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view host = rest.substr(0, slash);
    if (StartsWithDrive(host)) {
      path = host;  // file://C:/plans
    } else if (!host.empty() && !EqualsNoCase(host, "localhost")) {
      path.append("//").append(host);  // a share
    }
    rest.remove_prefix(slash);
  }
  // file:///C:/plans names the drive, file:///plans the root of the current one.
  if (path.empty() && rest.size() > 1 && rest[0] == '/' && StartsWithDrive(rest.substr(1))) {
    rest.remove_prefix(1);
  }
  path = DecodeEscapes(path.append(rest));
  if (StartsWithDrive(path)) path[1] = ':';
  std::ranges::replace(path, '/', '\\');
  return path;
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
