#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fonts/shape_font.h"

namespace korvo {

// The control's own fonts, under the names of the files they stand in for. The format is described
// in docs/shape-library.md. What is loaded from the library must not outlive it.
class CShapeLibrary {
 public:
  static constexpr std::string_view kFileName = "KORVO.SDX";
  static constexpr std::string_view kSignature = "BRIX Control Shapes";
  static constexpr std::size_t kNameSize = 32;
  static constexpr std::size_t kEntrySize = kNameSize + 6;
  static constexpr std::size_t kReservedSize = 8;  // ahead of each shape record

  // The kinds of entry. Any kind from 0 up is a font of the codes from 0 to that number.
  static constexpr std::int16_t kExtendedFont = -1;
  static constexpr std::int16_t kGlyphIndex = -2;

  // None when the bytes are not those of a library.
  static std::optional<CShapeLibrary> Parse(std::vector<std::uint8_t> file);

  // By upper-case name. Null when there is no such entry, or it is of another kind or damaged.
  std::unique_ptr<CShapeFont> LoadControlFont(const std::string& name) const;
  std::unique_ptr<CGlyphIndex> LoadControlGlyphIndex(const std::string& name) const;

 private:
  struct Entry {
    std::int16_t kind = 0;
    std::uint32_t offset = 0;
  };

  const Entry* FindControlEntry(const std::string& name) const;

  std::vector<std::uint8_t> file_;
  std::unordered_map<std::string, Entry> directory_;
};

}  // namespace korvo
