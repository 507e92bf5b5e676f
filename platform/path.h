#pragma once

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
// part is CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$ or CONOUT$, in any case, with any
// extension or a colon after it.
bool IsDeviceName(std::string_view path);

}  // namespace korvo
