// Drawings written by other programs. KORVO_DRAWINGS names their folder, whose expected.tsv gives
// for each file the entities of model and paper space as "KIND=COUNT ...", "empty" or "refused".

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "document/preview_file.h"
#include "platform/text.h"
#include "reader/table_records.h"
#include "tests/support/temp_folder.h"
#include "tools/dump/draw.h"
#include "tools/dump/listing.h"

namespace korvo {
namespace {

class RealDrawings : public testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("KORVO_DRAWINGS");
    if (!folder) GTEST_SKIP() << "KORVO_DRAWINGS is not set";
    folder_ = std::string(folder) + '/';
  }

  // Each file with what is expected of it.
  std::vector<std::pair<std::string, std::string>> Expectations() const {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream table(folder_ + "expected.tsv");
    for (std::string file, expected;
         std::getline(table, file, '\t') && std::getline(table, expected);) {
      rows.emplace_back(file, expected);
    }
    EXPECT_FALSE(rows.empty());
    return rows;
  }

  std::string Census(const std::string& file) const {
    std::stringstream summary;
    const ReaderError error = dump::Summarize(folder_ + file, summary);
    if (error == ReaderError::kNotADrawing) return "refused";
    if (error != ReaderError::kNone) return std::string(Describe(error));

    std::string census, kind, count;
    std::getline(summary, kind);  // the version
    while (summary >> kind >> count) {
      if (kind == "VERTEX" || kind == "ATTRIB" || kind == "SEQEND") continue;
      census += (census.empty() ? "" : " ") + kind + '=' + count;
    }
    return census.empty() ? "empty" : census;
  }

  // The kinds, points and sizes of all entities and block contents, to four decimals.
  std::vector<std::string> Geometry(const std::string& file) const {
    static const std::regex kMeasure(
        R"((\([^)]*\))|(radius|height|size|rotation|Angle|bulge)=\S+)");
    static const std::regex kNumber(R"(-?\d[-+.e\d]*)");
    std::stringstream listing;
    EXPECT_EQ(dump::List(folder_ + file, listing), ReaderError::kNone);

    std::vector<std::string> geometry;
    std::string line;
    while (std::getline(listing, line) && line != "entities") {
    }
    while (std::getline(listing, line) && !line.starts_with("table")) {
      std::string& entity = geometry.emplace_back(line.substr(0, line.find(' ', 2)));
      for (std::sregex_iterator measure(line.begin(), line.end(), kMeasure), end; measure != end;
           ++measure) {
        const std::string text = measure->str();
        for (std::sregex_iterator number(text.begin(), text.end(), kNumber); number != end;
             ++number) {
          entity += ' ' + FormatFixed(ParseReal(number->str()), 4);
        }
      }
    }
    return geometry;
  }

  // The lines of a listing that pass `keep`, with the flags that only one form may carry removed.
  std::vector<std::string> Lines(const std::string& file,
                                 const std::function<bool(const std::string&)>& keep) const {
    static const std::regex kFlags(R"( flags=\d+)");
    std::stringstream listing;
    EXPECT_EQ(dump::List(folder_ + file, listing), ReaderError::kNone);
    std::vector<std::string> lines;
    for (std::string line; std::getline(listing, line);) {
      if (keep(line)) lines.push_back(std::regex_replace(line, kFlags, ""));
    }
    return lines;
  }

  // The entries of one table.
  std::vector<std::string> Table(const std::string& file, const std::string& name) const {
    bool inside = false;
    return Lines(file, [&inside, &name](const std::string& line) {
      if (!line.starts_with("  ")) inside = line == "table " + name;
      return inside && line.starts_with("  ");
    });
  }

  // The header's extents and limits.
  std::vector<std::string> Extents(const std::string& file) const {
    static const std::regex kExtent(R"(  P?(EXT|LIM)M(IN|AX) .*)");
    return Lines(file, [](const std::string& line) { return std::regex_match(line, kExtent); });
  }

