#pragma once

#include <string_view>

#include "graphics/text/characters.h"
#include "graphics/text/mtext_scanner.h"
#include "graphics/text/score_lines.h"
#include "graphics/text/text_entity.h"

namespace korvo {

// What a multi-line text is written with until its codes say otherwise.
struct MTextBaseFormat {
  CTextFont font;
  Lettering lettering;
  double height = 0.0;
  ColorIndex color = kColorByLayer;
};

// Writes the lines of a multi-line text, token by token; the format carries from line to line. It
// serves the layout too, so that what is measured is what is drawn.
class CMTextWriter {
 public:
  CMTextWriter(const MTextBaseFormat& base, CWorkBudget& budget, CTextOutput& output);

  const Point3D& Pen() const { return interpreter_.pen; }
  double Height() const { return interpreter_.sizeFactor; }

  // Moves the pen to the baseline of a line whose top left corner is at `corner`.
  void StartLine(const Point3D& corner, double lineHeight);
  void Write(const MTextToken& token);
  void EndLine();

 private:
  void ResetFormat();
  void SetHeight(double height);
  void WriteCharacter(const MTextToken& character);
  void EndRun();

  // Gives the length of what it wrote.
  double DrawRun(std::string_view text, const Point3D& start);
  void DrawFraction(const MTextToken& stack);
  void DrawTolerance(const MTextToken& stack);
  Point3D UpperOrigin() const;
  double StackPitch() const;

  const MTextBaseFormat& base_;
  CTextOutput& output_;
  CShapeInterpreter interpreter_;
  CScoreLines scores_;  // they go on from line to line
  TextAxes axes_;
  // Where pieces of different heights line up: 0 at their bottoms, 1 at their tops.
  double alignment_ = 0.0;
  std::optional<bool> runTooSmall_;  // none between runs
  // Of a run that is too small: all its characters, and those from its first letter to its last.
  int unwrittenCharacters_ = 0;
  std::optional<int> firstLetter_;
  int lettersEnd_ = 0;
};

}  // namespace korvo
