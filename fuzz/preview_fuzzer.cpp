// A file is read as a drawing's stored preview and as a bitmap file. A bitmap that is accepted
// must survive being saved.

#include <cstdlib>

#include "document/preview_file.h"
#include "fuzz/workspace.h"

namespace korvo::fuzz {
namespace {

void CheckSaving(const std::optional<CDib>& dib) {
  const std::string path = Workspace().PathOf("saved.bmp");
  if (!dib || !SaveDib(*dib, path)) return;
  const std::optional<CDib> saved = ReadBmpFile(*CFile::Open(path));
  if (!saved || AsText(saved->Pixels()) != AsText(dib->Pixels())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<CFile> file = CFile::Open(Workspace().Write("input", ByteSpan(data, size)));
  CheckSaving(IsRelease13Dwg(*file) ? ReadDwgPreview(*file) : ReadBmpFile(*file));
  return 0;
}

}  // namespace korvo::fuzz
