#include "drawing/colors.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace korvo {
namespace {

constexpr ColorRef kFixedColors[] = {
    kBlack,         Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),     Rgb(0, 255, 255),
    Rgb(0, 0, 255), Rgb(255, 0, 255), kBlack,           Rgb(192, 192, 192), Rgb(130, 130, 130),
};

// Between the fixed colours and the greys lie 24 hues of ten shades each: five steps of brightness,
// each in a full and a pale form.
constexpr int kFirstHue = std::size(kFixedColors);
constexpr int kFirstGrey = 250;
constexpr int kShadesPerHue = 10;
constexpr int kHuesPerSector = 4;
constexpr double kBrightness[] = {1.0, 0.65, 0.5, 0.3, 0.15};
constexpr double kDarkestGrey = 0.33;
constexpr double kGreyStep = 0.134;

constexpr ColorRef Mix(double red, double green, double blue, double brightness) {
  const auto channel = [brightness](double share) {
    return static_cast<std::uint8_t>(static_cast<int>(share * brightness * 255.0));
  };
  return Rgb(channel(red), channel(green), channel(blue));
}

constexpr ColorRef HueColor(int hue, int shade) {
  const double brightness = kBrightness[shade / 2];
  const double saturation = shade % 2 == 0 ? 1.0 : 0.5;
  const double progress = static_cast<double>(hue % kHuesPerSector) / kHuesPerSector;
  const double low = 1.0 - saturation;
  const double rising = 1.0 - (1.0 - progress) * saturation;
  const double falling = 1.0 - progress * saturation;
  switch (hue / kHuesPerSector) {
    case 0:
      return Mix(1.0, rising, low, brightness);
    case 1:
      return Mix(falling, 1.0, low, brightness);
    case 2:
      return Mix(low, 1.0, rising, brightness);
    case 3:
      return Mix(low, falling, 1.0, brightness);
    case 4:
      return Mix(rising, low, 1.0, brightness);
    default:
      return Mix(1.0, low, falling, brightness);
  }
}

constexpr ColorRef ComputeColor(int index) {
  if (index < 0 || index >= kFirstGrey) {
    return Mix(1.0, 1.0, 1.0, kDarkestGrey + kGreyStep * (index - kFirstGrey));
  }
  if (index < kFirstHue) return kFixedColors[index];
  return HueColor((index - kFirstHue) / kShadesPerHue, index % kShadesPerHue);
}

// Every entity that is drawn asks for its colour.
constexpr auto kPalette = [] {
  std::array<ColorRef, 256> palette{};
  for (int index = 0; ColorRef & color : palette) {
    color = ComputeColor(index++);
  }
  return palette;
}();

}  // namespace

ColorRef ColorIndexToRgb(ColorIndex index) {
  return index >= 0 && index < std::ssize(kPalette) ? kPalette[index] : ComputeColor(index);
}

}  // namespace korvo
