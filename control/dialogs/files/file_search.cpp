#include "control/dialogs/files/file_search.h"

#include <algorithm>
#include <string_view>

#include "platform/win32/gdi_object.h"

namespace korvo {
namespace {

constexpr std::size_t kNameColumnWidth = 17;
constexpr std::size_t kSizeColumnWidth = 9;
constexpr std::size_t kDateColumnWidth = 14;

void CloseSearch(HANDLE search) {
  FindClose(search);
}

// False as soon as `visit` answers false.
bool ForEachEntry(const std::string& pattern,
                  const std::function<bool(const WIN32_FIND_DATAA&)>& visit) {
  WIN32_FIND_DATAA entry{};
  const HANDLE handle = FindFirstFileA(pattern.c_str(), &entry);
  if (handle == INVALID_HANDLE_VALUE) return true;
  const UniqueHandle<HANDLE, CloseSearch> search(handle);
  do {
    if (!visit(entry)) return false;
  } while (FindNextFileA(handle, &entry));
  return true;
}

// A link may lead back to a folder above it. Reparse points with other tags, such as the folders of
// a cloud drive, are real folders.
bool IsLink(const WIN32_FIND_DATAA& entry) {
  const DWORD tag = entry.dwReserved0;
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
         (tag == 0 || IsReparseTagNameSurrogate(tag));
}

bool IsSubfolder(const WIN32_FIND_DATAA& entry) {
  const std::string_view name = entry.cFileName;
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != ".." &&
         !IsLink(entry);
}

// False when the listener has ended the search.
bool Search(const std::string& folder, const SearchQuery& query, const SearchListener& listener) {
  const auto report = [&](const WIN32_FIND_DATAA& entry) {
    const Date written = DateOf(ToLocalTime(entry.ftLastWriteTime));
    if (!query.written || (query.written->first <= written && written <= query.written->last)) {
      listener.found({folder, entry.cFileName, entry.nFileSizeLow, written});
    }
    return listener.goOn();
  };
  const auto descend = [&](const WIN32_FIND_DATAA& entry) {
    if (!listener.goOn()) return false;
    return !IsSubfolder(entry) || Search(folder + '\\' + entry.cFileName, query, listener);
  };
  if (!ForEachEntry(folder + '\\' + query.pattern, report)) return false;
  return !query.includeSubfolders || ForEachEntry(folder + "\\*.*", descend);
}

// A text that is too wide pushes the later columns on.
std::string Column(std::string text, std::size_t width) {
  text.resize(std::max(text.size() + 1, width), ' ');
  return text;
}

}  // namespace

void SearchFolder(std::string folder, const SearchQuery& query, const SearchListener& listener) {
  if (folder.ends_with('\\')) folder.pop_back();
  Search(folder, query, listener);
}

std::string FormatRow(const FoundFile& file) {
  return Column(file.name, kNameColumnWidth) + Column(std::to_string(file.size), kSizeColumnWidth) +
         Column(FormatPaddedDate(file.written), kDateColumnWidth) + file.folder;
}

SYSTEMTIME ToLocalTime(const FILETIME& time) {
  SYSTEMTIME universal{};
  SYSTEMTIME local{};
  FileTimeToSystemTime(&time, &universal);
  SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
  return local;
}

Date DateOf(const SYSTEMTIME& time) {
  return {time.wYear, time.wMonth, time.wDay};
}

}  // namespace korvo
