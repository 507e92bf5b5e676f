#pragma once

// A viewport as scroll bars see it: its centre moves within the extents, widened by the pan.
namespace korvo {

class CViewport;

enum class ScrollBar { kHorizontal, kVertical };

// The values are the SB_ codes of Windows. Backwards is left or up.
enum class ScrollCode {
  kLineBack = 0,
  kLineForward = 1,
  kPageBack = 2,
  kPageForward = 3,
  kThumbPosition = 4,
  kThumbTrack = 5,
  kStart = 6,
  kEnd = 7,
};

// How far along the bar the centre lies, in percent.
int GetScrollPos(const CViewport& viewport, ScrollBar bar);

// `position` is the thumb's, in percent. False when the view stays as it is.
bool OnScroll(CViewport& viewport, ScrollBar bar, ScrollCode code, int position);

}  // namespace korvo
