/*
 * Wraps a few Windows services in free functions that keep no state of their own.
 */
#include "platform/system.h"

#include <array>

#include "platform/win32/windows.h"

namespace korvo {

std::uint32_t TickCount() {
  return GetTickCount();
}

std::string ProfileString(const std::string& section, const std::string& key,
                          const std::string& fallback) {
  // Holds 2047 characters and a NUL; a longer value is cut, and a missing key gives the fallback.
  std::array<char, 2048> value{};
  GetProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value.data(), value.size());
  return value.data();
}

std::string TemporaryFolder() {
  std::array<char, MAX_PATH + 1> folder{};
  const DWORD length = GetTempPathA(folder.size(), folder.data());
  // For a buffer that is too short the call returns the size it needs, so that case and a
  // failure's 0 both give an empty string.
  return length > 0 && length < folder.size() ? std::string(folder.data(), length) : "";
}

std::vector<std::string> SystemFolders() {
  std::vector<std::string> folders;
  for (const auto getFolder : {GetSystemDirectoryA, GetWindowsDirectoryA}) {
    std::array<char, MAX_PATH> folder{};
    const UINT length = getFolder(folder.data(), folder.size());
    if (length > 0 && length < folder.size()) folders.emplace_back(folder.data(), length);
  }
  return folders;
}

void ShowMessage(const std::string& text, const std::string& caption, MessageOwner owner) {
  // When no window of this thread has the focus, GetFocus gives null and the box has no owner.
  const HWND window = owner == MessageOwner::kFocusWindow ? GetFocus() : nullptr;
  MessageBoxA(window, text.c_str(), caption.c_str(), MB_OK);
}

void PostQuit() {
  PostQuitMessage(0);
}

}  // namespace korvo
