#include "graphics/text/text_string_entity.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_state.h"
#include "graphics/text/characters.h"
#include "graphics/text/score_lines.h"

namespace korvo {
namespace {

constexpr double kLeastLegiblePixels = 4.0;

// Fractions of the text height.
constexpr double kGapBehindLetter = 1.0 / 3.0;
constexpr double kDescent = 1.0 / 3.0;

enum HorizontalJustify { kLeft, kCenter, kRight, kAligned, kMiddle, kFit };
enum VerticalJustify { kBaseline, kBottom, kHalfHeight, kTop };

bool IsJustifiedHere(const TextRecord& text) {
  if (text.kind == EntityKind::kText) return false;
  if (text.horizontalJustify == kAligned || text.horizontalJustify == kFit) return false;
  return text.horizontalJustify != kLeft || text.verticalJustify != kBaseline;
}

// How far along the text its alignment point lies, in lengths.
double AlignmentAlong(const TextRecord& text) {
  if (text.horizontalJustify == kCenter || text.horizontalJustify == kMiddle) return 0.5;
  return text.horizontalJustify == kRight ? 1.0 : 0.0;
}

// How far above the baseline it lies, in heights.
double AlignmentAbove(const TextRecord& text) {
  switch (text.verticalJustify) {
    case kBottom:
      return -kDescent;
    case kHalfHeight:
      return 0.5;
    case kTop:
      return 1.0;
    default:
      return text.horizontalJustify == kMiddle ? 0.5 : 0.0;
  }
}

// Takes the "\U+" or "\M+" escape that `rest` starts with. Of one that names no glyph only the
// backslash is taken, so that it is spelt out. None when there is no escape.
std::optional<SizedShape> TakeEscape(const CTextFont& font, std::string_view& rest) {
  std::string_view behind = rest;
  std::optional<SizedShape> glyph;
  if (const std::optional<int> unicode = TakeHexEscape(behind, 'U', 4)) {
    glyph = font.FindCharacter(*unicode);
  } else if (const std::optional<int> pair = TakeHexEscape(behind, 'M', 5)) {
    glyph = font.FindTwoByte(*pair >> 8 & 0xFF, *pair & 0xFF);
    if (!glyph) glyph = font.FindCharacter(*pair & 0xFFFF);
  } else {
    return std::nullopt;
  }
  rest = glyph ? behind : rest.substr(1);
  return glyph ? *glyph : font.FindCharacter('\\').value_or(SizedShape{});
}

// Takes the next character of a text that is not at its end. Its glyph may have no codes.
SizedShape TakeGlyph(const CTextFont& font, std::string_view& rest, CScoreLines& scores) {
  if (const std::optional<SizedShape> escaped = TakeEscape(font, rest)) return *escaped;

  if (const std::optional<PercentCode> code = TakePercentCode(rest)) {
    if (code->toggled) scores.Toggle(*code->toggled);
    if (code->sign) return font.FindSign(*code->sign).value_or(FallbackGlyph());
    if (!code->character) return {};
    return font.FindCharacter(*code->character).value_or(FallbackGlyph());
  }

  const std::uint8_t byte = rest.front();
  rest.remove_prefix(1);
  const std::uint8_t trail = rest.empty() ? 0 : rest.front();
  if (const std::optional<SizedShape> glyph = font.FindTwoByte(byte, trail)) {
    // A lead byte that makes no glyph with the next byte leaves that to be a character by itself.
    if (font.Shapes().GetGlyph(byte, trail).glyph && !rest.empty()) rest.remove_prefix(1);
    return *glyph;
  }
  return font.FindCharacter(byte).value_or(FallbackGlyph());
}

}  // namespace

void CTextStringEntity::Draw() {
  constexpr int kSizingCost = 3;
  if (!Spend(kSizingCost) || !IsShown()) return;
  const Point3D start = Origin();
  const bool tooSmall = IsLowerThan(kLeastLegiblePixels, start, Text().height);
  if (tooSmall || State().qtextMode) {
    DrawSubstitute(start, /*asBox=*/!tooSmall);
  } else {
    CTextEntity::Draw();
  }
}

void CTextStringEntity::Trace(CTextOutput& output) const {
  if (!IsShown()) return;
  const Sizes sizes = DrawString(Origin(), output);
  if (!State().budget.IsExhausted()) sizes_ = sizes;
}

Point3D CTextStringEntity::Origin() const {
  if (!IsJustifiedHere(Text())) return Text().insertionPoint;
  const Point2D start = justifiedStart_ ? *justifiedStart_ : ComputeAlignment();
  if (!State().budget.IsExhausted()) justifiedStart_ = start;
  return {start.x, start.y, Text().alignmentPoint.z};
}

double CTextStringEntity::SubstituteReach() const {
  return std::abs(Measure().width) + std::abs(Text().height);
}

bool CTextStringEntity::IsShown() const {
  const int styles = State().textStyles.Count();
  return !Text().text.empty() && (Text().styleIndex < styles || styles == 0);
}

bool CTextStringEntity::IsVertical() const {
  const CTextStyleRecord* style = State().textStyles.Find(Text().styleIndex);
  return style != nullptr && style->vertical;
}

// `along` is the way the text runs; `up` stays at its left when it runs backwards.
TextAxes CTextStringEntity::Axes() const {
  TextAxes axes(Text().rotation * kDegreesToRadians + (IsVertical() ? 3 * kQuarterTurn : 0.0));
  if (HasFlag(TextRecord::kBackwards)) axes.along = axes.along * -1.0;
  return axes;
}

// The box of quick-text mode takes in all of the string; the line for text too small to read only
// its letters, as the letters themselves would be drawn.
void CTextStringEntity::DrawSubstitute(const Point3D& start, bool asBox) {
  const Sizes sizes = Measure();
  if (!asBox && !sizes.letters) return;
  const Span span = asBox ? Span{0.0, sizes.width} : *sizes.letters;
  const TextAxes axes = Axes();
  const Point3D from = start + axes.along * span.from;
  const Point3D to = start + axes.along * std::max(span.to, span.from);
  const Point3D rise = axes.up * Text().height;
  ResolveColor();
  DrawThickSegment(from, to);
  if (!asBox) {
    // Zoomed to the extents, the letters may show after all.
    AddToExtents(from + rise);
    AddToExtents(to + rise);
    return;
  }
  DrawThickSegment(from, from + rise);
  DrawThickSegment(from + rise, to + rise);
  DrawThickSegment(to, to + rise);
}

auto CTextStringEntity::DrawString(const Point3D& start, CTextOutput& output) const -> Sizes {
  const TextRecord& text = Text();
  const Lettering lettering{.xFactor = text.widthFactor,
                            .obliqueAngle = text.obliqueAngle,
                            .rotation = text.rotation * kDegreesToRadians,
                            .backwards = HasFlag(TextRecord::kBackwards),
                            .upsideDown = HasFlag(TextRecord::kUpsideDown),
                            .vertical = IsVertical()};
  CShapeInterpreter interpreter(ShapeDialect{}, lettering, State().budget, output);
  interpreter.pen = start;
  interpreter.sizeFactor = text.height;

  const CTextFont font(FontOfStyle(text.styleIndex));
  CScoreLines scores(interpreter, output, lettering.vertical);
  std::optional<Point3D> lettersStart;
  Point3D lettersEnd;
  for (std::string_view rest = text.text; !rest.empty() && Spend();) {
    const bool isSpace = rest.front() == ' ';
    const Point3D before = interpreter.pen;
    interpreter.DrawShape(font.Shapes(), TakeGlyph(font, rest, scores));
    if (isSpace) continue;
    if (!lettersStart) lettersStart = before;
    lettersEnd = interpreter.pen;
  }
  scores.DrawToPen();

  const double gap = kGapBehindLetter * text.height;
  const auto along = [&start](const Point3D& pen) { return (pen - start).Length(); };
  const double width = along(interpreter.pen) - gap;
  if (!lettersStart) return {width, std::nullopt};
  return {width, Span{along(*lettersStart), along(lettersEnd) - gap}};
}

auto CTextStringEntity::Measure() const -> Sizes {
  if (sizes_) return *sizes_;
  CTextOutput nowhere;
  const Sizes sizes = DrawString({}, nowhere);
  if (!State().budget.IsExhausted()) sizes_ = sizes;
  return sizes;
}

Point2D CTextStringEntity::ComputeAlignment() const {
  const TextRecord& text = Text();
  const TextAxes axes = Axes();
  const Point3D start = text.alignmentPoint -
                        axes.along * (AlignmentAlong(text) * Measure().width) -
                        axes.up * (AlignmentAbove(text) * text.height);
  return {start.x, start.y};
}

}  // namespace korvo
