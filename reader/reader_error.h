#pragma once

#include <cstdint>
#include <string_view>

namespace korvo {

// Why a reader's last operation failed.
enum class ReaderError : std::int16_t {
  kNone = 0,
  kAlreadyOpen = -400,
  kCannotOpen = -401,
  kReadFailed = -402,  // the file is cut short or damaged
  kWrongVersion = -404,
  kNotADrawing = -405,
  kNotOpen = -406,
  kUnexpectedContent = -408,
};

// The cause in words, to follow a file's name and a colon.
constexpr std::string_view Describe(ReaderError error) {
  switch (error) {
    case ReaderError::kNone:
      return "no error";
    case ReaderError::kAlreadyOpen:
      return "another file is open already";
    case ReaderError::kCannotOpen:
      return "the file cannot be opened";
    case ReaderError::kReadFailed:
      return "the file is cut short or damaged";
    case ReaderError::kWrongVersion:
      return "the file is of a version that cannot be read";
    case ReaderError::kNotADrawing:
      return "neither a DWG file of release 12 or 13 nor a DXF file with a HEADER section";
    case ReaderError::kNotOpen:
      return "the file is not open";
    case ReaderError::kUnexpectedContent:
      return "the file is damaged: it holds a record where none of that kind belongs";
  }
  return "unknown error";
}

}  // namespace korvo
