#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows paths, taken apart and put together as text. Either slash separates folders.
namespace korvo {

// Views into a path; one after another they spell it.
struct PathParts {
  std::string_view folder;  // with the drive and the closing separator; may be empty
  std::string_view baseName;
  std::string_view extension;  // with its dot; may be empty
};

PathParts SplitPath(std::string_view path);

// The base name and the extension.
std::string_view FileNameOf(std::string_view path);

// Puts a backslash between the two unless the folder is empty or ends with a separator.
std::string JoinPath(std::string_view folder, std::string_view name);

// Whether the path starts with a drive or a separator.
bool IsAbsolutePath(std::string_view path);

// Whether Windows takes the path for a device, which may never end or never answer: a name in the
// device namespace (\\.\, or \\?\ followed by neither a drive nor a share), or one whose last
// part is CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, COM or LPT with a superscript 1, 2 or 3,
// CONIN$ or CONOUT$, in any case, with any extension or a colon after it.
bool IsDeviceName(std::string_view path);

// The path as Windows opens it: each part without the dots and spaces at its end, so that
// "plan.dxf." and "plan.dxf " are plan.dxf. The \\?\ form is taken as written, and "." and ".."
// are kept.
std::string ResolvedPath(std::string_view path);

// The local path that a file: URL names, its escapes decoded and its slashes turned round:
// file:///C:/plans/a%20b.dwg is C:\plans\a b.dwg, file://server/share/a.dwg is
// \\server\share\a.dwg and file:a.dwg is a.dwg. None for any other name.
std::optional<std::string> PathOfFileUrl(std::string_view url);

}  // namespace korvo
