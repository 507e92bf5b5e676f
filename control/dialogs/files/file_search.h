#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "control/dialogs/files/date.h"
#include "platform/win32/windows.h"

namespace korvo {

struct DateRange {
  Date first;
  Date last;
};

struct SearchQuery {
  std::string pattern;  // a file name with wildcards
  bool includeSubfolders = true;
  std::optional<DateRange> written{};
};

struct FoundFile {
  std::string folder;  // without a closing backslash
  std::string name;
  std::uint32_t size = 0;
  Date written;

  std::string Path() const { return folder + '\\' + name; }
};

// Hears of a search as it goes.
struct SearchListener {
  std::function<void(const FoundFile&)> found;
  // Asked after every entry of a folder; false ends the search.
  std::function<bool()> goOn;
};

// Reports the matches in a folder, then those in its subfolders. Links to folders are not followed.
void SearchFolder(std::string folder, const SearchQuery& query, const SearchListener& listener);

// Name, size, date and folder in columns of a fixed-pitch font.
std::string FormatRow(const FoundFile& file);

SYSTEMTIME ToLocalTime(const FILETIME& time);
Date DateOf(const SYSTEMTIME& time);

}  // namespace korvo
