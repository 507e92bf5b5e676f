// Text and shapes are drawn from a font file or, when the input starts like one, a shape library.

#include "fonts/shape_library.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/viewer.h"
#include "fuzz/workspace.h"

namespace korvo::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string drawing = Workspace().Write("specimen.dxf", FontSpecimen());
  static const std::string soundLibrary = ShapeLibrary();

  const std::string_view file = AsText({data, size});
  const bool isLibrary = file.starts_with(CShapeLibrary::kSignature);
  Workspace().Write(CShapeLibrary::kFileName, isLibrary ? file : soundLibrary);
  Workspace().Write(kFuzzedFont, isLibrary ? "" : file);

  Viewer viewer(drawing);
  if (viewer.HasDrawing()) viewer.LookAround();
  return 0;
}

}  // namespace korvo::fuzz
