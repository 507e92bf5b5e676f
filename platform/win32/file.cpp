/*
 * Works on disk files and paths through the ANSI calls of Win32. Whatever needs a handle gets it
 * from OpenDiskFile, which turns away devices and pipes. A CFile keeps that handle, stored as an
 * integer, from Open or Create until its destructor closes it. Reads name their own position,
 * while each write goes on where the last one ended. Failures are told by return values.
 */
#include "platform/file.h"

#include <algorithm>
#include <tuple>

#include "platform/path.h"
#include "platform/win32/windows.h"

namespace korvo {
namespace {

// ReadFile and WriteFile count in a DWORD, so a large buffer goes in pieces of at most 16 MiB; 40
// MiB takes three calls or more.
constexpr std::size_t kMaxTransfer = 1 << 24;

std::uint64_t Combine(DWORD high, DWORD low) {
  // Widened before the shift, as shifting a 32-bit value by 32 is undefined. High 1 and low 5 give
  // 4294967301.
  return (std::uint64_t{high} << 32) | low;
}

HANDLE AsHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Null on failure. A drawing can name any path, and reading "CON" or a pipe would never return; a
// device is not even opened, for that alone may wait or change its settings.
HANDLE OpenDiskFile(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
  if (IsDeviceName(path)) return nullptr;
  const HANDLE handle = CreateFileA(path.c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileA reports failure with INVALID_HANDLE_VALUE, which is not null, so it is translated
  // for the callers.
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  if (GetFileType(handle) == FILE_TYPE_DISK) return handle;
  CloseHandle(handle);
  return nullptr;
}

std::optional<std::tuple<DWORD, DWORD, DWORD>> FileIdentity(const std::string& path) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // Asking for no access and sharing everything lets a file be identified even while another
  // handle has it open for writing.
  const HANDLE handle = OpenDiskFile(path, 0, kShareAll, OPEN_EXISTING);
  if (handle == nullptr) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!known) return std::nullopt;
  // A file index is unique within one volume, so the serial number has to be part of the identity.
  return std::tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow);
}

}  // namespace

std::unique_ptr<CFile> CFile::Open(const std::string& path) {
  // Others may read along but not write, so the file keeps its length while it is open here.
  const HANDLE handle = OpenDiskFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (handle == nullptr) return nullptr;
  return std::unique_ptr<CFile>(new CFile(reinterpret_cast<std::intptr_t>(handle)));
}

std::unique_ptr<CFile> CFile::Create(const std::string& path) {
  // CREATE_ALWAYS empties a file that is already there, and with no sharing nobody else can open
  // it until the handle closes.
  const HANDLE handle = OpenDiskFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (handle == nullptr) return nullptr;
  return std::unique_ptr<CFile>(new CFile(reinterpret_cast<std::intptr_t>(handle)));
}

CFile::~CFile() {
  CloseHandle(AsHandle(handle_));
}

std::uint64_t CFile::GetLength() const {
  LARGE_INTEGER length;
  return GetFileSizeEx(AsHandle(handle_), &length) ? length.QuadPart : 0;
}

std::optional<std::size_t> CFile::ReadAt(std::uint64_t position,
                                         std::span<std::uint8_t> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    OVERLAPPED place{};
    // Position 4294967301 is split into Offset 5 and OffsetHigh 1.
    place.Offset = static_cast<DWORD>(position + done);
    place.OffsetHigh = static_cast<DWORD>((position + done) >> 32);
    const auto wanted = static_cast<DWORD>(std::min(buffer.size() - done, kMaxTransfer));
    DWORD count = 0;
    const bool read = ReadFile(AsHandle(handle_), &buffer[done], wanted, &count, &place);
    // With an OVERLAPPED, a read that starts at the end fails with ERROR_HANDLE_EOF. That is no
    // error here: count is 0, the loop ends and the caller gets the shorter length.
    if (!read && GetLastError() != ERROR_HANDLE_EOF) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool CFile::Write(ByteSpan bytes) {
  while (!bytes.empty()) {
    const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kMaxTransfer));
    DWORD count = 0;
    if (!WriteFile(AsHandle(handle_), bytes.data(), wanted, &count, nullptr)) return false;
    // Without this, a write that succeeds but takes no bytes would repeat forever.
    if (count == 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

bool CFile::Flush() {
  return FlushFileBuffers(AsHandle(handle_));
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileStamp StampOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (IsDeviceName(path) || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    return {};
  }
  // A folder gets the same empty stamp as a missing file.
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {};
  return {.exists = true,
          .length = Combine(data.nFileSizeHigh, data.nFileSizeLow),
          .writeTime = static_cast<std::int64_t>(
              Combine(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime))};
}

bool IsSameFile(const std::string& path, const std::string& otherPath) {
  const auto identity = FileIdentity(path);
  // The first test matters: two missing files both have no identity, and those would compare
  // equal.
  return identity && identity == FileIdentity(otherPath);
}

bool RemoveFile(const std::string& path) {
  return DeleteFileA(path.c_str());
}

bool RenameFile(const std::string& path, const std::string& newPath) {
  // Replaces an existing target and returns once the move is on disk, which WriteWholeFile builds
  // on. A move to another volume fails, as copying is not allowed for.
  return MoveFileExA(path.c_str(), newPath.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool CreateFolder(const std::string& path) {
  // Failures on the way say nothing: a drive, a share or an existing folder cannot be made.
  for (std::size_t end = 1; end < path.size(); ++end) {
    // "C:\a\b" tries "C:" and "C:\a" here, and the whole path after the loop.
    if (path[end] == '\\' || path[end] == '/')
      CreateDirectoryA(path.substr(0, end).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
  // What exists in the end decides, so a folder that was there before counts as success, and a
  // file of that name does not.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace korvo
