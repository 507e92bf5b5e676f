#include "control/services/temp_file.h"

#include "platform/win32/windows.h"

namespace korvo {

std::unique_ptr<CTempFile> CTempFile::Create() {
  char folder[MAX_PATH];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return nullptr;
  char path[MAX_PATH];
  if (GetTempFileNameA(folder, "Kv", 0, path) == 0) return nullptr;

  std::unique_ptr<CTempFile> file(new CTempFile(path));
  return file->file_ ? std::move(file) : nullptr;
}

CTempFile::~CTempFile() {
  Close();
  RemoveFile(path_);
}

}  // namespace korvo