  // The last line of the report of a paint.
  std::string Strokes(const std::string& file) const {
    std::ostringstream report;
    EXPECT_EQ(dump::Draw(folder_ + file, report), ReaderError::kNone);
    return report.str().substr(report.str().find("strokes"));
  }

  std::string folder_;
};

TEST_F(RealDrawings, EachHoldsTheExpectedEntitiesAndReadableBlocks) {
  for (const auto& [file, expected] : Expectations()) {
    EXPECT_EQ(Census(file), expected) << file;
    std::ostringstream listing;
    EXPECT_EQ(dump::List(folder_ + file, listing) == ReaderError::kNone, expected != "refused")
        << file;
  }
}

// Where each group 0 ENDSEC of a DXF file ends: behind its line end, or behind its NUL.
std::vector<std::size_t> SectionEnds(const std::string& file) {
  const bool isBinary = file.substr(0, file.find('\0')).find("AutoCAD Binary DXF") != file.npos;
  std::vector<std::size_t> ends;
  for (std::size_t at = file.find("ENDSEC"); at != file.npos; at = file.find("ENDSEC", at + 1)) {
    const std::size_t behind = at + 6;
    if (isBinary) {
      if (at > 0 && file[at - 1] == '\0' && file[behind] == '\0') ends.push_back(behind + 1);
      continue;
    }
    // The value line of a group 0: the line before it holds the code and nothing else.
    const auto lineOf = [&file](std::size_t start, std::size_t end) {
      std::string line = file.substr(start, end - start);
      std::erase(line, '\r');
      return std::string(Trim(line));
    };
    const std::size_t lineStart = file.rfind('\n', at);
    const std::size_t lineEnd = file.find('\n', behind);
    if (lineStart == file.npos || lineStart == 0 || lineEnd == file.npos) continue;
    const std::size_t codeStart = file.rfind('\n', lineStart - 1) + 1;  // npos + 1 is 0
    if (lineOf(codeStart, lineStart) == "0" && lineOf(lineStart + 1, lineEnd) == "ENDSEC") {
      ends.push_back(lineEnd + 1);
    }
  }
  return ends;
}

