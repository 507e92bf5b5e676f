#pragma once

#include <string>
#include <string_view>

namespace korvo {

// Files disguise the text of a solid model by mirroring all characters but white space.
inline void RevealAcisText(std::string& text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  constexpr int kMirror = 159;
  for (char& character : text) {
    if (kWhiteSpace.find(character) == std::string_view::npos) {
      character = static_cast<char>(kMirror - character);
    }
  }
}

}  // namespace korvo
