/*
 * Creates a temporary folder on first use, copies the shape library into it and redirects wrapped
 * calls of open() to it.
 */
#include "fuzz/workspace.h"

#include <fcntl.h>

#include <filesystem>

#include "fonts/shape_library.h"
#include "platform/path.h"
#include "platform/system.h"

namespace korvo::fuzz {
namespace {

struct FurnishedFolder : test::TempFolder {
  FurnishedFolder() {
    const std::filesystem::path programFolder = SystemFolders().front();
    std::filesystem::copy(programFolder / CShapeLibrary::kFileName, Path());
  }
};

}  // namespace

const test::TempFolder& Workspace() {
  static const FurnishedFolder folder;
  return folder;
}

}  // namespace korvo::fuzz

// The linker sends the engine's calls of open() here.
extern "C" int __wrap_open(const char* path, int flags, mode_t mode) {
  const std::string inside = korvo::fuzz::Workspace().PathOf(korvo::FileNameOf(path));
  // Calling open() here would come back to this wrapper, so openat() does the work; AT_FDCWD gives
  // a relative path its usual meaning.
  return openat(AT_FDCWD, inside.c_str(), flags, mode);
}
