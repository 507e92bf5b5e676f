#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "reader/buffered_file.h"
#include "reader/reader_error.h"
#include "reader/release.h"

namespace korvo {

// Reads a DXF file, ASCII or binary, group by group, and passes over comments. One group is always
// in hand. Once the file has ended or turned to garbage, that is a group 0 without a text, so every
// loop over an object's groups ends; IsAtFileEnd tells the end that a file may have from damage.
class CDxfGroupReader {
 public:
  // The release's rules say which section a file may end behind.
  CDxfGroupReader(CBufferedFile& file, Release release);

  // Recognises the form of the file and takes the name of its first section in hand, which must be
  // HEADER.
  ReaderError Start();

  // Takes the next group in hand; false when there is none.
  bool ReadGroup();
  // The same, but also false at a group 0: the end of an object's groups.
  bool NextField() { return ReadGroup() && code_ != 0; }
  // Moves on to the next group 0; false when there is none.
  bool NextObject();

  bool HasEnded() const { return ended_; }
  // Whether the file is done: at its EOF, or ended between two groups right behind the last section
  // that its release writes, where it lacks no more than its EOF. An end anywhere else is damage,
  // and so are half a group, a line that is no group code, a line that holds a NUL and a group 0
  // without a name.
  bool IsAtFileEnd() const {
    return IsObject("EOF") || (ended_ && !damaged_ && behindLastSection_);
  }
  int Code() const { return code_; }
  // Whether the group in hand is a group 0 with this keyword, in any case.
  bool IsObject(std::string_view name) const { return code_ == 0 && IsKeyword(name); }
  bool IsKeyword(std::string_view name) const { return EqualsNoCase(Keyword(), name); }
  // Some writers forget an ENDSEC; what follows a section ends it just as well.
  bool AtSectionEnd() const { return IsObject("ENDSEC") || IsObject("SECTION") || IsObject("EOF"); }

  // The value in hand. Texts last until the next group is read. Numbers are read as atof and atoi
  // read them, and integers keep their low bits.
  std::string_view Text() const { return text_; }
  std::string_view Keyword() const { return Trim(text_); }
  double Real() const { return number_ ? *number_ : ParseReal(text_); }
  std::int32_t Long() const;
  std::int16_t Short() const { return static_cast<std::int16_t>(Long()); }
  // Of a group 310 or 1004, which an ASCII file writes in hexadecimal.
  std::vector<std::uint8_t> Bytes() const;

 private:
  enum class Form { kAscii, kBinaryByteCodes, kBinaryWordCodes };

  bool ReadGroupAscii();
  bool ReadGroupBinary();
  std::optional<int> ReadBinaryCode();
  bool ReadBinaryValue();
  bool ReadSmallInteger();
  bool ReadChunk();
  template <typename Number>
  bool ReadNumber();
  bool End();
  bool Damaged();
  bool FollowSections();

  CBufferedFile& file_;
  const std::string_view lastSection_;  // the last section that the release writes
  Form form_ = Form::kAscii;
  std::optional<bool> smallIntegersAreBytes_;  // groups 280 to 289; settled by the first of them
  bool started_ = false;
  bool ended_ = false;
  bool damaged_ = false;             // ended within a group, or at a line that no text has
  bool sectionNameFollows_ = false;  // the group in hand is a SECTION
  bool inLastSection_ = false;       // the section that is open is the release's last
  bool behindLastSection_ = false;   // the last group 0 closed that section
  int code_ = 0;
  std::string_view text_;
  std::optional<double> number_;  // a binary file's number, in place of a text
};

}  // namespace korvo
