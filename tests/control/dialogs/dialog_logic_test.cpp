// What the dialogs compute, without their windows.

#include <gmock/gmock.h>

#include <filesystem>

#include "control/dialogs/files/file_search.h"
#include "control/dialogs/layers/layer_filter.h"
#include "control/dialogs/layers/palette.h"
#include "control/dialogs/views/view_direction.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Wildcards, AStarStopsAtTheFirstCharacterThatFits) {
  // The star never tries again further on. In "*c" on "abcabc" it stops at the first c, and the
  // "abc" left over makes the match fail, as does the second "az" for "a*z" on "azaz". Case is
  // ignored, and a question mark needs a character to stand for.
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"a*", "ABC", true},  {"*b", "b", true},     {"*b", "abc", false},   {"*c", "abcabc", false},
      {"a?c", "abc", true}, {"a**z", "abz", true}, {"a*z", "azaz", false}, {"ab**", "ab", true},
      {"*?", "ab", false},  {"a?", "a", false},    {"", "a", false},       {"*", "*X", false},
  };
  for (const auto& [pattern, text, matches] : cases) {
    EXPECT_EQ(MatchWildcard(pattern, text), matches) << pattern << " on " << text;
  }
}

TEST(LayerFilter, HidesALayerThatFailsAnyTest) {
  LayerRecord layer;
  layer.name = "DIM1";
  layer.color = 3;
  layer.linetype = 2;
  // The inner parentheses keep the macro from splitting its argument at the commas between the
  // braces. "03" fits colour 3, so colours are compared as numbers and not as text.
  EXPECT_TRUE((LayerFilter{.thawedOnly = true, .name = "dim*", .color = "03", .linetype = "2"})
                  .Passes(layer));
  EXPECT_FALSE(LayerFilter{.frozenOnly = true}.Passes(layer));
  // Without a star the pattern has to fit the whole name, so "dim" does not find DIM1.
  EXPECT_FALSE(LayerFilter{.name = "dim"}.Passes(layer));
  EXPECT_FALSE(LayerFilter{.linetype = "3"}.Passes(layer));

  // The sign counts: a layer of colour -3 does not pass a filter for 3. A filter of "x3", which
  // does not start with a number, hides nothing here.
  layer.color = -3;
  EXPECT_FALSE(LayerFilter{.color = "3"}.Passes(layer));
  EXPECT_TRUE(LayerFilter{.color = "x3"}.Passes(layer));
}

TEST(Palette, ReadsNamesAndNumbers) {
  // Only the start of the text has to fit, so "red wine" is 1. A leading space spoils a name but
  // not a number, unknown text gives 0, and a number outside 0 to 255 gives no colour at all.
  const std::pair<const char*, std::optional<ColorIndex>> cases[] = {
      {"BlUe", 5}, {"5 and more", 5}, {"red wine", 1}, {" red", 0},           {" 12", 12},
      {"xyz", 0},  {"", 0},           {"255", 255},    {"256", std::nullopt}, {"-1", std::nullopt},
  };
  for (const auto& [text, color] : cases) {
    EXPECT_EQ(ParseColor(text), color) << text;
  }
  // Whatever text a colour is shown as, name or number, must read back as the same colour.
  // ColorIndex has to hold 256 for this loop to end.
  for (ColorIndex color = 0; color <= 255; ++color) {
    EXPECT_EQ(ParseColor(ColorText(color)), color);
  }
}

TEST(Dates, AreMonthDayYear) {
  // Two digits mean a year of the 1900s, and a year that is early or left empty after its slash
  // becomes 1980. Years of three or five digits are refused. 4294967297 is 2 to the 32nd plus 1,
  // which would pass for January if it wrapped around in 32 bits.
  const std::pair<const char*, std::optional<Date>> cases[] = {
      {"12/31/98", Date{1998, 12, 31}},  {"2-29-96", Date{1996, 2, 29}},
      {"5/3/1975", Date{1980, 5, 3}},    {"5/3/", Date{1980, 5, 3}},
      {"2/29/1997", std::nullopt},       {"5/3/197", std::nullopt},
      {"5/3/19755", std::nullopt},       {"5/3", std::nullopt},
      {"13/1/98", std::nullopt},         {"4/31/98", std::nullopt},
      {"4294967297/1/98", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, date] : cases) {
    EXPECT_EQ(ParseDate(text), date) << text;
  }
}

TEST(Dates, AYearBackIsAlwaysADate) {
  EXPECT_EQ(FormatDate(YearBefore({1999, 12, 31})), "12/31/1998");
  // 1999 has no 29 February, so the day has to fall back to the 28th.
  EXPECT_EQ(FormatDate(YearBefore({2000, 2, 29})), "2/28/1999");
}

TEST(FileSearch, ARowKeepsItsColumnsApart) {
  EXPECT_EQ(FormatRow({"C:\\Plans", "a.dwg", 1200, {1998, 3, 7}}),
            "a.dwg            1200     03/07/1998    C:\\Plans");
  // A name wider than its column pushes the others to the right but is neither cut nor run into
  // the size.
  EXPECT_EQ(FormatRow({"C:", "ground floor plan.dwg", 1, {1998, 3, 7}}),
            "ground floor plan.dwg 1        03/07/1998    C:");
}

