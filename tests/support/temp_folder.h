#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/byte_cursor.h"

namespace korvo::test {

// A new, empty folder that is removed with its contents at the end of a test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::string PathOf(std::string_view name) const { return (path_ / name).string(); }

  // Both return the file's path.
  std::string Write(std::string_view name, std::string_view contents) const;
  std::string Write(std::string_view name, ByteSpan contents) const {
    return Write(name, AsText(contents));
  }

  // Empty when there is no such file.
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace korvo::test
