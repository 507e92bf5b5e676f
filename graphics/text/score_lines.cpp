/*
 * Keeps a switch and a starting point for the underline and for the overline, and draws a line
 * from there to the interpreter's pen when it is switched off or when DrawToPen is called. The pen
 * is read at the moment of each call, so the letters before it must already have moved it.
 */
#include "graphics/text/score_lines.h"

namespace korvo {
namespace {

// In text heights above the baseline: below the letters' feet, and above the capitals.
constexpr double kUnderlineRise = -0.2;
constexpr double kOverlineRise = 1.2;

std::size_t IndexOf(Score score) {
  return score == Score::kUnder ? 0 : 1;
}

}  // namespace

CScoreLines::CScoreLines(const CShapeInterpreter& interpreter, CTextOutput& output, bool vertical)
    : interpreter_(interpreter), output_(output), vertical_(vertical) {}

void CScoreLines::Toggle(Score score) {
  if (vertical_) return;
  const std::size_t index = IndexOf(score);
  // Drawn ahead of the new start below, which would otherwise make it empty.
  if (on_[index]) Draw(score);
  on_[index] = !on_[index];
  start_[index] = interpreter_.pen;
}

void CScoreLines::DrawToPen() {
  for (const Score score : {Score::kUnder, Score::kOver}) {
    if (on_[IndexOf(score)]) Draw(score);
  }
}

void CScoreLines::RestartAtPen() {
  // A line that is off gets a start too, but Toggle replaces that when it is switched on.
  start_.fill(interpreter_.pen);
}

void CScoreLines::Draw(Score score) const {
  const Point3D rise = interpreter_.Rise(score == Score::kUnder ? kUnderlineRise : kOverlineRise);
  output_.Segment(start_[IndexOf(score)] + rise, interpreter_.pen + rise);
}

}  // namespace korvo
