#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "redline/redline_prompts.h"
#include "tests/support/dwg13_builder.h"
#include "tests/support/dxf_builder.h"

// Small files that hold some of everything, for the fuzzers to start from.
namespace korvo::fuzz {

// The drawings refer to themselves and to a part of their own release, under these names.
inline constexpr char kFuzzedDrawing[] = "self.dwg";
inline constexpr char kRelease12Part[] = "part12.dwg";
inline constexpr char kRelease13Part[] = "part13.dwg";

std::string Release12Dwg();
std::string Release13Dwg(test::Dwg13Layout layout);
// One for each subject, so that a mutation has less to miss.
std::vector<test::DxfBuilder> DxfDrawings(std::string_view version);

inline constexpr char kFuzzedFont[] = "FUZZED.SHX";

// A drawing that uses kFuzzedFont as a font, a big font and a shape file.
std::string FontSpecimen();
std::vector<std::string> FontFiles();
std::string ShapeLibrary();

inline constexpr char kMarkedDrawing[] = "marked.dxf";

std::string MarkedDrawing();
// For MarkedDrawing.
std::string RedlineFile();

// Answers every question of the markup with some text.
class SeedPrompts final : public CRedlinePrompts {
 public:
  std::optional<RedlineNote> AskForNote(const RedlineNote&) override {
    return RedlineNote{"Check", LogFont{}};
  }
  std::optional<RedlineLink> AskForLink() override {
    return RedlineLink{"Detail", LogFont{}, "detail.dwg"};
  }
};

}  // namespace korvo::fuzz
