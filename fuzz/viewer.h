#pragma once

#include <string>

#include "document/drawing_doc.h"
#include "document/redline_format.h"
#include "platform/counting_dc.h"

namespace korvo::fuzz {

// Stands where the control does: it shows one drawing, on a surface without pixels.
class Viewer : private CBackColorSource {
 public:
  static constexpr Rect kOutput{0, 0, 400, 300};

  // Reads the drawing with its first paint.
  explicit Viewer(const std::string& path);

  // The rest needs a drawing.
  bool HasDrawing() const { return doc_.Drawing() != nullptr; }
  CDrawing& Drawing() { return *doc_.Drawing(); }
  RedlineContents Contents();
  CDC& DC() { return dc_; }

  void Paint();
  // What a user might do: looks at model space and at the paper, whole and magnified, obliquely
  // and in perspective, picks entities and prints.
  void LookAround();

 private:
  void LookAtModel();
  void LookAtPaper();
  void Pick();

  OleColor GetBackColor() const override { return backColor_; }
  void SetBackColor(OleColor color) override { backColor_ = color; }
  ColorRef TranslateColor(OleColor color) const override { return color; }

  OleColor backColor_ = kWhite;
  ViewerSettings settings_{.drawingName = "", .saveRedlineOnExit = false, .openWithRedline = false};
  CCountingDC dc_;
  CDrawingDoc doc_{settings_, *this};
};

}  // namespace korvo::fuzz
