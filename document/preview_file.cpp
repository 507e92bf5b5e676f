#include "document/preview_file.h"

#include <string_view>
#include <utility>

#include "platform/byte_writer.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korvo {
namespace {

constexpr std::string_view kRelease13Signature = "AC1012";
constexpr std::uint64_t kImageSectionAddressAt = 13;

// The image section lists its images, each as a code, a start and a size. The bitmap is the second.
constexpr std::uint64_t kSecondEntryOffset = 30;
constexpr std::uint64_t kEntrySize = 9;
constexpr std::uint8_t kBitmapCode = 2;

constexpr std::uint32_t kBitmapFileHeaderSize = 14;

constexpr std::uint64_t kMaxBitmapSize = std::uint64_t{256} << 20;

constexpr std::string_view kBitmapFileType = "BM";
constexpr std::string_view kBitmapExtension = ".bmp";
// Only a drive letter may stand before a colon; after it, a colon would name a stream of a file.
constexpr std::size_t kDriveColumn = 1;

// All of the bytes or, when the file does not have them, none.
std::vector<std::uint8_t> ReadExactly(const CFile& file, std::uint64_t start, std::uint64_t size) {
  if (size > kMaxBitmapSize || start + size > file.GetLength()) return {};
  std::vector<std::uint8_t> bytes(size);
  if (file.ReadAt(start, bytes) != bytes.size()) return {};
  return bytes;
}

bool IsBitmapFile(const std::string& path) {
  const std::unique_ptr<CFile> file = CFile::Open(path);
  if (!file) return false;
  const bool typed = AsText(ReadExactly(*file, 0, kBitmapFileType.size())) == kBitmapFileType;
  return typed && ReadBmpFile(*file).has_value();
}

// Any page may call for a preview and name where it goes, so the name can only be that of a
// bitmap file, and a file already there must be one.
bool MayTakePreview(const std::string& path) {
  if (!EqualsNoCase(SplitPath(path).extension, kBitmapExtension)) return false;
  const std::size_t colon = path.rfind(':');
  if (colon != std::string::npos && colon != kDriveColumn) return false;
  return !FileExists(path) || IsBitmapFile(path);
}

}  // namespace

bool IsRelease13Dwg(const CFile& file) {
  return AsText(ReadExactly(file, 0, kRelease13Signature.size())) == kRelease13Signature;
}

std::optional<CDib> ReadDwgPreview(const CFile& file) {
  const auto addressBytes = ReadExactly(file, kImageSectionAddressAt, sizeof(std::uint32_t));
  if (addressBytes.empty()) return std::nullopt;
  const std::uint64_t section = ByteCursor(addressBytes).U32();

  const auto entryBytes = ReadExactly(file, section + kSecondEntryOffset, kEntrySize);
  ByteCursor entry(entryBytes);
  if (entry.U8() != kBitmapCode) return std::nullopt;
  const std::uint32_t start = entry.U32();
  const std::uint32_t size = entry.U32();
  return CDib::Parse(ReadExactly(file, start, size));
}

std::optional<CDib> ReadBmpFile(const CFile& file) {
  const std::uint64_t length = file.GetLength();
  if (length < kBitmapFileHeaderSize) return std::nullopt;
  return CDib::Parse(ReadExactly(file, kBitmapFileHeaderSize, length - kBitmapFileHeaderSize));
}

bool SaveDib(const CDib& dib, const std::string& path) {
  if (dib.HeaderSize() != CDib::kInfoHeaderSize) return false;
  const auto fileSize = static_cast<std::uint32_t>(kBitmapFileHeaderSize + dib.Packed().size());
  const auto pixelOffset = static_cast<std::uint32_t>(fileSize - dib.Pixels().size());

  ByteWriter bytes;
  bytes.Text("BM").U32(fileSize).U16(0).U16(0).U32(pixelOffset).Bytes(dib.Packed());
  return WriteWholeFile(path, bytes.View());
}

bool MakePreviewBmp(const std::string& drawingPath, const std::string& bitmapPath) {
  const std::unique_ptr<CFile> drawing = CFile::Open(drawingPath);
  if (!drawing || IsSameFile(drawingPath, bitmapPath) || !MayTakePreview(bitmapPath)) return false;
  const std::optional<CDib> preview = ReadDwgPreview(*drawing);
  return preview && SaveDib(*preview, bitmapPath);
}

}  // namespace korvo
