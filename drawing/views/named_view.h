#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "drawing/result_codes.h"
#include "drawing/views/view.h"
#include "reader/table_records.h"

namespace korvo {

class CDrawingState;
class CViewport;

// An entry of the VIEW table.
struct CNamedView {
  std::string name;
  View view;           // its aspect plays no part: the width stands for it
  double width = 0.0;  // kept as given, because files store it
  bool paperSpace = false;

  static CNamedView FromRecord(const ViewRecord& record);
  static CNamedView FromView(std::string name, const View& view, bool paperSpace);

  // The view that showing it gives a viewport: its aspect from the width, or 1 without a height.
  View ShownView() const;
  // Whether it belongs to the space that the drawing shows.
  bool SuitsSpaceOf(const CDrawingState& state) const;
  // Remembers the viewport's view and replaces it. False, with the view left as it was, when the
  // named view would leave the viewport without a sound mapping between world and screen.
  bool ShowIn(CDrawingState& state, CViewport& viewport) const;
};

// A name is kept with its length in two bytes, so a longer one could not be saved.
inline constexpr std::size_t kLongestViewName = 65535;
// Whether a view may be given `name`: one that is not empty and can be saved.
bool IsViewName(std::string_view name);

// These put `name` into upper case and then compare it exactly. A name that no view may have is
// refused as an empty one is.
ResultCode CreateNamedView(CDrawingState& state, int viewportIndex, std::string_view name);
ResultCode RemoveNamedView(CDrawingState& state, std::string_view name);
ResultCode DisplayNamedView(CDrawingState& state, int viewportIndex, std::string_view name);

}  // namespace korvo
