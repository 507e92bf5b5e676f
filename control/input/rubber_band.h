#pragma once

#include "platform/dc.h"

namespace korvo {

// The line or box that follows the mouse from a press of the button to its release. It is drawn
// inverted, so that it can be taken away without a repaint. Points are client pixels.
class CRubberBand {
 public:
  enum class Kind { kNone = 0, kLine = 1, kBox = 2 };

  // Whether the next press starts a band.
  bool IsArmed() const { return kind_ != Kind::kNone; }
  bool IsRunning() const { return running_; }
  Point From() const { return from_; }
  Point To() const { return to_; }

  // Also forgets a band that is running, whose picture stays until the next paint.
  void Arm(Kind kind);

  void Start(Point point);
  void Track(Point point, CDC& dc);
  // Takes the picture away and disarms.
  void End(Point point, CDC& dc);

  // The band that is running, if any. Drawing it twice leaves nothing.
  void Draw(CDC& dc) const;

 private:
  Kind kind_ = Kind::kNone;
  bool running_ = false;
  Point from_;
  Point to_;
};

}  // namespace korvo
