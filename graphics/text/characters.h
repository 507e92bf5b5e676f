#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "fonts/shape_codes.h"
#include "graphics/text/shape_interpreter.h"

// From the characters of a text to shapes: what the one-line and the multi-line text share.
namespace korvo {

// A font with the divisors that make its capitals as high as the text.
class CTextFont {
 public:
  explicit CTextFont(const StyleFont& font);

  const StyleFont& Shapes() const { return font_; }

  // None when the font has no such character.
  std::optional<SizedShape> FindCharacter(int code) const;
  std::optional<SizedShape> FindSign(SignCode sign) const;

  // None when the pair is not one of the big font's; the fallback glyph when it is missing there.
  std::optional<SizedShape> FindTwoByte(std::uint8_t lead, std::uint8_t trail) const;

 private:
  StyleFont font_;
  double divisor_;
  double bigDivisor_;
};

// A question mark that needs no font.
SizedShape FallbackGlyph();

// The sign that a Unicode character stands for, if it is one.
std::optional<SignCode> SignOfUnicode(int code);

// The lines that run under and over the letters.
enum class Score { kUnder, kOver };

// What follows two percent signs: at most one of these is set, none when there is nothing to do.
struct PercentCode {
  std::optional<SignCode> sign{};
  std::optional<int> character{};
  std::optional<Score> toggled{};  // switched on or off
};

// Takes "%%" and its code from the start of `text`; none when it starts otherwise.
std::optional<PercentCode> TakePercentCode(std::string_view& text);

// Takes a backslash, `letter` in either case, a plus sign and up to `maxDigits` hexadecimal digits
// from the start of `text`, and gives their value; none when it starts otherwise.
std::optional<int> TakeHexEscape(std::string_view& text, char letter, std::size_t maxDigits);

}  // namespace korvo
