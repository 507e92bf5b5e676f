#pragma once

#include <string>

#include "platform/dc.h"

namespace korvo {

// The control's properties that the document obeys. A redline file restores some of them.
struct ViewerSettings {
  std::string drawingName;
  double ltscale = 1.0;
  bool enableLtscale = false;  // `ltscale` stands in for the drawing's own
  bool drawUcsIcon = true;
  bool drawVPortRect = true;
  bool saveRedlineOnExit = true;
  bool openWithRedline = true;
};

// The control's BackColor property, which only the control can turn into a colour.
class CBackColorSource {
 public:
  virtual ~CBackColorSource() = default;

  virtual OleColor GetBackColor() const = 0;
  virtual void SetBackColor(OleColor color) = 0;
  virtual ColorRef TranslateColor(OleColor color) const = 0;
};

}  // namespace korvo
