/*
 * Turns the tokens of a multi-line text into strokes and pen movements. Characters gather into
 * runs; whatever else comes ends the run first and then changes the format, draws a stack or
 * toggles a score line. The pen and the current height live in the shape interpreter, which the
 * score lines read as well. StartLine comes before the tokens of a line, and EndLine after them
 * finishes the last run and the score lines.
 */
#include "graphics/text/mtext_writer.h"

#include <algorithm>
#include <utility>

namespace korvo {
namespace {

using Kind = MTextToken::Kind;

constexpr ShapeDialect kMTextDialect{.startsPenDown = true, .keepsStack = true};

constexpr double kLeastLegiblePixels = 1.0;
constexpr double kStackGap = 1.0 / 3.0;  // between the two parts, in heights

enum VerticalAlignment { kBottom, kCenter, kTop };

// Scores and codes without effect do not count, just as DrawRun does not write them.
int CountCharacters(std::string_view text) {
  int count = 0;
  while (!text.empty()) {
    if (TakeMTextCharacter(text).kind == Kind::kCharacter) ++count;
  }
  return count;
}

}  // namespace

CMTextWriter::CMTextWriter(const MTextBaseFormat& base, CWorkBudget& budget, CTextOutput& output)
    : base_(base),
      output_(output),
      interpreter_(kMTextDialect, base.lettering, budget, output),
      scores_(interpreter_, output, base.lettering.vertical),
      axes_(base.lettering.rotation) {
  interpreter_.sizeFactor = base.height;
}

void CMTextWriter::StartLine(const Point3D& corner, double lineHeight) {
  if (base_.lettering.vertical) {
    interpreter_.pen = corner + axes_.along * (lineHeight / 3);
  } else {
    // With a line height of 3, a current height of 1 and alignment 0.5 the baseline lies 2 below
    // the corner, which centres the letters in the line.
    interpreter_.pen = corner - axes_.up * (lineHeight - alignment_ * (lineHeight - Height()));
  }
  scores_.RestartAtPen();
}

void CMTextWriter::EndLine() {
  // Has to come first: characters that were held back move the pen only now, and the score lines
  // run as far as the pen.
  EndRun();
  scores_.DrawToPen();
}

void CMTextWriter::Write(const MTextToken& token) {
  if (token.kind == Kind::kCharacter) return WriteCharacter(token);
  // The characters held back belong to the old height and colour, so they are settled before the
  // token changes either.
  EndRun();
  switch (token.kind) {
    case Kind::kBaseFormat:
      return ResetFormat();
    case Kind::kAlignment:
      alignment_ = token.code == kCenter ? 0.5 : token.code == kTop ? 1.0 : 0.0;
      return;
    case Kind::kColor:
      return output_.SetColor(static_cast<ColorIndex>(token.code));
    case Kind::kHeight:
      return SetHeight(token.value);
    case Kind::kRelativeHeight:
      return SetHeight(token.value * Height());
    case Kind::kFraction:
      return DrawFraction(token);
    case Kind::kTolerance:
      return DrawTolerance(token);
    case Kind::kUnstacked:
      DrawRun(token.upper, Pen());
      return;
    case Kind::kScore:
      return scores_.Toggle(token.score);
    default:
      return;
  }
}

void CMTextWriter::ResetFormat() {
  output_.SetColor(base_.color);
  SetHeight(base_.height);
}

void CMTextWriter::SetHeight(double height) {
  // Keeps the aligned part of the letters in place. At alignment 1, going from height 1 to 3
  // lowers the pen by 2, so the tops stay level; at 0 the baseline stays.
  if (alignment_ != 0.0) interpreter_.pen = Pen() - axes_.up * (alignment_ * (height - Height()));
  interpreter_.sizeFactor = height;
}

void CMTextWriter::WriteCharacter(const MTextToken& character) {
  // Asked once for a run and kept until EndRun, so a run is either drawn in letters or replaced by
  // a line as a whole.
  if (!runTooSmall_) runTooSmall_ = output_.IsLowerThan(kLeastLegiblePixels, Pen(), Height());
  if (*runTooSmall_) {
    if (character.code != ' ' || character.sign) {
      if (!firstLetter_) firstLetter_ = unwrittenCharacters_;
      lettersEnd_ = unwrittenCharacters_ + 1;
    }
    ++unwrittenCharacters_;
    return;
  }
  const CTextFont& font = base_.font;
  if (font.Shapes().GetShape(kInformationShape) == nullptr) return;
  const std::optional<SizedShape> glyph =
      character.sign ? font.FindSign(*character.sign) : font.FindCharacter(character.code);
  // A character that the font lacks becomes the fallback glyph, but a control code below the space
  // is passed over.
  const bool printable = character.code >= ' ';
  if (glyph || printable) interpreter_.DrawShape(font.Shapes(), glyph.value_or(FallbackGlyph()));
}

// A run that is too small to read is one line under its letters, as if they were square. Its
// spaces move the pen on all the same.
void CMTextWriter::EndRun() {
  // A shape can leave the scale changed for the characters behind it in the run; the next run
  // starts afresh.
  interpreter_.scale = 1.0;
  runTooSmall_.reset();
  if (unwrittenCharacters_ == 0) return;
  const double letterWidth = Height() * base_.lettering.xFactor;
  const Point3D direction =
      (base_.lettering.vertical ? axes_.up * -1.0 : axes_.along) * letterWidth;
  const Point3D start = Pen();
  // For a run of a space, two letters and a space the pen moves on by four widths, while the line
  // goes from 1 to 3. The exchanges also clear the counts for the next run.
  interpreter_.pen = start + direction * std::exchange(unwrittenCharacters_, 0);
  if (const std::optional<int> first = std::exchange(firstLetter_, std::nullopt)) {
    output_.Segment(start + direction * *first, start + direction * lettersEnd_);
  }
}

double CMTextWriter::DrawRun(std::string_view text, const Point3D& start) {
  const Point3D origin = interpreter_.pen = start;
  while (!text.empty()) {
    const MTextToken token = TakeMTextCharacter(text);
    if (token.kind == Kind::kCharacter) WriteCharacter(token);
  }
  EndRun();
  return (Pen() - origin).Length();
}

// The parts are centred on each other, and the bar is sized, as if their letters were square.
void CMTextWriter::DrawFraction(const MTextToken& stack) {
  const int upperCount = CountCharacters(stack.upper);
  const int lowerCount = CountCharacters(stack.lower);
  const int longest = std::max(upperCount, lowerCount);
  const double letterWidth = Height() * base_.lettering.xFactor;
  // With 1 character over 3 at height 2, the upper part is moved in by 2 and the lower part by 0.
  const auto indent = [&](int count) { return axes_.along * ((longest - count) * Height() / 2); };
  const Point3D bar = axes_.along * (longest * letterWidth);
  const Point3D start = Pen();
  // Taken before the parts are drawn, since drawing them moves the pen.
  const Point3D upper = UpperOrigin();
  const Point3D barStart = upper - axes_.up * (kStackGap * Height() / 2);

  DrawRun(stack.upper, upper + indent(upperCount));
  output_.Segment(barStart, barStart + bar);
  DrawRun(stack.lower, upper - axes_.up * StackPitch() + indent(lowerCount));
  interpreter_.pen = start + bar;
}

void CMTextWriter::DrawTolerance(const MTextToken& stack) {
  const Point3D start = Pen();
  const Point3D upper = UpperOrigin();
  const double upperWidth = DrawRun(stack.upper, upper);
  const double lowerWidth = DrawRun(stack.lower, upper - axes_.up * StackPitch());
  // Goes back to the baseline the stack began on, behind the wider of the two parts.
  interpreter_.pen = start + axes_.along * std::max(upperWidth, lowerWidth);
}

// Where the upper part of a stack at the pen starts.
Point3D CMTextWriter::UpperOrigin() const {
  // At alignment 0 the upper part is raised by 4/3 of the height and the lower one stands on the
  // baseline; at 1 the upper part stays at the pen and the lower one hangs below it.
  return Pen() + axes_.up * ((1.0 - alignment_) * StackPitch());
}

double CMTextWriter::StackPitch() const {
  return (1.0 + kStackGap) * Height();
}

}  // namespace korvo
