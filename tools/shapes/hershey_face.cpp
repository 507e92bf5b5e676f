#include "tools/shapes/hershey_face.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace korvo::shapes {
namespace {

// A line holds a glyph: its number and its length, then pairs of letters that count from 'R'. The
// first pair gives the left and right edges, the others are points with y downwards.
constexpr std::size_t kHeadSize = 8;
constexpr std::string_view kLiftPen = " R";
constexpr double kBaseline = 9.0;

double Coordinate(char letter) {
  return letter - 'R';
}

Glyph ParseGlyph(std::string_view pairs) {
  const double left = Coordinate(pairs[0]);
  Glyph glyph{{}, Coordinate(pairs[1]) - left};
  bool penDown = false;
  for (pairs.remove_prefix(2); pairs.size() >= 2; pairs.remove_prefix(2)) {
    const bool isPoint = !pairs.starts_with(kLiftPen);
    if (isPoint && !penDown) glyph.strokes.emplace_back();
    if (isPoint) {
      glyph.strokes.back().push_back(
          {Coordinate(pairs[0]) - left, kBaseline - Coordinate(pairs[1])});
    }
    penDown = isPoint;
  }
  return glyph;
}

}  // namespace

Face ReadHersheyFace(const std::string& path) {
  std::ifstream file(path);
  Face face;
  for (char character = ' '; character <= '~'; ++character) {
    std::string line;
    if (!std::getline(file, line) || line.size() < kHeadSize + 2) {
      throw std::runtime_error(path + " cannot be read as a Hershey font");
    }
    face[{character}] = ParseGlyph(std::string_view(line).substr(kHeadSize));
  }
  return face;
}

}  // namespace korvo::shapes
