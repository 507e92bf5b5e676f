/*
 * Carries out file operations with POSIX calls on paths in Windows form. Paths pass through
 * NativePath on their way to the system; it turns backslashes round and, when the spelling given
 * is not found, matches each part through FindEntry. Open and Create share OpenRegularFile, whose
 * descriptor the new CFile owns and closes.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/path.h"
#include "platform/text.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
  return access(path.c_str(), F_OK) == 0;
}

// The entry of `folder` that Windows would take `name` for; the name itself when there is none.
fs::path FindEntry(const fs::path& folder, const fs::path& name) {
  // The exact spelling wins. Otherwise the first match in listing order is taken, and a folder
  // that cannot be read counts as having none.
  if (Exists(folder / name)) return folder / name;
  std::error_code error;
  fs::directory_iterator entry(folder.empty() ? "." : folder, error);
  for (; entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path candidate = entry->path().filename();
    if (EqualsNoCase(candidate.native(), name.native())) return folder / candidate;
  }
  return folder / name;
}

fs::path NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (Exists(path)) return path;
  fs::path found;
  // Parts that do not exist stay as spelt, so new files can be named: where only the folder plans
  // exists, Plans\New.dxf gives plans/New.dxf.
  for (const fs::path& name : fs::path(path)) {
    found = FindEntry(found, name);
  }
  return found;
}

// O_NONBLOCK keeps the open of a pipe from waiting for its other end.
int OpenRegularFile(const std::string& path, int flags) {
  if (IsDeviceName(path)) return -1;
  const int descriptor = open(NativePath(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) return -1;
  // Asks about the descriptor, not the name, which could have changed its meaning since. A folder
  // also opens for reading and is turned away here.
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
  close(descriptor);
  return -1;
}

}  // namespace

std::unique_ptr<CFile> CFile::Open(const std::string& path) {
  const int descriptor = OpenRegularFile(path, O_RDONLY);
  return std::unique_ptr<CFile>(descriptor < 0 ? nullptr : new CFile(descriptor));
}

std::unique_ptr<CFile> CFile::Create(const std::string& path) {
  const int descriptor = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC);
  return std::unique_ptr<CFile>(descriptor < 0 ? nullptr : new CFile(descriptor));
}

CFile::~CFile() {
  close(static_cast<int>(handle_));
}

std::uint64_t CFile::GetLength() const {
  struct stat status {};
  return fstat(static_cast<int>(handle_), &status) == 0 ? status.st_size : 0;
}

std::optional<std::size_t> CFile::ReadAt(std::uint64_t position,
                                         std::span<std::uint8_t> buffer) const {
  std::size_t done = 0;
  // A read may stop short, so only a count of 0 means the end: 64 bytes asked at position 80 of a
  // 100-byte file give 20, then 0, and the result is 20. An interrupted call (EINTR) is repeated.
  while (done < buffer.size()) {
    const ssize_t count = pread(static_cast<int>(handle_), &buffer[done], buffer.size() - done,
                                static_cast<off_t>(position + done));
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) done += count;
  }
  return done;
}

bool CFile::Write(ByteSpan bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(static_cast<int>(handle_), bytes.data(), bytes.size());
    // After a failure, the part already written stays in the file.
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes = bytes.subspan(count);
  }
  return true;
}

bool CFile::Flush() {
  return fsync(static_cast<int>(handle_)) == 0;
}

bool FileExists(const std::string& path) {
  return Exists(NativePath(path));
}

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  if (IsDeviceName(path) || stat(NativePath(path).c_str(), &status) != 0) return {};
  if (!S_ISREG(status.st_mode)) return {};
  const std::int64_t nanoseconds =
      status.st_mtim.tv_sec * std::int64_t{1000000000} + status.st_mtim.tv_nsec;
  return {.exists = true,
          .length = static_cast<std::uint64_t>(status.st_size),
          .writeTime = nanoseconds};
}

bool IsSameFile(const std::string& path, const std::string& otherPath) {
  std::error_code error;
  return fs::equivalent(NativePath(path), NativePath(otherPath), error);
}

bool RemoveFile(const std::string& path) {
  return unlink(NativePath(path).c_str()) == 0;
}

bool RenameFile(const std::string& path, const std::string& newPath) {
  // An existing target is found in any case and keeps its own spelling.
  return std::rename(NativePath(path).c_str(), NativePath(newPath).c_str()) == 0;
}

bool CreateFolder(const std::string& path) {
  const fs::path folder = NativePath(path);
  std::error_code error;
  fs::create_directories(folder, error);
  // Asks for the folder itself, since create_directories also returns false when it was already
  // there.
  return fs::is_directory(folder, error);
}

}  // namespace korvo
