/*
 * Answers the program's questions to its host with what a POSIX system has: the steady clock,
 * environment variables, the file system and the standard error stream.
 */
#include "platform/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/text.h"

namespace korvo {

std::uint32_t TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so the count starts over after 4294967296 ms, about 49.7 days;
  // an unsigned difference across that point still comes out right.
  return static_cast<std::uint32_t>(now / std::chrono::milliseconds(1));
}

std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& fallback) {
  const char* value = std::getenv(ToUpper(section + '_' + key).c_str());
  // A variable that is set but empty still counts as a value.
  return value != nullptr ? value : fallback;
}

std::string TemporaryFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return error ? "" : (folder / "").string();
}

std::vector<std::string> SystemFolders() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return {program.parent_path().string()};
}

void ShowMessage(const std::string& text, const std::string& caption, MessageOwner) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

void PostQuit() {}

}  // namespace korvo
