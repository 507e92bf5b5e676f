#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/path.h"

namespace korvo {
namespace {

TEST(Text, NumbersAreReadAsFarAsTheyGo) {
  EXPECT_EQ(ParseInteger("  -12x"), -12);
  EXPECT_EQ(ParseInteger("+7.9"), 7);
  EXPECT_EQ(ParseInteger("none"), 0);
  EXPECT_EQ(ParseReal(" +1.5E+02 "), 150.0);
  EXPECT_EQ(ParseReal(".25"), 0.25);
  EXPECT_EQ(ParseReal("1e999"), 0.0);
}

TEST(Text, NumbersAreWrittenAsPrintfWould) {
  EXPECT_EQ(FormatGeneral(1234567.0), "1.23457e+06");
  EXPECT_EQ(FormatGeneral(0.25), "0.25");
  EXPECT_EQ(FormatScientific(15.5), "1.550000E+01");
  EXPECT_EQ(FormatFixed(-2.0, 2), "-2.00");
}

TEST(Path, SplitsAtTheLastSeparatorAndTheLastDot) {
  const struct {
    const char *path, *folder, *baseName, *extension;
  } cases[] = {
      {"D:\\x.y\\plan.a.dwg", "D:\\x.y\\", "plan.a", ".dwg"},
      {"x.y/plan", "x.y/", "plan", ""},
      {"C:plan.dxf", "C:", "plan", ".dxf"},
      {"", "", "", ""},
  };
  for (const auto& expected : cases) {
    const PathParts parts = SplitPath(expected.path);
    EXPECT_EQ(parts.folder, expected.folder);
    EXPECT_EQ(parts.baseName, expected.baseName);
    EXPECT_EQ(parts.extension, expected.extension);
  }
}

}  // namespace
}  // namespace korvo
