/*
 * Keeps one stretch of the file in memory and moves a read position through it. Seek touches no
 * disk; Refill does, when Peek finds too few bytes in the window. The NUL kept behind the filled
 * bytes stops ReadLine's scan, which leaves the lines it cannot view in place to the path through
 * text_.
 */
#include "reader/buffered_file.h"

#include <algorithm>

namespace korvo {

bool CBufferedFile::Open(const std::string& path) {
  Close();
  file_ = CFile::Open(path);
  if (file_) length_ = file_->GetLength();
  return IsOpen();
}

void CBufferedFile::Close() {
  *this = CBufferedFile();
}

void CBufferedFile::Seek(std::uint64_t position) {
  // With 500 bytes filled from position 1000, a seek to 1500 keeps the window and one to 1501
  // drops it.
  if (position >= windowStart_ && position - windowStart_ <= filled_) {
    offset_ = static_cast<std::size_t>(position - windowStart_);
    return;
  }
  windowStart_ = position;
  offset_ = filled_ = 0;
  window_[0] = 0;
}

void CBufferedFile::Refill(std::size_t count) {
  const std::uint64_t position = GetPosition();
  if (windowStart_ + filled_ >= length_) return;

  const auto wanted = static_cast<std::size_t>(
      std::min<std::uint64_t>(std::max(count, kWindowSize), length_ - position));
  if (window_.size() <= wanted) window_.resize(wanted + 1);
  windowStart_ = position;
  offset_ = 0;
  filled_ = file_->ReadAt(position, std::span(window_).first(wanted)).value_or(0);
  window_[filled_] = 0;
}

// A line that crosses the window's edge, holds a control character or has no line feed.
std::optional<std::string_view> CBufferedFile::ReadUnusualLine() {
  const std::uint64_t start = GetPosition();
  const bool complete = CollectUpTo('\n');
  std::erase(text_, '\r');
  // Only a line without a feed is cut at Ctrl-Z; when there is none, find gives npos and min keeps
  // the whole text.
  if (!complete) text_.resize(std::min(text_.size(), text_.find(kDosEndOfFile)));
  if (!complete && text_.empty()) return std::nullopt;
  if (text_.find('\0') != text_.npos) {
    Seek(start);
    return std::nullopt;
  }
  return text_;
}

std::optional<std::string_view> CBufferedFile::ReadTerminatedText() {
  if (!CollectUpTo('\0')) return std::nullopt;
  return text_;
}

// Leaves the bytes before the delimiter in text_ and moves behind it; false when there is none.
bool CBufferedFile::CollectUpTo(char delimiter) {
  text_.clear();
  while (!Peek(1).empty()) {
    const std::string_view ahead = AsText(Peek(filled_ - offset_));
    const std::string_view piece = ahead.substr(0, ahead.find(delimiter));
    // Once text_ is full this appends nothing, while offset_ still runs on to the delimiter.
    text_.append(piece.substr(0, kMaxTextLength - text_.size()));
    offset_ += piece.size();
    if (piece.size() < ahead.size()) {
      ++offset_;
      return true;
    }
  }
  return false;
}

}  // namespace korvo
