/*
 * Marks up the drawing in a viewer, partly by direct calls and partly by simulated mouse drags,
 * and encodes the result as a redline file.
 */
#include "fuzz/seeds/seeds.h"
#include "fuzz/viewer.h"
#include "fuzz/workspace.h"

namespace korvo::fuzz {

std::string RedlineFile() {
  Viewer viewer(Workspace().Write(kMarkedDrawing, MarkedDrawing()));
  CRedlineManager& markup = viewer.Drawing().Redlines();
  const Point chain[] = {{100, 100}, {130, 90}, {140, 140}};
  markup.AddLine({10, 10}, {30, 30});
  markup.AddBox({60, 60}, {80, 90});
  markup.AddHighlight({170, 170}, {190, 200});
  markup.AddText({210, 210}, {250, 230}, "Note");
  markup.AddCircle({260, 240}, 20);
  markup.AddCloud({300, 100}, 40);
  markup.AddPolyLine(chain);
  markup.AddFreehandCloud(chain);
  markup.AddLeader(chain);

  SeedPrompts prompts;
  // Each drag runs from (10, 15) to (70, 45), and only the button's release takes the prompts,
  // which supply the note or link.
  for (const RedlineType type : {RedlineType::kText, RedlineType::kHyperlink}) {
    markup.BeginNew(type, viewer.DC());
    markup.OnLButtonDown({10, 15}, viewer.DC());
    markup.OnMouseMove({70, 45}, /*buttonHeld=*/true, viewer.DC());
    markup.OnLButtonUp(viewer.DC(), prompts);
  }
  return std::string(AsText(EncodeRedlineFile(kMarkedDrawing, viewer.Contents())));
}

}  // namespace korvo::fuzz