// A file that has lost what follows a section, but for the last, has lost part of the drawing.
// Release 12 writes its entities last; what another program writes behind them is never read.
TEST_F(RealDrawings, EachDxfFileCutBehindASectionButItsLastFailsToLoad) {
  const test::TempFolder output;
  int cuts = 0;
  for (const auto& [file, expected] : Expectations()) {
    std::stringstream summary;
    if (!ToUpper(file).ends_with(".DXF") ||
        dump::Summarize(folder_ + file, summary) != ReaderError::kNone) {
      continue;
    }
    std::ifstream in(folder_ + file, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool isRelease12 = summary.str().find("version AC1012\n") != 0;
    std::vector<std::size_t> ends = SectionEnds(whole);
    EXPECT_GE(ends.size(), 2u) << file;
    if (!ends.empty()) ends.pop_back();
    for (const std::size_t end : ends) {
      const std::size_t name = whole.rfind("SECTION", end) + 7;
      if (isRelease12 && whole.substr(name, 16).find("ENTITIES") != whole.npos) continue;
      std::ofstream(output.PathOf("cut.dxf"), std::ios::binary) << whole.substr(0, end);
      std::stringstream summary;
      EXPECT_NE(dump::Summarize(output.PathOf("cut.dxf"), summary), ReaderError::kNone)
          << file << " cut after " << end << " bytes";
      ++cuts;
    }
  }
  EXPECT_GT(cuts, 0);
}

TEST_F(RealDrawings, EachIsDrawn) {
  int shown = 0;
  int blank = 0;  // its entities may all be on the paper, hidden, or in a missing font
  for (const auto& [file, expected] : Expectations()) {
    std::ostringstream report;
    EXPECT_EQ(dump::Draw(folder_ + file, report) == ReaderError::kNone, expected != "refused")
        << file;
    const bool noStrokes = report.str().ends_with("strokes 0\n");
    if (expected == "empty") {
      EXPECT_TRUE(noStrokes) << file;
    } else if (expected != "refused") {
      ++(noStrokes ? blank : shown);
    }
  }
  EXPECT_LE(blank * 10, shown);
}

TEST_F(RealDrawings, TwoFormsOfOneDrawingHaveTheSameGeometry) {
  const std::pair<std::string, std::string> pairs[] = {
      {"r12-dwg/r11_entities-2d.dwg", "r12-dxf/r11_entities-2d.dxf"},
      {"r12-dwg/r11_entities-3d.dwg", "r12-dxf/r11_entities-3d.dxf"},
      {"binary-dxf/ae.r12b.dxf", "r12-dxf/ae.r12a.dxf"},
      {"binary-dxf/ae.r13b.dxf", "r13-dxf/ae.r13a.dxf"},
      {"binary-dxf/uc.r12b.dxf", "r12-dxf/uc.r12a.dxf"},
      {"binary-dxf/uc.r13b.dxf", "r13-dxf/uc.r13a.dxf"},
  };
  for (const auto& [one, other] : pairs) {
    // Another collection need not have these.
    if (!std::ifstream(folder_ + one) || !std::ifstream(folder_ + other)) continue;
    const std::vector<std::string> geometry = Geometry(one);
    EXPECT_GE(geometry.size(), 6u);  // the smallest is a square: a polyline of four vertices
    EXPECT_EQ(geometry, Geometry(other)) << one;
    EXPECT_EQ(Strokes(one), Strokes(other)) << one;
  }
}

// The DXF form has more: control points for its splines, and blocks in place of newer entities.
TEST_F(RealDrawings, TheDxfFormOfARelease13DrawingHasAllTheGeometryOfItsDwgForm) {
  const std::string dwg = "r13-dwg/example_r13.dwg";
  const std::string dxf = "r13-dxf/example_r13.dxf";
  if (!std::ifstream(folder_ + dwg) || !std::ifstream(folder_ + dxf)) GTEST_SKIP();

  const std::vector<std::string> ofDwg = Geometry(dwg);
  const std::vector<std::string> ofDxf = Geometry(dxf);
  const std::set<std::string> known(ofDxf.begin(), ofDxf.end());
  EXPECT_GT(ofDwg.size(), 5000u);
  for (const std::string& entity : ofDwg) {
    if (!entity.starts_with("  SPLINE")) {
      EXPECT_TRUE(known.contains(entity)) << entity;
    }
  }

  // The DWG form marks every entry as referenced, which its DXF form does not.
  for (const char* table : {"LAYER", "LTYPE", "STYLE"}) {
    const std::vector<std::string> entries = Table(dwg, table);
    EXPECT_FALSE(entries.empty()) << table;
    EXPECT_EQ(entries, Table(dxf, table)) << table;
  }
  const std::vector<std::string> extents = Extents(dwg);
  EXPECT_EQ(extents.size(), 8u);
  EXPECT_EQ(extents, Extents(dxf));
}

// A difference that two forms of one drawing really have. Within the sections whose name starts
// with `section`, on the lines of `form` that start with `kind`, `change` rewrites the line. A line
// that becomes empty goes; a section whose name does goes whole.
struct FormDifference {
  enum Form { kDwg = 1, kDxf = 2, kBoth = kDwg | kDxf };

  Form form;
  std::string kind;
  std::function<std::string(const std::string&)> change;
  std::string section = "";
};

std::function<std::string(const std::string&)> Replace(const std::string& pattern,
                                                       const std::string& replacement = "") {
  return [pattern = std::regex(pattern), replacement](const std::string& line) {
    return std::regex_replace(line, pattern, replacement);
  };
}

// The DWG form of a release-13 drawing marks every table entry as referenced.
std::string WithoutReferencedFlag(const std::string& line) {
  static const std::regex kFlags(R"( flags=(\d+))");
  std::smatch flags;
  if (!std::regex_search(line, flags, kFlags)) return line;
  const int value = static_cast<int>(ParseInteger(flags[1].str())) & ~TableRecord::kReferenced;
  return flags.prefix().str() + " flags=" + std::to_string(value) + flags.suffix().str();
}

// Each section of a listing ("header", "entities", a block or a table) with its lines sorted, for
// a DXF file delivers some entities later. Numbers other than handles have four decimals.
using Sections = std::map<std::string, std::vector<std::string>>;

std::string Rounded(const std::string& line) {
  static const std::regex kNumber(R"(([=(, \[])(-?\d+(?:\.\d+)?(?:e[-+]?\d+)?)(?=[),\] ]|$))");
  std::string rounded;
  auto from = line.cbegin();
  for (std::sregex_iterator number(line.begin(), line.end(), kNumber), end; number != end;
       ++number) {
    const auto value = (*number)[2];
    rounded.append(from, value.first);
    const bool isHandle =
        std::string_view(&*line.begin(), value.first - line.begin()).ends_with("handle=");
    rounded += isHandle ? value.str() : FormatFixed(ParseReal(value.str()), 4);
    from = value.second;
  }
  return rounded.append(from, line.cend());
}

Sections SectionsOf(const std::string& listing, FormDifference::Form form,
                    const std::vector<FormDifference>& differences) {
  Sections sections;
  std::string name;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const bool isSection = !line.starts_with(' ');
    for (const FormDifference& difference : differences) {
      const bool applies = (difference.form & form) != 0 && line.starts_with(difference.kind) &&
                           (isSection ? line : name).starts_with(difference.section);
      if (applies && !line.empty()) line = difference.change(line);
    }
    if (isSection) {
      name = line;
    } else if (!line.empty() && !name.empty()) {
      sections[name].push_back(Rounded(line));
    }
  }
  for (auto& [section, entries] : sections) {
    std::sort(entries.begin(), entries.end());
  }
  return sections;
}

