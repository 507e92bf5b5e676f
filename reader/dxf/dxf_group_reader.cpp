#include "reader/dxf/dxf_group_reader.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace korvo {
namespace {

constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
constexpr std::size_t kSentinelSearchSize = 255;
constexpr std::size_t kBinaryGroupsStart = 22;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kCommentCode = 999;
constexpr int kCodeEscape = 255;

// How a binary file stores a group's value.
enum class ValueForm { kText, kReal, kByte, kSmall, kShort, kLong, kHuge, kChunk };

struct CodeRange {
  int first;
  int last;
  ValueForm form;
};

constexpr CodeRange kBinaryForms[] = {
    {10, 59, ValueForm::kReal},      {60, 79, ValueForm::kShort},
    {90, 99, ValueForm::kLong},      {110, 149, ValueForm::kReal},
    {160, 169, ValueForm::kHuge},    {170, 179, ValueForm::kShort},
    {210, 239, ValueForm::kReal},    {270, 279, ValueForm::kShort},
    {280, 289, ValueForm::kSmall},   {290, 299, ValueForm::kByte},
    {310, 319, ValueForm::kChunk},   {370, 389, ValueForm::kShort},
    {400, 409, ValueForm::kShort},   {420, 429, ValueForm::kLong},
    {440, 459, ValueForm::kLong},    {460, 469, ValueForm::kReal},
    {1004, 1004, ValueForm::kChunk}, {1010, 1059, ValueForm::kReal},
    {1060, 1070, ValueForm::kShort}, {1071, 1071, ValueForm::kLong},
};

ValueForm FormOf(int code) {
  for (const CodeRange& range : kBinaryForms) {
    if (code <= range.last) return code >= range.first ? range.form : ValueForm::kText;
  }
  return ValueForm::kText;
}

// The low 16 bits of the number that starts the line. A blank line is 0; any other is no code.
std::optional<int> ParseCode(std::string_view line) {
  const char* next = line.data();
  const char* const end = next + line.size();
  while (next != end && (*next == ' ' || *next == '\t' || *next == '+')) {
    ++next;
  }
  int code = 0;
  if (next != end && std::from_chars(next, end, code).ec != std::errc()) return std::nullopt;
  return static_cast<std::uint16_t>(code);
}

// A file may lack its EOF, but nothing in front of it.
constexpr std::string_view LastSectionOf(Release release) {
  return release == Release::k13 ? "OBJECTS" : "ENTITIES";
}

// Whether the bytes may begin an ASCII file: printable characters of any code page, tabs, line ends
// and the Ctrl-Z that DOS ends a text with.
bool IsText(std::string_view head) {
  return std::ranges::none_of(head, [](char letter) {
    const auto code = static_cast<unsigned char>(letter);
    const bool isSpace = code >= '\t' && code <= '\r';
    return code < ' ' && !isSpace && letter != CBufferedFile::kDosEndOfFile;
  });
}

}  // namespace

CDxfGroupReader::CDxfGroupReader(CBufferedFile& file, Release release)
    : file_(file), lastSection_(LastSectionOf(release)) {}

ReaderError CDxfGroupReader::Start() {
  started_ = ended_ = damaged_ = false;
  sectionNameFollows_ = inLastSection_ = behindLastSection_ = false;
  form_ = Form::kAscii;
  const std::string_view head = AsText(file_.ReadAt(0, kSentinelSearchSize));
  const bool isBinary = head.substr(0, head.find('\0')).find(kBinarySentinel) != head.npos;
  // Anything may precede the first section of an ASCII file, so it is looked for as far as the
  // file goes; a file that does not start as text is not read through.
  if (!isBinary && !IsText(head)) {
    End();
    return ReaderError::kNotADrawing;
  }
  const std::size_t textStart = head.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  file_.Seek(isBinary ? kBinaryGroupsStart : textStart);
  if (isBinary) {
    // The first group is a SECTION or a comment, and the width of its code is that of all.
    const int firstWord = ByteCursor(file_.Peek(2)).U16();
    const bool wordCodes = firstWord == 0 || firstWord == kCommentCode;
    form_ = wordCodes ? Form::kBinaryWordCodes : Form::kBinaryByteCodes;
  }

  while (ReadGroup() && !IsObject("SECTION") && !IsKeyword("HEADER")) {
  }
  started_ = true;
  if (IsObject("SECTION") && ReadGroup() && IsKeyword("HEADER")) return ReaderError::kNone;
  return isBinary && ended_ ? ReaderError::kWrongVersion : ReaderError::kNotADrawing;
}

bool CDxfGroupReader::ReadGroup() {
  do {
    if (ended_ || !(form_ == Form::kAscii ? ReadGroupAscii() : ReadGroupBinary())) return End();
  } while (code_ == kCommentCode);
  // Only a group 0 and the name of a section say where the file is.
  return (code_ != 0 && !sectionNameFollows_) || FollowSections() || End();
}

