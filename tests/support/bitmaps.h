#pragma once

#include <cstdint>
#include <string>

#include "platform/byte_writer.h"
#include "platform/dc.h"

// Bitmaps, and the files that hold them.
namespace korvo::test {

// The header of a packed bitmap, and the number of bytes that follow it.
struct DibSpec {
  std::int32_t width = 2;
  std::int32_t height = 2;
  std::uint16_t bitsPerPixel = 8;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
  std::uint32_t colorsUsed = 1;
  std::size_t bytesAfterHeader = 4 + 2 * 4;
  std::uint32_t headerSize = 40;
};

// Its first colour is `color`, and the rest is zeros: all of it shows that colour.
inline std::string PackedDib(const DibSpec& spec = {}, ColorRef color = kBlack) {
  ByteWriter dib;
  dib.U32(spec.headerSize).I32(spec.width).I32(spec.height).U16(1).U16(spec.bitsPerPixel);
  dib.U32(spec.compression).U32(spec.imageSize).Zeros(8).U32(spec.colorsUsed).U32(0);
  dib.U8(color >> 16 & 0xFF).U8(color >> 8 & 0xFF).U8(color & 0xFF);
  return std::string(AsText(dib.Zeros(spec.bytesAfterHeader - 3).View()));
}

inline std::string BitmapFile(const std::string& dib) {
  return "BM" + std::string(12, '\0') + dib;
}

// Just enough of a release-13 DWG file to store an image; code 2 is a bitmap, 3 a metafile.
inline std::string DwgWithPreview(const std::string& image, std::uint8_t code = 2) {
  constexpr std::uint32_t kSection = 17;
  constexpr std::uint32_t kImage = kSection + 39;
  ByteWriter file;
  file.FixedText("AC1012", 13).U32(kSection).Zeros(30);
  file.U8(code).U32(kImage).U32(static_cast<std::uint32_t>(image.size())).Text(image);
  return std::string(AsText(file.View()));
}

}  // namespace korvo::test
