#include "graphics/text/mtext_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace korvo {
namespace {

using Kind = MTextToken::Kind;

// A line that is exactly as long as the reference width fits, whatever the rounding.
constexpr double kWidthTolerance = 1e-9;

// The height that a token needs of its line, in text heights.
double RoomFor(Kind kind) {
  if (kind == Kind::kFraction || kind == Kind::kTolerance || kind == Kind::kUnstacked) return 2.0;
  return kind == Kind::kCharacter ? 1.0 : 0.0;
}

// Takes one measured line after another from a text.
class CLineBreaker {
 public:
  CLineBreaker(const MTextRecord& record, const MTextBaseFormat& base, CWorkBudget& budget)
      : record_(record), budget_(budget), writer_(base, budget, nowhere_), rest_(record.text) {}

  MTextLayout BreakAll();

 private:
  // The line as it stood ahead of its last space.
  struct Break {
    MTextLine line;
    double textHeight;
  };

  bool Wraps() const { return record_.rectangleWidth != 0.0; }
  MTextLine NextLine();
  void Measure(const MTextToken& token, MTextLine& line);
  void ResumeAt(std::string_view fromSpace, double textHeight);

  const MTextRecord& record_;
  CWorkBudget& budget_;
  CTextOutput nowhere_;
  CMTextWriter writer_;
  std::string_view rest_;
  bool endedParagraph_ = false;  // the last line did
  MTextLayout layout_;
};

MTextLayout CLineBreaker::BreakAll() {
  while (!rest_.empty() && !budget_.IsExhausted()) {
    MTextLine line = NextLine();
    const bool isBlank = Wraps() ? endedParagraph_ && line.height == 0.0 : line.text.empty();
    if (isBlank) line.height = record_.textHeight;
    layout_.lines.push_back(line);
  }
  if (!Wraps() && endedParagraph_ && !layout_.lines.back().text.empty()) {
    layout_.lines.push_back({rest_, 0.0, record_.textHeight, {}});
  }
  return std::move(layout_);
}

MTextLine CLineBreaker::NextLine() {
  const std::string_view start = rest_;
  MTextLine line{start.substr(0, 0), 0.0, 0.0, {}};
  std::optional<Break> lastBreak;
  endedParagraph_ = false;
  writer_.StartLine({}, 0.0);
  while (!rest_.empty() && budget_.Spend()) {
    if (Wraps() && rest_.front() == ' ' && !line.text.empty()) {
      lastBreak = Break{line, writer_.Height()};
    }
    const MTextToken token = TakeMTextToken(rest_);
    endedParagraph_ = token.kind == Kind::kParagraphEnd;
    if (endedParagraph_ || token.kind == Kind::kLineFeed) break;

    Measure(token, line);
    line.text = start.substr(0, start.size() - rest_.size());
    const bool overflows = line.width > record_.rectangleWidth * (1.0 + kWidthTolerance);
    if (overflows && lastBreak) {
      ResumeAt(start.substr(lastBreak->line.text.size()), lastBreak->textHeight);
      return lastBreak->line;
    }
  }
  return line;
}

void CLineBreaker::Measure(const MTextToken& token, MTextLine& line) {
  // An alignment would only move the pen across the line.
  if (token.kind == Kind::kAlignment) {
    layout_.lastAlignment = token.code;
    return;
  }
  writer_.Write(token);
  line.width = writer_.Pen().Length();
  line.height = std::max(line.height, RoomFor(token.kind) * writer_.Height());
  layout_.tallest = std::max(layout_.tallest, std::abs(writer_.Height()));
}

// The next line starts behind the spaces, and behind a line feed that follows them, in the height
// that held there.
void CLineBreaker::ResumeAt(std::string_view fromSpace, double textHeight) {
  rest_ = WithoutLeadingSpaces(fromSpace);
  if (rest_.starts_with('\n')) rest_.remove_prefix(1);
  writer_.Write({.kind = Kind::kHeight, .value = textHeight});
}

// The attachment points 1 to 9 are the corners, the middles of the edges and the centre of the
// block, row by row from its top left. The lines of vertical text run down and follow each other
// to the right.
void LayoutLines(std::vector<MTextLine>& lines, int attachment, double baseHeight, bool vertical) {
  constexpr int kLastAttachment = 9;
  if (lines.empty()) return;
  if (attachment < 1 || attachment > kLastAttachment) attachment = 1;
  const std::div_t place = std::div(attachment - 1, 3);
  const double column = place.rem / 2.0;
  const double row = place.quot / 2.0;

  const auto spaceBelow = [&](const MTextLine& line) {
    return line.height != 0.0 ? (baseHeight + line.height) / 3 : 2 * baseHeight / 3;
  };
  double totalHeight = -(lines.back().height + baseHeight) / 3;
  for (const MTextLine& line : lines) {
    totalHeight += line.height + spaceBelow(line);
  }

  double across = -(vertical ? column : row) * totalHeight;
  for (MTextLine& line : lines) {
    line.corner =
        vertical ? Point2D{across, row * line.width} : Point2D{-column * line.width, -across};
    across += line.height + spaceBelow(line);
  }
}

}  // namespace

MTextLayout LayOutMText(const MTextRecord& record, const MTextBaseFormat& base,
                        CWorkBudget& budget) {
  MTextLayout layout = CLineBreaker(record, base, budget).BreakAll();
  LayoutLines(layout.lines, record.attachment, base.height, base.lettering.vertical);
  return layout;
}

}  // namespace korvo
