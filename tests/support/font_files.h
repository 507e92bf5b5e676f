#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The contents of font files, made from their shapes.
namespace korvo::test {

struct TestShape {
  std::uint16_t code = 0;
  std::vector<int> codes;  // a negative operand is written as its byte
  std::string name{};
};

using TestShapes = std::vector<TestShape>;

std::string ShapesFile(const TestShapes& shapes);
std::string UnicodeFontFile(const TestShapes& shapes);
// With one range of lead bytes. `start` is where the result will lie in its file.
std::string GlyphIndex(const TestShapes& glyphs, int firstLead, int lastLead, std::size_t start);
std::string BigFontFile(const TestShapes& glyphs, int firstLead, int lastLead);

}  // namespace korvo::test
