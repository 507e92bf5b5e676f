#pragma once

#include <array>

#include "graphics/text/characters.h"
#include "graphics/text/shape_interpreter.h"

namespace korvo {

// The lines under and over the letters, which a text switches on and off as it goes. Each runs
// from where the pen was when it was switched on to where the pen is when it ends. Vertical text
// has none: across its column they would strike through the letters.
class CScoreLines {
 public:
  CScoreLines(const CShapeInterpreter& interpreter, CTextOutput& output, bool vertical);

  void Toggle(Score score);
  // Draws the lines that are on as far as the pen; they stay on.
  void DrawToPen();
  // Lets the lines that are on start again at the pen, as on a new line.
  void RestartAtPen();

 private:
  void Draw(Score score) const;

  static constexpr std::size_t kScores = 2;

  const CShapeInterpreter& interpreter_;
  CTextOutput& output_;
  bool vertical_;
  std::array<bool, kScores> on_{};
  std::array<Point3D, kScores> start_{};
};

}  // namespace korvo
