/*
 * Checks the text and path helpers mostly by tables that pair an input with the expected result.
 * The number tests cover parsing that stops at the first unusable character and output in printf's
 * formats. The path tests cover splitting, reserved device names, trailing dots and spaces, and
 * file URLs, one of which is passed on to the device check.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/path.h"

namespace korvo {
namespace {

// Leading blanks and a sign are accepted, and what follows the number is ignored. Text without a
// number gives 0, and so does a real too large for a double, such as 1e999.
TEST(Text, NumbersAreReadAsFarAsTheyGo) {
  EXPECT_EQ(ParseInteger("  -12x"), -12);
  EXPECT_EQ(ParseInteger("+7.9"), 7);
  EXPECT_EQ(ParseInteger("none"), 0);
  EXPECT_EQ(ParseReal(" +1.5E+02 "), 150.0);
  EXPECT_EQ(ParseReal(".25"), 0.25);
  EXPECT_EQ(ParseReal("1e999"), 0.0);
}

// The general form keeps six significant digits and drops trailing zeros; the scientific form has
// six decimals and a capital E.
TEST(Text, NumbersAreWrittenAsPrintfWould) {
  EXPECT_EQ(FormatGeneral(1234567.0), "1.23457e+06");
  EXPECT_EQ(FormatGeneral(0.25), "0.25");
  EXPECT_EQ(FormatScientific(15.5), "1.550000E+01");
  EXPECT_EQ(FormatFixed(-2.0, 2), "-2.00");
}

// The folder keeps its final separator or drive colon and the extension keeps its dot, so the
// three parts joined give the path again. A dot in a folder's name starts no extension.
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

TEST(Path, DeviceNamesAreToldFromFileNames) {
  const std::pair<const char*, bool> cases[] = {
      {"COM1", true},
      {"aux", true},
      {"COM1:", true},
      {"C:\\temp\\com1.dwg", true},
      {"C:\\temp\\Lpt9 .tar.gz", true},
      {"dir/nul.dxf", true},
      {"C:con", true},
      {"http://server/prn.dwg", true},
      {"\\\\.\\COM1", true},
      {"//./pipe/drawings", true},
      {"\\\\?\\GLOBALROOT\\Device\\Null", true},
      {"CONOUT$", true},
      {"C:\\temp\\COM\xB9.dxf", true},
      {"lpt\xB3", true},
      {"C:/temp/Com\xC2\xB2 .dwg", true},
      {"COM\xB9x.dwg", false},
      {"\\\\?\\C:\\plans\\plan.dwg", false},
      {"\\\\?\\UNC\\server\\plans\\plan.dwg", false},
      {"\\\\server\\plans\\plan.dwg", false},
      {"C:\\con\\plan.dwg", false},
      {"COM10", false},
      {"console.dwg", false},
      {"com1x.dwg", false},
      {"", false},
  };
  for (const auto& [path, isDevice] : cases) {
    EXPECT_EQ(IsDeviceName(path), isDevice) << path;
  }
}

TEST(Path, ADeviceNameIsToldWhereANulEndsWhatTheSystemReads) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the text behind the NUL in the view; a plain literal would end there and
  // test nothing.
  EXPECT_TRUE(IsDeviceName("C:\\temp\\NUL\0.dwg"sv));
  // The escape %00 becomes a real NUL in the path, which therefore ends in com1.
  EXPECT_TRUE(IsDeviceName(*PathOfFileUrl("file:///C:/temp/com1%00.dwg")));
  EXPECT_FALSE(IsDeviceName("C:\\temp\\plan.dwg\0NUL"sv));
}

TEST(Path, TrailingDotsAndSpacesOfEachPartAreDroppedAsWindowsDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"plan.dxf.", "plan.dxf"},
      {"D:\\plans. .\\plan.dxf . ", "D:\\plans\\plan.dxf"},
      {"D:/plans /plan.dxf.", "D:/plans/plan.dxf"},
      {"..\\.\\plan.dxf", "..\\.\\plan.dxf"},
      {"\\\\server\\share.\\", "\\\\server\\share\\"},
      {"\\\\?\\D:\\plan.dxf.", "\\\\?\\D:\\plan.dxf."},
      {"", ""},
  };
  for (const auto& [path, resolved] : cases) {
    EXPECT_EQ(ResolvedPath(path), resolved) << path;
  }
}

// A host other than localhost becomes a UNC server, and D| is read as D:. An incomplete escape
// such as %2 stays as it is. Other schemes, and text shorter than the scheme, give no path.
TEST(Path, FileUrlsNameLocalPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"file:///D:/plans/a%20b.dwg", "D:\\plans\\a b.dwg"},
      {"File://D|/plans/a.dwg", "D:\\plans\\a.dwg"},
      {"file://localhost/D:/a.dwg", "D:\\a.dwg"},
      {"file://server/share/a.dwg", "\\\\server\\share\\a.dwg"},
      {"file:////server/share/a.dwg", "\\\\server\\share\\a.dwg"},
      {"file:///plans/a.dwg", "\\plans\\a.dwg"},
      {"file:a%2.dwg", "a%2.dwg"},
  };
  for (const auto& [url, path] : cases) {
    EXPECT_EQ(PathOfFileUrl(url), path) << url;
  }
  EXPECT_EQ(PathOfFileUrl("http://server/a.dwg"), std::nullopt);
  EXPECT_EQ(PathOfFileUrl("fil"), std::nullopt);
}

}  // namespace
}  // namespace korvo
