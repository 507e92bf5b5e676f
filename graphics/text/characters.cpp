/*
 * Finds the shapes of characters and signs in a style's font, and takes percent codes and hex
 * escapes off the front of a text. The two Take functions shorten the view they are given when an
 * escape is there, and leave it as it was when they return nothing. Each shape is handed out with
 * the divisor that belongs to its font, or to the question mark that stands in for a glyph not
 * found.
 */
#include "graphics/text/characters.h"

#include <charconv>

#include "platform/text.h"

namespace korvo {
namespace {

struct Sign {
  SignCode code;
  int unicode;
  char letter;  // after "%%"
  char digit;   // after "%%" or "%%12"
};

// Must stay in the order of the sign codes, because FindSign uses the distance from kDegreeSign as
// the index.
constexpr Sign kSigns[] = {{kDegreeSign, 0x00B0, 'D', '7'},
                           {kPlusMinusSign, 0x00B1, 'P', '8'},
                           {kDiameterSign, 0x2205, 'C', '9'}};

constexpr std::uint8_t kQuestionMark[] = {2,  14, 3,  2,  14,  8,   253, 244, 14, 4,  2,  84, 1,
                                          18, 16, 30, 28, 26,  28,  2,   28,  1,  28, 2,  48, 14,
                                          3,  2,  14, 8,  249, 250, 14,  4,   2,  0,  253};
constexpr double kQuestionMarkHeight = 6.0;

std::size_t CountDigits(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] >= '0' && text[count] <= '9') {
    ++count;
  }
  return count;
}

// The first code is the divisor. A missing, empty or zero one gives 1, so the result is never
// zero.
double HeightAbove(const Shape* information) {
  if (information == nullptr || information->codes.empty()) return 1.0;
  return information->codes.front() != 0 ? information->codes.front() : 1.0;
}

}  // namespace

CTextFont::CTextFont(const StyleFont& font)
    : font_(font),
      divisor_(HeightAbove(font.GetShape(kInformationShape))),
      bigDivisor_(HeightAbove(font.GetGlyph(0, 0).glyph)) {}

std::optional<SizedShape> CTextFont::FindCharacter(int code) const {
  // The information shape holds the font's height, which the constructor reads, and is no
  // character to draw.
  const Shape* shape = code != kInformationShape ? font_.GetShape(code) : nullptr;
  if (shape == nullptr) return std::nullopt;
  return SizedShape{shape->codes, divisor_};
}

std::optional<SizedShape> CTextFont::FindSign(SignCode sign) const {
  // In a unicode font the signs' own codes are those of accented letters.
  const std::optional<SizedShape> byUnicode = FindCharacter(kSigns[sign - kDegreeSign].unicode);
  if (byUnicode && font_.font->IsUnicode()) return byUnicode;
  // In a font that is not unicode both of the sign's codes go first, and the shape found by
  // unicode number is the last resort.
  for (const int code : {int{sign}, OlderSignCode(sign)}) {
    if (const std::optional<SizedShape> shape = FindCharacter(code)) return shape;
  }
  return byUnicode;
}

std::optional<SizedShape> CTextFont::FindTwoByte(std::uint8_t lead, std::uint8_t trail) const {
  const GlyphLookup lookup = font_.GetGlyph(lead, trail);
  if (!lookup.isTwoByte) return std::nullopt;
  // The pair 0, 0 is where the constructor reads the height, so as a character it gets the
  // question mark, like a pair without a glyph.
  if (lookup.glyph == nullptr || (lead == 0 && trail == 0)) return FallbackGlyph();
  return SizedShape{lookup.glyph->codes, bigDivisor_};
}

SizedShape FallbackGlyph() {
  return {kQuestionMark, kQuestionMarkHeight};
}

std::optional<SignCode> SignOfUnicode(int code) {
  for (const Sign& sign : kSigns) {
    if (sign.unicode == code) return sign.code;
  }
  return std::nullopt;
}

std::optional<PercentCode> TakePercentCode(std::string_view& text) {
  constexpr std::size_t kNumberDigits = 3;
  if (!text.starts_with("%%")) return std::nullopt;
  text.remove_prefix(2);
  // A "%%" that ends the text is consumed and yields a code with nothing set.
  if (text.empty()) return PercentCode{};

  // Three digits are a character's number, whatever follows them.
  const std::size_t digits = CountDigits(text.substr(0, kNumberDigits));
  const int number = static_cast<int>(ParseInteger(text.substr(0, digits)));
  // "%%0651" is character 65, followed by a plain 1 that stays in the text.
  if (digits == kNumberDigits) {
    text.remove_prefix(digits);
    for (const Sign& sign : kSigns) {
      if (number == OlderSignCode(sign.code)) return PercentCode{.sign = sign.code};
    }
    return PercentCode{.character = number};
  }

  // Of shorter numbers, a 7, 8 or 9 that starts one is a sign's shorthand.
  const char selector = text.front();
  const char letter = ToUpper(selector);
  for (const Sign& sign : kSigns) {
    // "%%75" gives the degree sign and leaves the 5, while "%%65" matches no sign and becomes
    // character 65 below.
    if (letter == sign.letter || letter == sign.digit) {
      text.remove_prefix(1);
      return PercentCode{.sign = sign.code};
    }
  }
  if (digits > 0) {
    text.remove_prefix(digits);
    return PercentCode{.character = number};
  }
  text.remove_prefix(1);
  if (letter == 'U') return PercentCode{.toggled = Score::kUnder};
  if (letter == 'O') return PercentCode{.toggled = Score::kOver};
  // "%%%" gives a percent sign this way. The cast keeps bytes above 127 from turning negative.
  return PercentCode{.character = static_cast<std::uint8_t>(selector)};
}

std::optional<int> TakeHexEscape(std::string_view& text, char letter, std::size_t maxDigits) {
  constexpr std::size_t kPrefixSize = 3;
  if (text.size() < kPrefixSize || text[0] != '\\' || ToUpper(text[1]) != letter ||
      text[2] != '+') {
    return std::nullopt;
  }
  const std::string_view digits = text.substr(kPrefixSize, maxDigits);
  unsigned value = 0;
  // Reading stops at the first character that is no hex digit, or after maxDigits: with 4 allowed,
  // "\U+41Z" gives 65 and leaves "Z". Without a digit the value stays 0 and only the prefix is
  // taken.
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
  // The digits are a view into the same characters as the text, so the difference counts the
  // prefix too: 3 + 2 = 5 in that example.
  text.remove_prefix(end - text.data());
  return static_cast<int>(value);
}

}  // namespace korvo