// Every field that both forms carry, entity by entity and table by table. The DWG form of each
// was written first; the DXF form by another program.
TEST_F(RealDrawings, TwoFormsOfOneDrawingHaveTheSameFields) {
  using Difference = FormDifference;
  const Difference savedAtAnotherMoment = {
      Difference::kBoth, "  ", Replace("  (TDCREATE|TDINDWG|TDUPDATE|TDUSRTIMER|USRTIMER) .*")};
  const Difference anonymousNumber = {Difference::kBoth, "", Replace(R"(\*([DUTX])\d+)", "*$1")};
  const std::vector<Difference> ofRelease12 = {
      savedAtAnotherMoment,
      anonymousNumber,
      // The DXF files were written without these.
      {Difference::kBoth, "  ",
       Replace("  (DWGCODEPAGE|FASTZOOM|SNAPUNIT|VIEWCTR|VIEWDIR|VIEWSIZE) .*")},
      // The DWG file gives its dimension a blank for its text, which the DXF one leaves empty.
      {Difference::kDwg, "  DIMENSION", Replace(R"(text=" ")", R"(text="")")},
      // The DWG file numbers its shape; the DXF one names it, and only the shape file that its
      // style loads, which did not come with the drawing, holds that name.
      {Difference::kBoth, "  SHAPE", Replace(R"( font=\S+ number=\S+)")},
  };
  const std::vector<Difference> ofRelease13 = {
      // The DXF form keeps as blocks what the DWG form has as objects of classes of its own.
      {Difference::kDxf, "block \"*X18\"", Replace(".*"), ""},
      {Difference::kDxf, "  INSERT block=\"*T14\"", Replace(".*")},
      {Difference::kDxf, "  INSERT block=\"*X18\"", Replace(".*")},
      {Difference::kDxf, "  \"*X18\"", Replace(".*")},
      // It numbers anew the entities of a block that it numbers anew, and sub-entities.
      {Difference::kBoth, "  ", Replace(" handle=\\S+"), "block \"*X"},
      {Difference::kBoth, "  \"*X", Replace(" handle=\\S+")},
      {Difference::kBoth, "  VERTEX", Replace(" handle=\\S+")},
      {Difference::kBoth, "  SEQEND", Replace(" handle=\\S+")},
      savedAtAnotherMoment,
      anonymousNumber,
      // A DWG file holds no code page, and these only as part of its viewports.
      {Difference::kBoth, "  ", Replace("  (DWGCODEPAGE|VIEWCTR|VIEWDIR) .*")},
      // The later program handed out more handles, and left out some data of ACAD.
      {Difference::kBoth, "  HANDSEED", Replace(".*")},
      {Difference::kBoth, "  ", Replace(" dataOf=\"ACAD\"(?= |$)")},
      {Difference::kDwg, "  ", WithoutReferencedFlag, "table"},
      // A DXF vertex that gives no width takes the polyline's.
      {Difference::kDxf, "  VERTEX",
       Replace("startWidth=-1 endWidth=-1", "startWidth=0 endWidth=0")},
      // A DWG face record gives 0 for a corner that it lacks; in DXF that corner repeats the first.
      {Difference::kDwg, "  VERTEX",
       Replace(R"(face=\[(-?[1-9]\d*) 0 0 0\])", "face=[$1 $1 $1 $1]")},
      {Difference::kDwg, "  VERTEX",
       Replace(R"(face=\[(-?[1-9]\d*) (-?\d+) 0 0\])", "face=[$1 $2 $1 $1]")},
      {Difference::kDwg, "  VERTEX",
       Replace(R"(face=\[(-?[1-9]\d*) (-?\d+) (-?\d+) 0\])", "face=[$1 $2 $3 $1]")},
      // A DWG spline of fit points has no knots, control points or flags; a DXF one has them all.
      {Difference::kBoth, "  SPLINE",
       Replace(
           R"( (flags|knots|knotTolerance|controlTolerance)=(\[[^\]]*\]|\S+)| control=\S+ weight=\S+)")},
      // With the defer flag a DXF solid model keeps no text.
      {Difference::kBoth, "  ", Replace(R"( textLength=\d+)")},
      // DWG puts the text of an angle between two lines where the user put it.
      {Difference::kDwg, "  DIMENSION", Replace(" type=162 ", " type=34 ")},
      // DXF writes a control character in a text as a caret and a letter.
      {Difference::kDwg, "  TOLERANCE", Replace(R"(\\x0A)", "^J")},
  };
  const std::tuple<std::string, std::string, const std::vector<Difference>*> pairs[] = {
      {"r12-dwg/r11_entities-2d.dwg", "r12-dxf/r11_entities-2d.dxf", &ofRelease12},
      {"r12-dwg/r11_entities-3d.dwg", "r12-dxf/r11_entities-3d.dxf", &ofRelease12},
      {"r13-dwg/example_r13.dwg", "r13-dxf/example_r13.dxf", &ofRelease13},
  };
  for (const auto& [dwg, dxf, differences] : pairs) {
    if (!std::ifstream(folder_ + dwg) || !std::ifstream(folder_ + dxf)) continue;
    std::ostringstream ofDwg, ofDxf;
    ASSERT_EQ(dump::List(folder_ + dwg, ofDwg), ReaderError::kNone) << dwg;
    ASSERT_EQ(dump::List(folder_ + dxf, ofDxf), ReaderError::kNone) << dxf;
    const Sections one = SectionsOf(ofDwg.str(), Difference::kDwg, *differences);
    const Sections other = SectionsOf(ofDxf.str(), Difference::kDxf, *differences);

    EXPECT_GE(one.at("entities").size(), 10u) << dwg;
    std::set<std::string> names;
    for (const Sections* form : {&one, &other}) {
      for (const auto& [name, lines] : *form) {
        names.insert(name);
        // Both forms store the spaces, and the paper space of each further sheet, as blocks;
        // neither lists them.
        EXPECT_FALSE(name.starts_with("block \"*PAPER_SPACE") ||
                     name.starts_with("block \"*MODEL_SPACE"))
            << dwg << ", " << name;
      }
    }
    for (const std::string& name : names) {
      const std::vector<std::string> none;
      const std::vector<std::string>& ofOne = one.contains(name) ? one.at(name) : none;
      const std::vector<std::string>& ofOther = other.contains(name) ? other.at(name) : none;
      std::vector<std::string> onlyDwg, onlyDxf;
      std::set_difference(ofOne.begin(), ofOne.end(), ofOther.begin(), ofOther.end(),
                          std::back_inserter(onlyDwg));
      std::set_difference(ofOther.begin(), ofOther.end(), ofOne.begin(), ofOne.end(),
                          std::back_inserter(onlyDxf));
      EXPECT_TRUE(onlyDwg.empty() && onlyDxf.empty())
          << dwg << ", " << name << "\n  only DWG: " << (onlyDwg.empty() ? "" : onlyDwg[0])
          << "\n  only DXF: " << (onlyDxf.empty() ? "" : onlyDxf[0]) << "\n  and "
          << onlyDwg.size() + onlyDxf.size() << " in all";
    }
  }
}

