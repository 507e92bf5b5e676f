#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/byte_cursor.h"

namespace korvo {

// A packed device-independent bitmap: header, colour table and pixels, one after another. It is
// known to hold everything that its header promises, so GDI may be trusted with it.
class CDib {
 public:
  static constexpr std::size_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER

  // None for a damaged bitmap, a top-down one, or one that holds a JPEG or PNG image.
  static std::optional<CDib> Parse(std::vector<std::uint8_t> packed);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t HeaderSize() const { return headerSize_; }

  ByteSpan Packed() const { return packed_; }
  ByteSpan Pixels() const { return Packed().subspan(pixelOffset_); }

 private:
  CDib() = default;

  std::vector<std::uint8_t> packed_;
  int width_ = 0;
  int height_ = 0;
  std::size_t headerSize_ = 0;
  std::size_t pixelOffset_ = 0;
};

}  // namespace korvo
