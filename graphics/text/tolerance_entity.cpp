/*
 * Lays out a tolerance text as rows of framed cells. Trace splits the text into tokens and lets
 * one interpreter draw the characters, whose pen carries the position from glyph to glyph. When a
 * cell or row ends, the distance the pen has run since the cell's start gives the width of its
 * box. Font lookups and tokens are charged to the shared work budget, which ends the layout early
 * when it runs out.
 */
#include "graphics/text/tolerance_entity.h"

#include <algorithm>
#include <utility>

#include "fonts/shape_font_table.h"
#include "graphics/text/characters.h"
#include "platform/path.h"

namespace korvo {
namespace {

constexpr ShapeDialect kToleranceDialect{
    .startsPenDown = true, .stackCapacity = 3, .signedScale = true, .twoByteSubshapes = false};

constexpr int kFontLookupCost = 8;  // in units of the work budget, beside the length of the name
constexpr int kNoCharacter = -1;

struct Token {
  enum class Kind { kCharacter, kCellEnd, kRowEnd };

  Kind kind = Kind::kCharacter;
  int code = kNoCharacter;
  // Absent outside a group, where the plain font applies.
  std::optional<std::string_view> font{};  // of a group
};

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// What follows "{\F": a font's name, a semicolon, a character up to 127 and the closing brace.
Token TakeGroup(std::string_view& rest) {
  // In "abc;n}" the semicolon is at 3, so the name is "abc", the code is 110 and six bytes are
  // taken.
  ByteCursor group(AsBytes(rest));
  const std::string_view font = AsText(group.Bytes(rest.find(';')));
  group.Skip(1);
  const int code = group.I8();
  group.Skip(1);
  rest.remove_prefix(group.Position());
  return {Token::Kind::kCharacter, code, font};
}

// The end of the text ends a row.
Token NextToken(std::string_view& rest) {
  // The test for an empty text must come first, since front() below needs a character. An empty
  // text gives a row end at every call, so the caller has to stop by itself.
  if (rest.empty() || TakePrefix(rest, "^J") || TakePrefix(rest, "\n")) {
    return {Token::Kind::kRowEnd};
  }
  if (TakePrefix(rest, "%%v")) return {Token::Kind::kCellEnd};
  if (TakePrefix(rest, "{\\F")) return TakeGroup(rest);
  const std::uint8_t byte = rest.front();
  rest.remove_prefix(1);
  return {Token::Kind::kCharacter, byte};
}

// From the first of the two fonts that has the character.
void DrawGlyph(CShapeInterpreter& interpreter, int code, const CShapeFont* ownFont,
               const CShapeFont* defaultFont) {
  for (const CShapeFont* candidate : {ownFont, defaultFont}) {
    const CTextFont font(StyleFont{candidate});
    if (const std::optional<SizedShape> glyph = font.FindCharacter(code)) {
      // Subshapes must come from the font that supplied the glyph. If neither font has the
      // character, nothing is drawn and the pen stays.
      return interpreter.DrawShape(font.Shapes(), *glyph);
    }
  }
}

}  // namespace

CToleranceEntity::CToleranceEntity(std::unique_ptr<ToleranceRecord> record,
                                   const ToleranceFormat& format, const CTextStyleTable& textStyles)
    : CTextEntity(std::move(record)), format_(format) {
  if (format_.textStyle != Handle::kNone) ApplyTextStyle(textStyles);
}

void CToleranceEntity::ApplyTextStyle(const CTextStyleTable& textStyles) {
  const auto style = std::find_if(textStyles.begin(), textStyles.end(), [&](const auto& candidate) {
    return candidate.handle == format_.textStyle;
  });
  // A handle that matches no style leaves the font name, width factor and oblique angle unchanged.
  if (style == textStyles.end()) return;
  fontName_ = SplitPath(style->fontFile).baseName;
  widthFactor_ = UsableWidthFactor(style->widthFactor);
  obliqueAngle_ = style->obliqueAngle;
}

void CToleranceEntity::Trace(CTextOutput& output) const {
  const CShapeFont* defaultFont = FindFont("TXT");
  const CShapeFont* plainFont = FindFont(fontName_);
  const double rotation = AngleInPlane(Body<ToleranceRecord>().xDirection);
  const Lettering lettering{.xFactor = widthFactor_,
                            .yFactor = widthFactor_,
                            .obliqueAngle = obliqueAngle_,
                            .rotation = rotation};
  CShapeInterpreter interpreter(kToleranceDialect, lettering, State().budget, output);
  interpreter.sizeFactor = format_.textHeight;

  const TextAxes axes(rotation);
  // The baseline lies one text height below the origin, so the first row hangs from it.
  Point3D rowStart = Origin() - axes.up * format_.textHeight;
  Point3D cellStart = interpreter.pen = rowStart;
  std::string_view rest = Body<ToleranceRecord>().text;
  for (bool atEnd = false; !atEnd && Spend();) {
    // Read before the token is taken, so that one more round runs on the empty text and its row
    // end closes the last cell.
    atEnd = rest.empty();
    const Token token = NextToken(rest);
    if (token.kind == Token::Kind::kCharacter) {
      // Set again for every character, because a box drawn in between leaves the frame colour
      // behind.
      output.SetColor(format_.textColor.value_or(Record().color));
      DrawGlyph(interpreter, token.code, token.font ? FindFont(*token.font) : plainFont,
                defaultFont);
      continue;
    }
    const double width = DotProduct(interpreter.pen - cellStart, axes.along);
    if (width != 0.0) {
      // Projected onto the baseline, so that a pen left above or below it does not shift the box.
      const Point3D textEnd =
          rowStart + axes.along * DotProduct(interpreter.pen - rowStart, axes.along);
      DrawFrameBox(output, axes, textEnd, width);
      // One gap for this box and one for the next, so neighbours share a side: with a gap of 1,
      // text from 0 to 5 is boxed from -1 to 6, and the next cell starts at 7.
      interpreter.pen = interpreter.pen + axes.along * (2 * format_.gap);
    }
    if (token.kind == Token::Kind::kRowEnd) {
      // Rows share an edge likewise: with height 2 and gap 1, a box spans -1 to 3 about its
      // baseline, and the next baseline at -4 puts that row's top at -1.
      rowStart = rowStart - axes.up * (format_.textHeight + 2 * format_.gap);
      interpreter.pen = rowStart;
    }
    cellStart = interpreter.pen;
  }
}

const CShapeFont* CToleranceEntity::FindFont(std::string_view name) const {
  CShapeFontTable* fonts = State().shapeFonts;
  if (fonts == nullptr || name.empty()) return nullptr;
  // A three-letter name costs 11 units. Groups are looked up anew for each occurrence.
  if (!State().budget.Spend(kFontLookupCost + std::ssize(name))) return nullptr;
  return fonts->ResolveStyleFont(std::string(name) + ".SHX");
}

// `textEnd` lies on the baseline.
void CToleranceEntity::DrawFrameBox(CTextOutput& output, const TextAxes& axes,
                                    const Point3D& textEnd, double textWidth) const {
  const Point3D left = axes.along * (-textWidth - format_.gap);
  const Point3D right = axes.along * format_.gap;
  const Point3D bottom = axes.up * -format_.gap;
  const Point3D top = axes.up * (format_.textHeight + format_.gap);
  output.SetColor(format_.frameColor.value_or(Record().color));
  output.Segment(textEnd + left + bottom, textEnd + left + top);
  output.Segment(textEnd + left + top, textEnd + right + top);
  output.Segment(textEnd + right + top, textEnd + right + bottom);
  output.Segment(textEnd + right + bottom, textEnd + left + bottom);
}

}  // namespace korvo
