#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvo {

// Milliseconds on a clock that wraps; only differences mean anything.
std::uint32_t TickCount();

// A setting of the Windows profile (win.ini). On POSIX: the environment variable SECTION_KEY, in
// upper case.
std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& fallback);

// The user's own folder for temporary files, ending in a separator. On POSIX: TMPDIR, or /tmp.
std::string TemporaryFolder();

// Where files that belong to the control are installed, in the order to search: the system and the
// Windows folder. On POSIX: the folder of the running program.
std::vector<std::string> SystemFolders();

enum class MessageOwner { kFocusWindow, kNone };

// A message box with an OK button. On POSIX: a line on the standard error stream.
void ShowMessage(const std::string& text, const std::string& caption, MessageOwner owner);

// Ends the host's message loop. On POSIX there is none.
void PostQuit();

}  // namespace korvo
