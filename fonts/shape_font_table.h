#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/shape_font.h"
#include "fonts/shape_library.h"
#include "platform/system.h"

namespace korvo {

// A shape by the position of its font, which is the index of the text style that loaded it.
struct ShapeLocation {
  std::int16_t fontIndex = 0;
  std::int16_t code = 0;

  bool operator==(const ShapeLocation&) const = default;
};

// The fonts of one drawing: one position for each text style, in the order of the STYLE table.
//
// A font is named as a style names it: its folder and case do not count, and ".SHX" is understood.
// It is sought beside the drawing, then along the search path, then in the control's library, and
// however many styles name it, it is sought and read once. What the table hands out stays valid as
// long as the table.
class CShapeFontTable {
 public:
  static constexpr std::string_view kDefaultFont = "TXT.SHX";

  // Reads the library from the first of the folders that has it. Without it no font ever loads.
  bool OpenControlShapes(const std::vector<std::string>& folders = SystemFolders());

  // To be set before the first font is loaded. Semicolons separate the search path's folders.
  void SetSearchPlaces(std::string_view drawingPath, std::string_view searchPath);

  // Adds exactly one position: the named font or, when that is found nowhere, the default one. The
  // big font's name may be empty. False when neither font was found; the position is there even so.
  bool LoadStyleFont(std::string_view fontFile, std::string_view bigFontFile = {});

  // The same for a style that has its position already. One that has not yet gets it, and any
  // positions before it stay without a font.
  bool LoadStyleBigFont(std::string_view fontFile, std::size_t position,
                        std::string_view bigFontFile = {});

  std::size_t GetCount() const { return positions_.size(); }

  // A position without a font, or past the last, answers from font 0; a negative one has no shapes.
  StyleFont GetStyleFont(int position) const;

  // A font by name, whether or not a style uses it; it takes no position. Null when there is none.
  const CShapeFont* ResolveStyleFont(std::string_view fontFile);

  // Only codes up to 255 have names. None when the position has no such shape.
  std::optional<std::string_view> GetShapeName(int position, int code) const;

  // The first shape of exactly that name, by position and then by code.
  std::optional<ShapeLocation> FindShapeByName(std::string_view name) const;

 private:
  using ShapeNames = std::map<std::string_view, ShapeLocation>;

  const CGlyphIndex* ResolveBigFont(std::string_view bigFontFile);

  template <typename Font>
  std::unique_ptr<Font> OpenShxFile(const std::string& name, bool (*hasSignature)(ByteSpan),
                                    std::unique_ptr<Font> (*load)(ByteSpan));

  ShapeNames ListShapeNames() const;

  std::optional<CShapeLibrary> library_;
  std::vector<std::string> folders_;
  std::vector<std::vector<std::uint8_t>> files_;  // the bytes that the fonts are views of

  // By file name; null for a name that was sought in vain.
  std::map<std::string, std::unique_ptr<CShapeFont>> fonts_;
  std::map<std::string, std::unique_ptr<CGlyphIndex>> bigFonts_;

  std::vector<StyleFont> positions_;
  mutable std::optional<ShapeNames> shapeNames_;  // listed when first asked for
};

}  // namespace korvo
