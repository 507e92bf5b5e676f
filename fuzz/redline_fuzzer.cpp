// A redline file is read, drawn, edited and written. What is written must read back in full.

#include <cstdlib>

#include "fonts/shape_library.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/viewer.h"
#include "fuzz/workspace.h"

namespace korvo::fuzz {
namespace {

bool Restore(ByteSpan file, Viewer& viewer) {
  const std::optional<ByteSpan> rest = DecodeUpToLayers(file, kMarkedDrawing, viewer.Contents());
  return rest && DecodeLayers(*rest, viewer.Drawing().State()) != LayerOutcome::kUnfit;
}

// Drags whatever lies under a few points.
void Edit(CRedlineManager& markup, CDC& dc) {
  SeedPrompts prompts;
  for (int along = 20; along < Viewer::kOutput.bottom; along += 40) {
    const Point point{along, along};
    markup.GetLinkString(markup.FindLinkAt(point));
    markup.SelectAt(point, dc);
    markup.OnLButtonDown(point, dc);
    markup.OnMouseMove({along + 7, along - 5}, /*buttonHeld=*/true, dc);
    markup.OnLButtonUp(dc, prompts);
    markup.StopSelection(dc, /*commit=*/true);
  }
}

}  // namespace

// The drawing has no text, and a small library is read sooner.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Workspace().Write(CShapeLibrary::kFileName, ShapeLibrary());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string drawing = Workspace().Write(kMarkedDrawing, MarkedDrawing());

  const std::optional<RedlineWork> stored = WorkIn({data, size}, kMarkedDrawing);
  Viewer viewer(drawing);
  Restore({data, size}, viewer);
  viewer.Paint();
  Edit(viewer.Drawing().Redlines(), viewer.DC());
  const std::vector<std::uint8_t> written = EncodeRedlineFile(kMarkedDrawing, viewer.Contents());
  viewer.LookAround();

  Viewer reader(drawing);
  if (!Restore(written, reader) || !WorkIn(written, kMarkedDrawing)) std::abort();

  // Had the file not been shown, it would have kept its markup ahead of the new.
  const std::optional<std::vector<std::uint8_t>> both =
      AddToUnshown({data, size}, written, kMarkedDrawing, {});
  if (both && !stored) std::abort();
  if (!both) return 0;
  const std::optional<RedlineWork> kept = WorkIn(*both, kMarkedDrawing);
  if (!kept || !kept->markup.starts_with(stored->markup)) std::abort();
  return 0;
}

}  // namespace korvo::fuzz
