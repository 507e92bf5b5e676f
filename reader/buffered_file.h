#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_cursor.h"
#include "platform/file.h"

namespace korvo {

// A read-only file with a read-ahead window. Seeking is free. Reads give views that last until the
// next read. A read error looks like the end of the file, and so does a closed file.
class CBufferedFile {
 public:
  static constexpr std::size_t kWindowSize = 20480;
  static constexpr std::size_t kMaxTextLength = 65535;
  // Ends the text of a file that DOS wrote.
  static constexpr char kDosEndOfFile = '\x1A';

  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  std::uint64_t GetLength() const { return length_; }
  std::uint64_t GetPosition() const { return windowStart_ + offset_; }
  bool IsAtEnd() const { return GetPosition() >= length_; }
  void Seek(std::uint64_t position);

  // Fewer than `count` bytes only at the end of the file.
  ByteSpan Peek(std::size_t count) {
    if (count > filled_ - offset_) Refill(count);
    return ByteSpan(window_).subspan(offset_, std::min(count, filled_ - offset_));
  }

  ByteSpan Read(std::size_t count) {
    const ByteSpan bytes = Peek(count);
    offset_ += bytes.size();
    return bytes;
  }

  ByteSpan ReadAt(std::uint64_t position, std::size_t count) {
    Seek(position);
    return Read(count);
  }

  // A line without its line feed, which the last may lack, and without carriage returns; none at
  // the end of the file. A Ctrl-Z ends the last line. What a line has beyond kMaxTextLength is
  // passed over. No line of a text holds a NUL: where one does, there is none, and the file stays
  // where that line starts.
  std::optional<std::string_view> ReadLine() {
    const char* const first = reinterpret_cast<const char*>(window_.data()) + offset_;
    const char* last = first;
    while (static_cast<unsigned char>(*last) > '\r') {
      ++last;
    }
    const char* const feed = *last == '\r' ? last + 1 : last;
    if (*feed != '\n') return ReadUnusualLine();
    offset_ += feed + 1 - first;
    return std::string_view(first, last - first);
  }

  // A text and the NUL that ends it, cut like a line; none when the file ends first.
  std::optional<std::string_view> ReadTerminatedText();

 private:
  void Refill(std::size_t count);
  std::optional<std::string_view> ReadUnusualLine();
  bool CollectUpTo(char delimiter);

  std::unique_ptr<CFile> file_;
  std::uint64_t length_ = 0;
  std::uint64_t windowStart_ = 0;
  std::vector<std::uint8_t> window_{0};  // a NUL behind the bytes read stops the line scan
  std::size_t filled_ = 0;
  std::size_t offset_ = 0;
  std::string text_;
};

}  // namespace korvo