#ifdef KORVO_DUMP_64BIT
// The first line where two outputs part, or none when they agree.
std::string FirstDifference(const std::string& ours, const std::string& theirs) {
  std::istringstream one(ours), other(theirs);
  for (int number = 1;; ++number) {
    std::string line, otherLine;
    const bool more = static_cast<bool>(std::getline(one, line));
    const bool otherMore = static_cast<bool>(std::getline(other, otherLine));
    if (!more && !otherMore) return "";
    if (line != otherLine || more != otherMore) {
      return "line " + std::to_string(number) + ": \"" + line + "\" where 64 bits give \"" +
             otherLine + '"';
    }
  }
}

// Widths of pointers and sizes, packed records, offsets and the counts checked against what
// remains must change nothing that is read or drawn.
TEST_F(RealDrawings, EachListsAndDrawsAsIn64BitCode) {
  ASSERT_TRUE(std::ifstream(KORVO_DUMP_64BIT)) << KORVO_DUMP_64BIT " is missing";
  const test::TempFolder output;
  using Dump = ReaderError (*)(const std::string&, std::ostream&);
  const std::pair<const char*, Dump> modes[] = {{"", dump::List}, {"--draw", dump::Draw}};
  for (const auto& [file, expected] : Expectations()) {
    for (const auto& [option, run] : modes) {
      std::ostringstream ours;
      const bool read = run(folder_ + file, ours) == ReaderError::kNone;
      const std::string command = std::string("'" KORVO_DUMP_64BIT "' ") + option + " '" + folder_ +
                                  file + "' >'" + output.PathOf("theirs") + "' 2>/dev/null";
      const int status = std::system(command.c_str());
      EXPECT_EQ(read, WIFEXITED(status) && WEXITSTATUS(status) == 0) << option << ' ' << file;
      EXPECT_EQ(FirstDifference(ours.str(), output.Read("theirs")), "") << option << ' ' << file;
    }
  }
}
#endif

TEST_F(RealDrawings, TheStoredPreviewOfARelease13DrawingBecomesABitmapFile) {
  const std::string dwg = folder_ + "r13-dwg/example_r13.dwg";
  if (!std::ifstream(dwg)) GTEST_SKIP();

  const test::TempFolder output;
  ASSERT_TRUE(MakePreviewBmp(dwg, output.PathOf("preview.bmp")));
  const std::string bitmap = output.Read("preview.bmp");
  constexpr std::size_t kPixelOffset = 14 + 40 + 4 * 256;  // both headers and the colours
  ByteCursor header(AsBytes(bitmap));
  EXPECT_EQ(header.FixedText(2), "BM");
  EXPECT_EQ(header.U32(), bitmap.size());
  header.Skip(4);
  EXPECT_EQ(header.U32(), kPixelOffset);
  header.Skip(4);
  const std::size_t rowSize = (header.U32() + 3) / 4 * 4;
  EXPECT_EQ(kPixelOffset + rowSize * header.U32(), bitmap.size());
}

}  // namespace
}  // namespace korvo