// Which section is open, and whether the last one closed was the release's last. Every object
// has a name: behind the first section, a group 0 without one is damage.
bool CDxfGroupReader::FollowSections() {
  if (std::exchange(sectionNameFollows_, false)) inLastSection_ = IsKeyword(lastSection_);
  if (code_ != 0) return true;
  const std::string_view name = Keyword();
  if (name.empty() && started_) return Damaged();
  sectionNameFollows_ = EqualsNoCase(name, "SECTION");
  behindLastSection_ = inLastSection_ && EqualsNoCase(name, "ENDSEC");
  return true;
}

bool CDxfGroupReader::NextObject() {
  while (NextField()) {
  }
  return !ended_;
}

std::int32_t CDxfGroupReader::Long() const {
  if (!number_) return static_cast<std::int32_t>(ParseInteger(text_));
  const bool fits = *number_ >= INT32_MIN && *number_ <= INT32_MAX;
  return fits ? static_cast<std::int32_t>(*number_) : 0;
}

std::vector<std::uint8_t> CDxfGroupReader::Bytes() const {
  if (form_ != Form::kAscii) return {text_.begin(), text_.end()};

  // Digits pair up from the end, so an odd one is the first byte by itself.
  std::vector<std::uint8_t> bytes;
  for (std::string_view digits = Keyword(); !digits.empty();) {
    const std::size_t count = 2 - digits.size() % 2;
    std::from_chars(digits.data(), digits.data() + count, bytes.emplace_back(), 16);
    digits.remove_prefix(count);
  }
  return bytes;
}

bool CDxfGroupReader::ReadGroupAscii() {
  // Short of the file's end, what is no line holds a NUL.
  const std::optional<std::string_view> codeLine = file_.ReadLine();
  if (!codeLine) return !file_.IsAtEnd() && Damaged();
  // Anything may precede the first section. Behind it, lines that are out of step are damage.
  const std::optional<int> code = ParseCode(*codeLine);
  if (!code && started_) return Damaged();
  code_ = code.value_or(0);

  const std::optional<std::string_view> valueLine = file_.ReadLine();
  if (!valueLine) return Damaged();
  text_ = *valueLine;
  return true;
}

bool CDxfGroupReader::ReadGroupBinary() {
  const std::optional<int> code = ReadBinaryCode();
  if (!code) return false;
  code_ = *code;
  text_ = {};
  number_.reset();
  return ReadBinaryValue() || Damaged();
}

bool CDxfGroupReader::ReadBinaryValue() {
  switch (FormOf(code_)) {
    case ValueForm::kReal:
      return ReadNumber<double>();
    case ValueForm::kByte:
      return ReadNumber<std::uint8_t>();
    case ValueForm::kSmall:
      return ReadSmallInteger();
    case ValueForm::kShort:
      return ReadNumber<std::int16_t>();
    case ValueForm::kLong:
      return ReadNumber<std::int32_t>();
    case ValueForm::kHuge:
      return ReadNumber<std::int64_t>();
    case ValueForm::kChunk:
      return ReadChunk();
    case ValueForm::kText:
      break;
  }
  const std::optional<std::string_view> text = file_.ReadTerminatedText();
  if (text) text_ = *text;
  return text.has_value();
}

// None at the end of the file, which is damage unless it falls between two groups.
std::optional<int> CDxfGroupReader::ReadBinaryCode() {
  const bool isWord = form_ == Form::kBinaryWordCodes;
  const ByteSpan ahead = file_.Peek(4);
  ByteCursor bytes(ahead);
  int code = isWord ? bytes.U16() : bytes.U8();
  if (code == kCodeEscape) code = bytes.U16();
  file_.Read(bytes.Position());
  if (bytes.Ok()) return code;
  if (!ahead.empty()) Damaged();
  return std::nullopt;
}

// Writers disagree on whether these take one byte or two. A zero behind the first byte is a word's
// high byte, unless it starts a group 0, whose name then follows its code at once.
bool CDxfGroupReader::ReadSmallInteger() {
  if (!smallIntegersAreBytes_) {
    ByteCursor ahead(file_.Peek(4));
    ahead.Skip(1);
    const bool zeroFollows = ahead.U8() == 0;
    const bool nameFollows =
        (form_ == Form::kBinaryByteCodes || ahead.U8() == 0) && ahead.U8() >= '0';
    smallIntegersAreBytes_ = !zeroFollows || nameFollows;
  }
  return *smallIntegersAreBytes_ ? ReadNumber<std::uint8_t>() : ReadNumber<std::int16_t>();
}

bool CDxfGroupReader::ReadChunk() {
  ByteCursor length(file_.Read(1));
  const std::size_t size = length.U8();
  text_ = AsText(file_.Read(size));
  return length.Ok() && text_.size() == size;
}

template <typename Number>
bool CDxfGroupReader::ReadNumber() {
  ByteCursor bytes(file_.Read(sizeof(Number)));
  number_ = static_cast<double>(bytes.Read<Number>());
  return bytes.Ok();
}

bool CDxfGroupReader::Damaged() {
  damaged_ = true;
  return false;
}

bool CDxfGroupReader::End() {
  ended_ = true;
  code_ = 0;
  text_ = {};
  number_.reset();
  return false;
}

}  // namespace korvo
