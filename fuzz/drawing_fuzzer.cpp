// A drawing is read, drawn and picked. Built once for each form of file, named by
// KORVO_FUZZED_FORM, so that a search stays with one reader.

#include "fuzz/seeds/seeds.h"
#include "fuzz/viewer.h"
#include "fuzz/workspace.h"
#include "reader/release.h"

namespace korvo::fuzz {
namespace {

enum class Form { kRelease12Dwg, kRelease13Dwg, kRelease12Dxf, kRelease13Dxf, kBinaryDxf };

Form FormOf(std::string_view file) {
  if (file.starts_with(kRelease13Version)) return Form::kRelease13Dwg;
  if (file.starts_with("AC")) return Form::kRelease12Dwg;
  if (file.starts_with("Au")) return Form::kBinaryDxf;
  return file.find(kRelease13Version) != file.npos ? Form::kRelease13Dxf : Form::kRelease12Dxf;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Workspace().Write(kRelease12Part, Release12Dwg());
  Workspace().Write(kRelease13Part, Release13Dwg(test::Dwg13Layout::kKindByKind));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file = AsText({data, size});
  if (FormOf(file) != Form::KORVO_FUZZED_FORM) return 0;
  Viewer viewer(Workspace().Write(kFuzzedDrawing, file));
  if (viewer.HasDrawing()) viewer.LookAround();
  return 0;
}

}  // namespace korvo::fuzz
