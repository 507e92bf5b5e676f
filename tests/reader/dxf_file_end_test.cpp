// Where a DXF file may end, for both readers and both forms. A file may lack its EOF, but only
// right behind the last section that its release writes; any other end, and any damage, fails the
// load.

#include <gtest/gtest.h>

#include <memory>

#include "reader12/r12_reader.h"
#include "reader13/r13_reader.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

class CEntityCounter final : public CEntitySink {
 public:
  void OnEntity(EntityRecordPtr record) override { count += record->kind != EntityKind::kEndBlock; }
  int count = 0;
};

struct Form {
  const char* name;
  std::string version;
  bool binary;
};

const Form kForms[] = {
    {"release 12, ASCII", "AC1009", false},
    {"release 12, binary", "AC1009", true},
    {"release 13, ASCII", "AC1012", false},
    {"release 13, binary", "AC1012", true},
};

std::string BuildDrawing(const Form& form) {
  DxfBuilder dxf(form.version);
  dxf.Header("$LTSCALE", {{40, 2.0}}).Layer("WALLS").BeginBlock("B").Arc({}, 1, 0, 90).EndBlock();
  dxf.Line({0, 0}, {1, 0}).On("WALLS").Insert("B");
  if (form.version == "AC1012") {
    dxf.Class("ACDBDICTIONARYWDFLT").Object("MLINESTYLE", {{5, "1A"}, {2, "STANDARD"}});
  }
  return form.binary ? dxf.Binary() : dxf.Ascii();
}

class DxfFileEnd : public testing::Test {
 protected:
  // Why the file does not load; none when it does.
  ReaderError Load(const Form& form, const std::string& contents) {
    const std::string path = folder_.Write("cut.dxf", contents);
    sink_ = CEntityCounter();
    std::unique_ptr<CDrawingReader> reader;
    if (form.version == "AC1012") {
      reader = std::make_unique<CR13Reader>(sink_, true);
    } else {
      reader = std::make_unique<CR12Reader>(sink_, true);
    }
    const bool loaded = reader->OpenDxf(path) && reader->LoadTables() && reader->LoadEntities();
    EXPECT_EQ(loaded, reader->GetError() == ReaderError::kNone);
    return reader->GetError();
  }

  TempFolder folder_;
  CEntityCounter sink_;
};

// Right behind the group 0 of this name that follows `after`: behind its line end, or its NUL.
std::size_t Behind(const std::string& file, const std::string& name, std::size_t after) {
  const std::size_t at = file.find(name, after);
  EXPECT_NE(at, file.npos) << name;
  return at + name.size() + (file.compare(at + name.size(), 2, "\r\n") == 0 ? 2 : 1);
}

TEST_F(DxfFileEnd, AFileEndsOnlyBehindItsLastSectionAndHoldsNoDamage) {
  for (const Form& form : kForms) {
    const std::string whole = BuildDrawing(form);
    const bool isRelease13 = form.version == "AC1012";
    const std::string last = isRelease13 ? "OBJECTS" : "ENTITIES";
    const std::size_t endOfLast = Behind(whole, "ENDSEC", whole.find(last));
    const std::size_t eof = whole.rfind("EOF");
    ASSERT_EQ(Load(form, whole), ReaderError::kNone) << form.name;
    ASSERT_EQ(sink_.count, 2) << form.name;

    struct Case {
      std::string what;
      std::string file;
      ReaderError expected;
    };
    std::vector<Case> cases = {
        {"without EOF", whole.substr(0, endOfLast), ReaderError::kNone},
        {"with bytes behind EOF", whole + std::string(3, '\0') + "junk", ReaderError::kNone},
        // Half a group behind the last section: a code without its value, a value cut short.
        {"code of EOF alone", whole.substr(0, eof), ReaderError::kReadFailed},
        {"EOF cut short", whole.substr(0, eof + 2), ReaderError::kReadFailed},
    };
    if (!form.binary) {
      cases.push_back(
          {"code line of EOF cut short", whole.substr(0, eof - 2), ReaderError::kReadFailed});
    }
    for (const std::string section : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES"}) {
      if (section == last || (section == "CLASSES" && !isRelease13)) continue;
      cases.push_back({"behind " + section,
                       whole.substr(0, Behind(whole, "ENDSEC", whole.find(section))),
                       ReaderError::kReadFailed});
    }
    // A run of NULs over a section's name: no text has one, and no object lacks its name.
    std::string nuls = whole;
    nuls.replace(nuls.find("ENTITIES"), 8, std::string(8, '\0'));
    cases.push_back({"NULs for a name", nuls, ReaderError::kReadFailed});

    for (const Case& row : cases) {
      EXPECT_EQ(Load(form, row.file), row.expected) << form.name << ", " << row.what;
    }
  }
}

}  // namespace
}  // namespace korvo::test
