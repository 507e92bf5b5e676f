/*
 * Lays out a block of multi-line text once, then replays the stored lines token by token through a
 * CMTextWriter. Layout and drawing start from the same base format, built from the record and its
 * text style, and both spend from the drawing's work budget, which can stop either part-way. The
 * stored lines are views into the record's text, so that text must stay unchanged for as long as
 * the layout is held.
 */
#include "graphics/text/mtext_entity.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_state.h"

namespace korvo {
namespace {

// The drawing directions that run down the page.
constexpr std::int16_t kTopToBottom = 3;
constexpr std::int16_t kBottomToTop = 4;

constexpr std::int64_t kBytesPerWorkUnit = 2;

}  // namespace

void CMTextEntity::Trace(CTextOutput& output) const {
  // The writer keeps a reference to this format, so it has to outlive the writer.
  const MTextBaseFormat base = BaseFormat();
  CWorkBudget& budget = State().budget;
  if (!layout_) {
    MTextLayout layout = LayOutMText(Body<MTextRecord>(), base, budget);
    // An exhausted budget leaves the layout incomplete, so it is dropped here and not stored for
    // later calls.
    if (budget.IsExhausted()) return;
    layout_ = std::move(layout);
  }

  const Point3D origin = Origin();
  const TextAxes axes(base.lettering.rotation);
  CMTextWriter writer(base, budget, output);
  // This has to come ahead of the first StartLine, which places the baseline by the alignment.
  writer.Write({MTextToken::Kind::kAlignment, layout_->lastAlignment});
  for (const MTextLine& line : layout_->lines) {
    // A line of 10 bytes costs 6 units, paid before its first token is written.
    if (!budget.Spend(1 + std::ssize(line.text) / kBytesPerWorkUnit)) return;
    writer.StartLine(origin + axes.along * line.corner.x + axes.up * line.corner.y, line.height);
    for (std::string_view rest = line.text; !rest.empty() && !budget.IsExhausted();) {
      writer.Write(TakeMTextToken(rest));
    }
    writer.EndLine();
  }
}

// Any run can become a line as long as a square letter for each of its bytes, which moves the runs
// behind it along.
double CMTextEntity::SubstituteReach() const {
  if (!layout_) return 0.0;
  // A width factor of 0.5 still counts as 1, and one of -2 counts as 2.
  const double letterSize =
      layout_->tallest * std::max(std::abs(BaseFormat().lettering.xFactor), 1.0);
  double reach = 0.0;
  for (const MTextLine& line : layout_->lines) {
    const double toLineEnd = std::hypot(line.corner.x, line.corner.y) + line.height + line.width;
    reach = std::max(reach, toLineEnd + static_cast<double>(line.text.size()) * letterSize);
  }
  return reach;
}

MTextBaseFormat CMTextEntity::BaseFormat() const {
  const auto& record = Body<MTextRecord>();
  const CTextStyleTable& styles = State().textStyles;
  const CTextStyleRecord* style = styles.Find(record.styleIndex);
  const Lettering lettering{
      .xFactor = UsableWidthFactor(styles.GetAt(record.styleIndex).widthFactor),
      .obliqueAngle = style != nullptr ? style->obliqueAngle : 0.0,
      .rotation = AngleInPlane(record.xDirection),
      .vertical =
          record.drawingDirection == kTopToBottom || record.drawingDirection == kBottomToTop};
  return {CTextFont(FontOfStyle(record.styleIndex)), lettering, record.textHeight, record.color};
}

}  // namespace korvo
