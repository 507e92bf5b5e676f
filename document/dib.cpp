/*
 * Checks a packed bitmap's header against the bytes that came with it, and works out where its
 * pixels begin and end. Parse runs the steps in a fixed order, since each leans on the one before:
 * ImageSize divides by a height that IsDrawable has found to be positive, and gets the bytes left
 * after the colour table. A CDib is built only once all of them have passed.
 */
#include "document/dib.h"

#include <cstring>
#include <utility>

namespace korvo {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kLargestHeaderSize = 124;  // BITMAPV5HEADER
constexpr std::size_t kImageSizeOffset = 20;
constexpr std::size_t kColorMasksSize = 12;
constexpr std::uint32_t kMaxColors = 256;

// GDI unpacks a run-length bitmap whole, and a few bytes can claim any size.
constexpr std::uint64_t kMaxUnpackedPixels = std::uint64_t{1} << 26;

enum class Compression : std::uint32_t { kNone = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct Header {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitsPerPixel = 0;
  Compression compression = Compression::kNone;
  std::uint32_t imageSize = 0;
  std::uint32_t colorsUsed = 0;

  bool IsCore() const { return size == kCoreHeaderSize; }
  bool IsRunLength() const {
    return compression == Compression::kRle8 || compression == Compression::kRle4;
  }
};

std::optional<Header> ReadHeader(ByteCursor bytes) {
  Header header;
  header.size = bytes.U32();
  // The 12-byte core header holds its width and height as unsigned 16-bit numbers, the longer
  // headers as signed 32-bit ones.
  header.width = header.IsCore() ? bytes.U16() : bytes.I32();
  header.height = header.IsCore() ? bytes.U16() : bytes.I32();
  header.planes = bytes.U16();
  header.bitsPerPixel = bytes.U16();
  if (!header.IsCore()) {
    if (header.size < CDib::kInfoHeaderSize || header.size > kLargestHeaderSize) bytes.Fail();
    header.compression = Compression{bytes.U32()};
    header.imageSize = bytes.U32();
    bytes.Skip(2 * sizeof(std::int32_t));  // the resolution
    header.colorsUsed = bytes.U32();
  }
  if (!bytes.Ok()) return std::nullopt;
  return header;
}

bool HasKnownPixelFormat(const Header& header) {
  const int bits = header.bitsPerPixel;
  switch (header.compression) {
    case Compression::kNone:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Compression::kRle8:
      return bits == 8;
    case Compression::kRle4:
      return bits == 4;
    case Compression::kBitFields:
      return bits == 16 || bits == 32;
  }
  // Other compression values end up here, among them those for JPEG and PNG.
  return false;
}

bool IsDrawable(const Header& header) {
  // A negative height marks a top-down bitmap, so this test turns those away too.
  if (header.width <= 0 || header.height <= 0 || header.planes != 1) return false;
  const std::uint64_t pixels = std::uint64_t{1} * header.width * header.height;
  if (header.IsRunLength() && pixels > kMaxUnpackedPixels) return false;
  return HasKnownPixelFormat(header) && header.colorsUsed <= kMaxColors;
}

// What lies between the header and the pixels.
std::size_t ColorTableSize(const Header& header) {
  // With no count in the header, a palette bitmap has a full table: 8 bits give 256 colours, which
  // at 4 bytes each take 1024 bytes.
  const std::size_t fullTable = header.bitsPerPixel <= 8 ? 1u << header.bitsPerPixel : 0;
  const std::size_t colors = header.colorsUsed != 0 ? header.colorsUsed : fullTable;
  // The longer headers have the masks inside them.
  const bool hasMasks =
      header.compression == Compression::kBitFields && header.size == CDib::kInfoHeaderSize;
  return colors * (header.IsCore() ? 3 : 4) + (hasMasks ? kColorMasksSize : 0);
}

// None when the pixels need more than `available` bytes.
std::optional<std::size_t> ImageSize(const Header& header, std::size_t available) {
  if (header.IsRunLength()) {
    // Run-length data has no size that follows from the width and height, so the header's is
    // taken, or all the remaining bytes when that is zero.
    if (header.imageSize > available || available == 0) return std::nullopt;
    return header.imageSize != 0 ? header.imageSize : available;
  }
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, or 15 bytes, and take 16.
  const std::uint64_t rowSize = (std::uint64_t{header.bitsPerPixel} * header.width + 31) / 32 * 4;
  // Dividing, where a product of large sizes could overflow, also keeps the multiplication below
  // within `available`.
  if (rowSize > available / header.height) return std::nullopt;
  return static_cast<std::size_t>(rowSize * header.height);
}

}  // namespace

std::optional<CDib> CDib::Parse(std::vector<std::uint8_t> packed) {
  const std::optional<Header> header = ReadHeader(ByteCursor(packed));
  if (!header || !IsDrawable(*header)) return std::nullopt;

  const std::size_t pixelOffset = header->size + ColorTableSize(*header);
  if (pixelOffset > packed.size()) return std::nullopt;
  const std::optional<std::size_t> imageSize = ImageSize(*header, packed.size() - pixelOffset);
  if (!imageSize) return std::nullopt;

  // This can only shorten the buffer, as ImageSize never exceeds what is there; bytes after the
  // pixels are dropped.
  packed.resize(pixelOffset + *imageSize);
  // The stored size is made to agree with the bytes kept. A core header has no such field, and the
  // write would land beyond it.
  if (!header->IsCore()) {
    const auto storedSize = static_cast<std::uint32_t>(*imageSize);
    std::memcpy(&packed[kImageSizeOffset], &storedSize, sizeof storedSize);
  }

  CDib dib;
  dib.packed_ = std::move(packed);
  dib.width_ = header->width;
  dib.height_ = header->height;
  dib.headerSize_ = header->size;
  dib.pixelOffset_ = pixelOffset;
  return dib;
}

}  // namespace korvo
