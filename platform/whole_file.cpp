/*
 * Reads or writes a file in one go. A write goes to a draft beside the target, and the rename over
 * the target comes last, so a failure before it leaves the old contents in place.
 */
#include "platform/file.h"

namespace korvo {
namespace {

std::string UnusedNameBeside(const std::string& path) {
  std::string name = path + ".new";
  for (int number = 2; FileExists(name); ++number) {
    name = path + ".new" + std::to_string(number);
  }
  return name;
}

bool CreateWithContents(const std::string& path, ByteSpan bytes) {
  const std::unique_ptr<CFile> file = CFile::Create(path);
  // The flush puts the contents on disk before the rename, and the handle closes on return, since
  // an open file may refuse to be renamed.
  return file && file->Write(bytes) && file->Flush();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path,
                                                       std::uint64_t maxLength) {
  const std::unique_ptr<CFile> file = CFile::Open(path);
  if (!file) return std::nullopt;
  const std::uint64_t length = file->GetLength();
  if (length > maxLength) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  // A short read counts as a failure too.
  if (file->ReadAt(0, bytes) != bytes.size()) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::string& path, ByteSpan bytes) {
  const std::string draft = UnusedNameBeside(path);
  if (CreateWithContents(draft, bytes) && RenameFile(draft, path)) return true;
  RemoveFile(draft);
  return false;
}

}  // namespace korvo
