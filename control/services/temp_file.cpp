/*
 * Windows creates an empty file along with its unique name, and the object then opens that file
 * itself.
 */
#include "control/services/temp_file.h"

#include "platform/system.h"
#include "platform/win32/windows.h"

namespace korvo {

std::unique_ptr<CTempFile> CTempFile::Create() {
  const std::string folder = TemporaryFolder();
  if (folder.empty()) return nullptr;
  char path[MAX_PATH];
  if (GetTempFileNameA(folder.c_str(), "Kv", 0, path) == 0) return nullptr;

  std::unique_ptr<CTempFile> file(new CTempFile(path));
  // When opening fails, the destructor still deletes the empty file that GetTempFileNameA left.
  return file->file_ ? std::move(file) : nullptr;
}

CTempFile::~CTempFile() {
  Close();
  RemoveFile(path_);
}

}  // namespace korvo
