/*
 * Cuts a multi-line text into tokens from its front: the view that is passed in shrinks by what
 * was read, and the token says what it was. TakeMTextToken tries the braces, the line feed and the
 * format codes first and leaves the rest to TakeMTextCharacter, which also reads the two parts of
 * a stack later on. Values run up to a semicolon or, when there is none, to the end of the text.
 * The parts of a stack are views into the same text, not copies.
 */
#include "graphics/text/mtext_scanner.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "graphics/text/characters.h"
#include "platform/text.h"

namespace korvo {
namespace {

using Kind = MTextToken::Kind;

constexpr std::string_view kEscapable = "\\{}/^";
constexpr std::uint8_t kDiameterByte = 0x9C;

// Needs a text that is not empty. The unsigned result keeps bytes from 0x80 up from turning into
// negative codes.
std::uint8_t TakeByte(std::string_view& rest) {
  const std::uint8_t byte = rest.front();
  rest.remove_prefix(1);
  return byte;
}

// Up to a semicolon, which is taken too, or to the end.
std::string_view TakeValue(std::string_view& rest) {
  const std::string_view value = rest.substr(0, rest.find(';'));
  // From "12;ab" this removes three bytes; without a semicolon the minimum keeps it from removing
  // more than there is.
  rest.remove_prefix(std::min(value.size() + 1, rest.size()));
  return value;
}

int TakeShortValue(std::string_view& rest) {
  using Limits = std::numeric_limits<std::int16_t>;
  // A value outside 16 bits goes to the nearest limit: 70000 becomes 32767.
  return static_cast<int>(
      std::clamp<std::int64_t>(ParseInteger(TakeValue(rest)), Limits::min(), Limits::max()));
}

MTextToken TakeHeight(std::string_view& rest) {
  const std::string_view value = rest.substr(0, rest.find_first_of(";x"));
  rest.remove_prefix(value.size());
  // A height that nothing ends has used up the text and changes nothing.
  if (rest.empty()) return {};
  const bool relative = TakeByte(rest) == 'x';
  // The x ends the number by itself, so in "2.5x;" the semicolon has to be taken as well or it
  // would be written as a letter.
  if (relative && rest.starts_with(';')) rest.remove_prefix(1);
  return {.kind = relative ? Kind::kRelativeHeight : Kind::kHeight, .value = ParseReal(value)};
}

// The last separator says which kind of stack it is, and the first of that kind parts it.
MTextToken TakeStack(std::string_view& rest) {
  constexpr std::size_t kNone = std::string_view::npos;
  const std::string_view body = TakeValue(rest);
  std::size_t slash = kNone;
  std::size_t caret = kNone;
  Kind kind = Kind::kUnstacked;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // A separator behind a backslash belongs to the text of its part.
    if ((body[i] != '/' && body[i] != '^') || (i > 0 && body[i - 1] == '\\')) continue;
    kind = body[i] == '/' ? Kind::kFraction : Kind::kTolerance;
    std::size_t& first = kind == Kind::kFraction ? slash : caret;
    first = std::min(first, i);
  }
  // In "a^b/c" the slash is last, which makes a fraction of "a^b" over "c"; the caret is then an
  // ordinary character of the upper part.
  if (kind == Kind::kUnstacked) return {.kind = kind, .upper = body};
  const std::size_t separator = kind == Kind::kFraction ? slash : caret;
  return {.kind = kind,
          .upper = WithoutLeadingSpaces(body.substr(0, separator)),
          .lower = WithoutLeadingSpaces(body.substr(separator + 1))};
}

// None when `letter` starts no code.
std::optional<MTextToken> TakeFormatCode(char letter, std::string_view& rest) {
  constexpr std::string_view kIgnoredWithValue = "FQTW";
  constexpr std::string_view kIgnoredAlone = "LlOo";
  if (letter == 'P') return MTextToken{Kind::kParagraphEnd};
  // A space that the line does not break at.
  if (letter == '~') return MTextToken{Kind::kCharacter, ' '};
  if (letter == 'A') return MTextToken{Kind::kAlignment, TakeShortValue(rest)};
  if (letter == 'C') return MTextToken{Kind::kColor, TakeShortValue(rest)};
  if (letter == 'H') return TakeHeight(rest);
  if (letter == 'S') return TakeStack(rest);
  if (kIgnoredWithValue.find(letter) != std::string_view::npos) {
    TakeValue(rest);
    return MTextToken{};
  }
  if (kIgnoredAlone.find(letter) != std::string_view::npos) return MTextToken{};
  return std::nullopt;
}

MTextToken Character(int code) {
  return {Kind::kCharacter, code, SignOfUnicode(code)};
}

MTextToken Sign(SignCode sign) {
  return {Kind::kCharacter, sign, sign};
}

}  // namespace

std::string_view WithoutLeadingSpaces(std::string_view text) {
  // When the text is all spaces the search gives npos, which the minimum turns into the size, so
  // the result is empty.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

MTextToken TakeMTextToken(std::string_view& rest) {
  const char first = rest.front();
  if (first == '{' || first == '}' || first == '\n') {
    rest.remove_prefix(1);
    return {first == '{' ? Kind::kIgnored : first == '}' ? Kind::kBaseFormat : Kind::kLineFeed};
  }
  if (first == '\\' && rest.size() > 1) {
    // Works on a copy, so that `rest` still starts at the backslash when the letter is no format
    // code and the character reader gets it whole.
    std::string_view behind = rest.substr(2);
    if (const std::optional<MTextToken> code = TakeFormatCode(rest[1], behind)) {
      rest = behind;
      return *code;
    }
  }
  return TakeMTextCharacter(rest);
}

MTextToken TakeMTextCharacter(std::string_view& rest) {
  // The longer forms are tried first, because the single-byte reading below would split them into
  // a backslash or a percent sign and loose letters.
  if (const std::optional<int> unicode = TakeHexEscape(rest, 'U', 4)) return Character(*unicode);
  if (const std::optional<PercentCode> code = TakePercentCode(rest)) {
    if (code->sign) return Sign(*code->sign);
    if (code->toggled) return {.kind = Kind::kScore, .score = *code->toggled};
    return code->character ? Character(*code->character) : MTextToken{};
  }
  const std::uint8_t byte = TakeByte(rest);
  if (byte == kDiameterByte) return Sign(kDiameterSign);
  if (byte != '\\') return Character(byte);
  // A backslash ahead of any other character is dropped alone; that character stays in `rest` and
  // is read as the next token.
  const bool escapes = !rest.empty() && kEscapable.find(rest.front()) != std::string_view::npos;
  return escapes ? Character(TakeByte(rest)) : MTextToken{};
}

}  // namespace korvo
