// Mutations for ASCII DXF. Changing bytes mostly breaks the pairing of lines, which ends the file;
// these keep it, and so carry odd values through to the drawing code.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_cursor.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace korvo::fuzz {
namespace {

constexpr int kMostChanges = 6;
// Among them, 32767 and -32768 end the 16-bit range, 3e9 is past a signed 32-bit integer, 1e155
// overflows a double when squared, and 1e999 does so at once.
constexpr std::string_view kOddValues[] = {
    "0",     "1",      "-1",      "2",        "3",     "4",          "0.5",    "90",     "-180",
    "255",   "256",    "32767",   "-32768",   "3e9",   "1e-9",       "1e-160", "1e-320", "1e18",
    "1e155", "-1e155", "1.7e308", "-1.7e308", "1e999", "2147483647", "nan"};
// Of the groups that hold numbers which most entities may have.
constexpr int kUsualCodes[] = {10, 11, 20, 21, 30, 31, 38, 39, 40, 41,  42,  43, 44,
                               48, 50, 51, 62, 67, 70, 71, 72, 73, 210, 220, 230};

struct Group {
  std::string code;
  std::string value;
};

std::vector<Group> SplitIntoGroups(std::string_view text) {
  const auto takeLine = [&text] {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return std::string(line);
  };
  std::vector<Group> groups;
  while (!text.empty()) {
    // Braces evaluate from left to right, so the first line becomes the code and the second the
    // value. A last line without a partner gets an empty value.
    groups.push_back({takeLine(), takeLine()});
  }
  return groups;
}

// Text without a number gives 0, which ChangeOneGroup takes for a group to leave alone.
int GroupCode(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  int code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  return code;
}

void ChangeOneGroup(std::vector<Group>& groups, std::minstd_rand& random) {
  const auto anyOf = [&random](auto& items) { return items[random() % std::size(items)]; };
  // The list must not be empty, or the remainder would divide by zero. Any input of at least one
  // byte gives a group.
  const auto place = groups.begin() + random() % groups.size();
  switch (random() % 4) {
    case 0:
      groups.insert(place, {std::to_string(anyOf(kUsualCodes)), std::string(anyOf(kOddValues))});
      break;
    case 1:
      groups.insert(place, anyOf(groups));
      break;
    default:
      // Names and the groups that start records stay.
      if (GroupCode(place->code) >= 10) place->value = anyOf(kOddValues);
  }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  // About a third of the inputs get plain byte mutations, which can also break the pairing.
  if (size == 0 || random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  std::vector<Group> groups = SplitIntoGroups(AsText({data, size}));
  for (int changes = 1 + random() % kMostChanges; changes > 0; --changes) {
    ChangeOneGroup(groups, random);
  }
  std::string text;
  for (const Group& group : groups) {
    text += group.code + '\n' + group.value + '\n';
  }
  // The groups own copies of their lines, so the input can be overwritten here. Text beyond
  // maxSize is cut off, perhaps within a group, and the length kept is returned.
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace korvo::fuzz