class FolderSearch : public ::testing::Test {
 protected:
  FolderSearch() {
    std::filesystem::create_directories(folder_.PathOf("sub\\deep"));
    for (const char* name : {"a.dwg", "b.txt", "sub\\c.dwg", "sub\\deep\\d.dwg"}) {
      folder_.Write(name, "x");
    }
  }

  // Collects the paths relative to the folder, each with its leading backslash. The second
  // callback tells the search whether to go on, and says no once the limit is reached.
  std::vector<std::string> Find(const SearchQuery& query, std::size_t limit = 100) const {
    std::vector<std::string> found;
    const auto keep = [&](const FoundFile& file) {
      found.push_back(file.Path().substr(folder_.Path().size()));
    };
    SearchFolder(folder_.Path() + '\\', query, {keep, [&] { return found.size() < limit; }});
    return found;
  }

  TempFolder folder_;
};

TEST_F(FolderSearch, DescendsWhenAskedAndStopsAtEveryLevel) {
  EXPECT_THAT(Find({"*.dwg"}), ElementsAre("\\a.dwg", "\\sub\\c.dwg", "\\sub\\deep\\d.dwg"));
  EXPECT_THAT(Find({"*.dwg", false}), ElementsAre("\\a.dwg"));
  // The second file lies in sub and the third one level deeper, so the stop has to hold for the
  // descent as well as for the folder being read.
  EXPECT_THAT(Find({"*.dwg"}, 2), ElementsAre("\\a.dwg", "\\sub\\c.dwg"));
}

TEST_F(FolderSearch, ARangeOfDatesIncludesItsEnds) {
  WIN32_FILE_ATTRIBUTE_DATA file{};
  ASSERT_TRUE(GetFileAttributesExA(folder_.PathOf("a.dwg").c_str(), GetFileExInfoStandard, &file));
  // The day is taken in local time; around midnight the day in UTC would be another one.
  const Date day = DateOf(ToLocalTime(file.ftLastWriteTime));
  // A range that starts and ends on the file's own day finds it only if both ends count.
  EXPECT_THAT(Find({"a.*", true, DateRange{day, day}}), ElementsAre("\\a.dwg"));
  EXPECT_THAT(Find({"a.*", true, DateRange{{1980, 1, 1}, YearBefore(day)}}), IsEmpty());
  EXPECT_THAT(Find({"a.*", true, DateRange{{2100, 1, 1}, {2101, 1, 1}}}), IsEmpty());
}

void ExpectNear(const Point3D& actual, const Point3D& expected) {
  EXPECT_LT((actual - expected).Length(), 1e-3) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(ViewDirection, AnglesAndDirectionAgree) {
  // For (1, 1, 1) the angle above the plane is the arctangent of 1 over the root of 2, or 35.2644
  // degrees. Straight down has no angle from the X axis, and 0 is given for it.
  const std::pair<Point3D, ViewAngles> cases[] = {
      {{1, 1, 1}, {45, 35.2644}}, {{0, 0, -1}, {0, -90}}, {{-2, -2, 0}, {-135, 0}}};
  for (const auto& [direction, angles] : cases) {
    EXPECT_NEAR(AnglesFromDirection(direction).fromXAxis, angles.fromXAxis, 1e-4);
    EXPECT_NEAR(AnglesFromDirection(direction).fromXYPlane, angles.fromXYPlane, 1e-4);
    // Angles do not carry a length, so it is handed over separately to get the same vector back.
    ExpectNear(DirectionFromAngles(angles, direction.Length()), direction);
  }
  EXPECT_EQ(DirectionFromAngles({0, 90}, 2), (Point3D{0, 0, 2}));
  // A length of zero would leave no direction to look from, so the Z axis is returned.
  EXPECT_EQ(DirectionFromAngles({30, 30}, 0), kZAxis);
}

TEST(ViewDirection, IsDraggedInThePictures) {
  // The distance from the centre sets the height: 999 in the middle, 0 at 20 and below the plane
  // beyond that, with -500 at 30.
  ExpectNear(DirectionInCompass({0, 0}), {0, 0, 999});
  ExpectNear(DirectionInCompass({20, 0}), {999, 0, 0});
  ExpectNear(DirectionInCompass({0, -30}), {0, -999, -500});

  const Point3D start{1, 2, 3};
  // A drag changes one coordinate, that of the axis it lies along, at 20 units a pixel: 30 gives
  // 600, and the diagonal 42.4264 gives 848.528. For -60 the result would be -1200 but is held at
  // -999. The last point, (30, 10), is too far from any axis and changes nothing.
  ExpectNear(DragInAxesPicture(start, {30, 1}), {600, 2, 3});
  ExpectNear(DragInAxesPicture(start, {0, -60}), {1, -999, 3});
  ExpectNear(DragInAxesPicture(start, {30, 30}), {1, 2, -848.528});
  ExpectNear(DragInAxesPicture(start, {-30, -30}), {1, 2, 848.528});
  ExpectNear(DragInAxesPicture(start, {30, 10}), start);
}

TEST(ViewDirection, FromTheFrontTheTripodHasXToTheRightAndZUp) {
  // Seen from the front, the Y axis points along the line of sight and shrinks to a point.
  const Tripod tripod = TripodSeenFrom({0, -5, 0});
  EXPECT_EQ(tripod.x, (Point2D{1, 0}));
  EXPECT_EQ(tripod.y, (Point2D{0, 0}));
  EXPECT_EQ(tripod.z, (Point2D{0, 1}));
}

}  // namespace
}  // namespace korvo::test
