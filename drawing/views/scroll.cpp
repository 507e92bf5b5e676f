/*
 * Turns scroll bar actions into moves of a view's centre, and the centre into a thumb position.
 * Both bars share one calculation: a vertical position is negated on the way in and negated again
 * on the way out. The track runs over the projected extents, so the viewport's transforms must be
 * current.
 */
#include "drawing/views/scroll.h"

#include <algorithm>
#include <optional>

#include "drawing/views/viewport.h"

namespace korvo {
namespace {

constexpr double kLinesPerPage = 10.0;
constexpr double kLeastSpan = 0.001;

// A vertical bar runs against y, so its distances are counted downwards.
double Along(ScrollBar bar, const Point2D& point) {
  return bar == ScrollBar::kHorizontal ? point.x : -point.y;
}

struct Track {
  double start;
  double end;

  // Negating y swaps the ends, hence the min and max: a box from y 2 to 10 gives a track from -10
  // to -2.
  Track(ScrollBar bar, const Box2D& box)
      : start(std::min(Along(bar, box.min), Along(bar, box.max))),
        end(std::max(Along(bar, box.min), Along(bar, box.max))) {}

  void Widen(double pan) { (pan < 0.0 ? start : end) += pan; }
};

// Steps are refused once the centre is at or past the end they head for. Page steps stop at that
// end, but a line step may pass it: with the end at 100, a page of 50 and the centre at 98, it
// gives 103.
std::optional<double> ScrolledCenter(const Track& track, double center, double page,
                                     ScrollCode code, int position) {
  const auto backTo = [&](double to) {
    return center > track.start ? std::optional(to) : std::nullopt;
  };
  const auto forwardTo = [&](double to) {
    return center < track.end ? std::optional(to) : std::nullopt;
  };
  switch (code) {
    case ScrollCode::kLineBack:
      return backTo(center - page / kLinesPerPage);
    case ScrollCode::kLineForward:
      return forwardTo(center + page / kLinesPerPage);
    case ScrollCode::kPageBack:
      return backTo(std::max(center - page, track.start));
    case ScrollCode::kPageForward:
      return forwardTo(std::min(center + page, track.end));
    case ScrollCode::kThumbPosition:
      return track.start + (track.end - track.start) * position / 100.0;
    case ScrollCode::kStart:
      return track.start;
    case ScrollCode::kEnd:
      return track.end;
    default:
      return std::nullopt;
  }
}

}  // namespace

int GetScrollPos(const CViewport& viewport, ScrollBar bar) {
  const View& view = viewport.view;
  Track track(bar, viewport.ProjectExtents());
  const double pan = Along(bar, view.pan);
  const double panned = Along(bar, viewport.Window().Center()) + pan;
  if (pan < 0.0 ? panned < track.start : panned > track.end) track.Widen(pan);

  const double span = track.end - track.start;
  if (span < kLeastSpan) return 0;
  // The result leaves 0 to 100 when the centre lies outside the track.
  return TruncateToPixel((Along(bar, view.center) - track.start) * 100.0 / span);
}

bool OnScroll(CViewport& viewport, ScrollBar bar, ScrollCode code, int position) {
  View& view = viewport.view;
  const bool horizontal = bar == ScrollBar::kHorizontal;
  Track track(bar, viewport.ProjectExtents());
  track.Widen(Along(bar, view.pan));

  const double page = horizontal ? viewport.Window().Width() : viewport.Window().Height();
  const auto center = ScrolledCenter(track, Along(bar, view.center), page, code, position);
  if (!center) return false;
  view.center = horizontal ? Point2D{*center, view.center.y} : Point2D{view.center.x, -*center};
  viewport.Update();
  return true;
}

}  // namespace korvo
