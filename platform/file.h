#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/byte_cursor.h"

// Files by Windows path. On POSIX either separator serves and names match without regard to case.
namespace korvo {

// An open file on a disk; never a folder, a pipe or a device. Closed when it is destroyed.
class CFile {
 public:
  // Both give null on failure. Others may read an opened file but not write to it.
  static std::unique_ptr<CFile> Open(const std::string& path);
  static std::unique_ptr<CFile> Create(const std::string& path);

  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  std::uint64_t GetLength() const;

  // The number of bytes read: fewer than asked only at the end of the file. None on an error.
  std::optional<std::size_t> ReadAt(std::uint64_t position, std::span<std::uint8_t> buffer) const;

  // Appends to a created file.
  bool Write(ByteSpan bytes);
  // Returns once what was written is on the disk.
  bool Flush();

 private:
  explicit CFile(std::intptr_t handle) : handle_(handle) {}

  std::intptr_t handle_;
};

// Whether anything has that name, readable or not.
bool FileExists(const std::string& path);

// What tells one content of a file from another without reading it.
struct FileStamp {
  bool exists = false;
  std::uint64_t length = 0;
  std::int64_t writeTime = 0;  // in the system's own units

  bool operator==(const FileStamp&) const = default;
};

// Of a file on a disk; for anything else, as for a name that names nothing.
FileStamp StampOf(const std::string& path);
// Whether both exist and are one file, however they are spelt.
bool IsSameFile(const std::string& path, const std::string& otherPath);
bool RemoveFile(const std::string& path);
// Replaces a file that has the new name, in one step.
bool RenameFile(const std::string& path, const std::string& newPath);
// Makes the folder and those above it; true when it exists afterwards.
bool CreateFolder(const std::string& path);

// None when the file cannot be read or is longer than `maxLength`.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::uint64_t maxLength);

// Writes beside `path` and then takes its place, so a failure leaves an earlier file as it was.
bool WriteWholeFile(const std::string& path, ByteSpan bytes);

}  // namespace korvo
