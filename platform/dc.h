#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

namespace korvo {

// A Windows COLORREF: red in bits 0-7, green in bits 8-15, blue in bits 16-23.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return ColorRef{red} | ColorRef{green} << 8 | ColorRef{blue} << 16;
}

// An OLE_COLOR: a ColorRef, or the number of a system colour with the top bit set.
using OleColor = std::uint32_t;

inline constexpr ColorRef kBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kWhite = Rgb(255, 255, 255);

// Device pixels: x to the right, y downwards.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// GDI's coordinates have 28 bits. Sums and differences of such values also fit an int.
inline constexpr int kMaxDeviceCoordinate = (1 << 27) - 1;

// Truncates towards zero. Unlike a cast it is defined for every value: what lies beyond the
// device's range, or is not a number, lands on the edge of that range.
constexpr int TruncateToPixel(double value) {
  if (value > -kMaxDeviceCoordinate && value < kMaxDeviceCoordinate) return static_cast<int>(value);
  return value > 0 ? kMaxDeviceCoordinate : -kMaxDeviceCoordinate;
}

// A solid pen.
struct Pen {
  ColorRef color = kBlack;
  int width = 1;

  bool operator==(const Pen&) const = default;
};

// How a pen combines with what is already there. The values are GDI's R2_ codes.
enum class MixMode { kNot = 6, kXorPen = 7, kCopyPen = 13 };

// A Windows LOGFONTA, byte for byte, which is also how files store it.
struct LogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::array<char, 32> faceName{};

  bool operator==(const LogFont&) const = default;
};
static_assert(sizeof(LogFont) == 60);

struct TextAppearance {
  std::optional<LogFont> font;  // none: the surface's own font
  ColorRef color = kBlack;
  std::optional<ColorRef> background;  // none: transparent
  std::uint32_t format = 0;            // GDI's DT_ flags
};

// The surface that everything is drawn on. Its operations follow GDI's pixel rules. A surface may
// hold output back, but the picture is always that of the calls made one after another.
class CDC {
 public:
  virtual ~CDC() = default;

  // How many of this surface's units stand for one pixel of the screen: more than one where a
  // picture of the screen is put on paper. What is sized in pixels, such as an arrowhead or an
  // icon's distance from a corner, takes this many units for each of its pixels.
  virtual double DotsPerPixel() const { return 1.0; }

  // Both return the setting that they replace.
  virtual Pen SelectPen(Pen pen) = 0;
  virtual MixMode SetROP2(MixMode mode) = 0;

  virtual void MoveTo(Point point) = 0;
  // Leaves out the pixel at `point`.
  virtual void LineTo(Point point) = 0;
  virtual void SetPixel(Point point, ColorRef color) = 0;

  // The counterclockwise arc of the ellipse in `bounds`, between the rays through two points.
  virtual void Arc(const Rect& bounds, Point start, Point end) = 0;
  // Filled with `fill` and outlined with the pen; nothing outside `clip` changes.
  virtual void Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) = 0;

  // Rectangles leave out their right and bottom edges.
  virtual void FillRect(const Rect& rect, ColorRef color) = 0;
  // PatBlt with DSTINVERT.
  virtual void InvertRect(const Rect& rect) = 0;
  virtual void DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) = 0;
  // The room that DrawText takes for the text, breaking lines only where it has breaks: a
  // rectangle from (0, 0). A surface without fonts gives each character a cell half as wide as the
  // font is high.
  virtual Rect TextExtent(std::string_view text, const TextAppearance& look) {
    constexpr int kPlainHeight = 16;
    const int height =
        look.font && look.font->height != 0 ? std::abs(look.font->height) : kPlainHeight;
    int lines = 1;
    std::size_t longest = 0;
    std::size_t lineStart = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', lineStart)) {
      longest = std::max(longest, end - lineStart);
      lineStart = end + 1;
      ++lines;
    }
    longest = std::max(longest, text.size() - lineStart);
    return {0, 0, static_cast<int>(longest) * height / 2, lines * height};
  }
};

// Selects a pen for the length of a scope.
class ScopedPen {
 public:
  ScopedPen(CDC& dc, Pen pen) : dc_(dc), previous_(dc.SelectPen(pen)) {}
  ~ScopedPen() { dc_.SelectPen(previous_); }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  CDC& dc_;
  Pen previous_;
};

// Sets a mix mode for the length of a scope.
class ScopedMixMode {
 public:
  ScopedMixMode(CDC& dc, MixMode mode) : dc_(dc), previous_(dc.SetROP2(mode)) {}
  ~ScopedMixMode() { dc_.SetROP2(previous_); }
  ScopedMixMode(const ScopedMixMode&) = delete;
  ScopedMixMode& operator=(const ScopedMixMode&) = delete;

 private:
  CDC& dc_;
  MixMode previous_;
};

}  // namespace korvo
