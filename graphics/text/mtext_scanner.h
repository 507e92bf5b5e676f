#pragma once

#include <optional>
#include <string_view>

#include "fonts/shape_codes.h"
#include "graphics/text/characters.h"

// The characters and format codes of a multi-line text.
namespace korvo {

struct MTextToken {
  enum class Kind {
    kCharacter,       // `code`, or `sign`
    kParagraphEnd,    // \P
    kLineFeed,        // ends a line too
    kBaseFormat,      // }: braces do not nest
    kAlignment,       // \A with `code`
    kColor,           // \C with `code`
    kHeight,          // \H with `value`
    kRelativeHeight,  // \H with `value` and x
    kFraction,        // \S with `upper` / `lower`
    kTolerance,       // \S with `upper` ^ `lower`
    kUnstacked,       // \S with `upper` alone
    kScore,           // %%u or %%o, with `score`
    kIgnored,         // a code that has no effect
  };

  Kind kind = Kind::kIgnored;
  int code = 0;
  std::optional<SignCode> sign{};
  Score score = Score::kUnder;
  double value = 0.0;
  std::string_view upper{};  // the parts are read with TakeMTextCharacter
  std::string_view lower{};
};

std::string_view WithoutLeadingSpaces(std::string_view text);

// Both take at least one byte from a text that is not empty.
MTextToken TakeMTextToken(std::string_view& rest);
// Knows escaped characters but no format codes: gives kCharacter, kScore or kIgnored.
MTextToken TakeMTextCharacter(std::string_view& rest);

}  // namespace korvo
