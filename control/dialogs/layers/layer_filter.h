#pragma once

#include <string>
#include <string_view>

#include "reader/table_records.h"

namespace korvo {

// Without regard to case. '?' stands for one character; '*' skips to the first place where the
// pattern's next character is, and no later place is tried.
bool MatchWildcard(std::string_view pattern, std::string_view text);

// Which layers the Layers dialog lists, as the user typed it. An empty text lets every layer pass,
// and so does a colour or line type that is not all digits.
struct LayerFilter {
  bool frozenOnly = false;
  bool thawedOnly = false;
  std::string name{};
  std::string color{};
  std::string linetype{};

  bool Passes(const LayerRecord& layer) const;
};

}  // namespace korvo
