/*
 * Collects a drawing as a list of items, each a run of groups tagged with its section and, for a
 * table entry, its table. The drawing calls end in Add, which starts an item, or in With, which
 * extends the last one, so a chained call reaches whichever item came last. Nothing is put in file
 * order until Ascii or Binary calls AllGroups, which gathers the items section by section and
 * keeps their order of arrival within each section or table. Both outputs then write the same
 * sequence of groups and differ only in the encoding.
 */
#include "tests/support/dxf_builder.h"

#include <cmath>
#include <utility>

#include "platform/byte_writer.h"
#include "platform/text.h"

namespace korvo::test {
namespace {

// Splits points on the way, so the writers below meet only integers, reals and strings: {11, (4,
// 0, 0)} becomes 11 = 4.0, 21 = 0.0 and 31 = 0.0. The recursion ends there, as the three new
// values are doubles.
void Append(DxfGroups& groups, const DxfGroups& more) {
  for (const DxfGroup& group : more) {
    if (const Point3D* point = std::get_if<Point3D>(&group.value)) {
      Append(groups,
             {{group.code, point->x}, {group.code + 10, point->y}, {group.code + 20, point->z}});
    } else {
      groups.push_back(group);
    }
  }
}

std::string AsciiValue(const DxfGroup& group) {
  if (const int* integer = std::get_if<int>(&group.value)) return std::to_string(*integer);
  // Seventeen significant digits are enough to tell any two doubles apart.
  if (const double* real = std::get_if<double>(&group.value)) return FormatGeneral(*real, 17);
  return std::get<std::string>(group.value);
}

void WriteBinaryValue(ByteWriter& out, const DxfGroup& group) {
  if (const int* integer = std::get_if<int>(&group.value)) {
    const bool isLong = (group.code >= 90 && group.code <= 99) || group.code == 1071;
    // The short form keeps the low 16 bits, so a value above 32767 does not survive outside the
    // long groups.
    isLong ? out.I32(*integer) : out.I16(static_cast<std::int16_t>(*integer));
  } else if (const double* real = std::get_if<double>(&group.value)) {
    out.Double(*real);
  } else {
    out.Text(std::get<std::string>(group.value)).U8(0);
  }
}

}  // namespace

DxfBuilder::DxfBuilder(std::string version) : version_(std::move(version)) {
  // Uses the member, as the parameter has been moved from. This first item also means that items_
  // is never empty, which With relies on.
  Header("$ACADVER", {{1, version_}});
}

DxfBuilder& DxfBuilder::Header(const std::string& variable, const DxfGroups& groups) {
  return Add("HEADER", "", {{9, variable}}).With(groups);
}

DxfBuilder& DxfBuilder::TableEntry(const std::string& table, const std::string& name,
                                   const DxfGroups& groups) {
  return Add("TABLES", table, {{0, table}, {2, name}}).With(groups);
}

DxfBuilder& DxfBuilder::Layer(const std::string& name, int color, const std::string& linetype) {
  return TableEntry("LAYER", name, {{62, color}, {6, linetype}});
}

DxfBuilder& DxfBuilder::Linetype(const std::string& name, const std::vector<double>& dashes) {
  // The number of dashes stands before them and the pattern length after them. Gaps are negative,
  // hence the absolute value: {0.5, -0.25} gives 73 = 2, two groups 49 and 40 = 0.75.
  TableEntry("LTYPE", name, {{72, 65}, {73, static_cast<int>(dashes.size())}});
  double length = 0.0;
  for (const double dash : dashes) {
    With({{49, dash}});
    length += std::abs(dash);
  }
  return With({{40, length}});
}

DxfBuilder& DxfBuilder::Style(const std::string& name, const std::string& fontFile) {
  return TableEntry("STYLE", name, {{41, 1.0}, {3, fontFile}});
}

DxfBuilder& DxfBuilder::ActiveViewport(Point2D center, double height, double aspectRatio) {
  // The corners and the centre are given as single reals because they are flat; a Point3D would
  // add a third group to each.
  TableEntry("VPORT", "*ACTIVE", {{10, 0.0}, {20, 0.0}, {11, 1.0}, {21, 1.0}});
  With({{12, center.x}, {22, center.y}, {16, kZAxis}, {17, Point3D{}}});
  return With({{40, height}, {41, aspectRatio}, {42, 50.0}, {72, 100}});
}

DxfBuilder& DxfBuilder::BeginBlock(const std::string& name, Point3D base) {
  // Set before the BLOCK is made and cleared after the ENDBLK, so that both land in BLOCKS with
  // the entities between them. It is a single flag, so blocks do not nest.
  inBlock_ = true;
  return Entity("BLOCK", {{2, name}, {10, base}});
}

DxfBuilder& DxfBuilder::EndBlock() {
  Entity("ENDBLK");
  inBlock_ = false;
  return *this;
}

DxfBuilder& DxfBuilder::Entity(const std::string& kind, const DxfGroups& groups) {
  return Add(inBlock_ ? "BLOCKS" : "ENTITIES", "", {{0, kind}}).With(groups);
}

DxfBuilder& DxfBuilder::Line(Point3D start, Point3D end) {
  return Entity("LINE", {{10, start}, {11, end}});
}

DxfBuilder& DxfBuilder::Circle(Point3D center, double radius) {
  return Entity("CIRCLE", {{10, center}, {40, radius}});
}

DxfBuilder& DxfBuilder::Arc(Point3D center, double radius, double startAngle, double endAngle) {
  return Entity("ARC", {{10, center}, {40, radius}, {50, startAngle}, {51, endAngle}});
}

DxfBuilder& DxfBuilder::Text(Point3D position, double height, const std::string& text) {
  return Entity("TEXT", {{10, position}, {40, height}, {1, text}});
}

DxfBuilder& DxfBuilder::Insert(const std::string& block, Point3D position) {
  return Entity("INSERT", {{2, block}, {10, position}});
}

DxfBuilder& DxfBuilder::Polyline(const std::vector<Point3D>& vertices, const DxfGroups& groups) {
  Entity("POLYLINE", {{66, 1}}).With(groups);
  for (const Point3D& vertex : vertices) {
    Entity("VERTEX", {{10, vertex}});
  }
  // The SEQEND is now the last item, so a With after this call adds to it and not to the POLYLINE;
  // that is why the groups are a parameter.
  return Entity("SEQEND");
}

DxfBuilder& DxfBuilder::Viewport(Point2D center, double width, double height, Point2D viewCenter,
                                 double viewHeight, const std::vector<std::string>& frozenLayers) {
  // The application that owns the extended data below is registered once, with the first viewport.
  // This comes before the VIEWPORT is made, since the With calls that follow must extend the
  // entity and not the table entry.
  if (++viewportCount_ == 1) TableEntry("APPID", "ACAD");
  Entity("VIEWPORT", {{10, Point3D{center.x, center.y}}, {40, width}, {41, height}});
  InPaperSpace().With({{68, viewportCount_}, {69, viewportCount_}});
  // The MVIEW data has no names for its values: a reader tells them apart by position, so the
  // order of the groups and loops down to the closing braces must stay as it is.
  With({{1001, "ACAD"}, {1000, "MVIEW"}, {1002, "{"}, {1070, 16}});
  With({{1010, Point3D{}}, {1010, kZAxis}});
  for (const double twistToClips : {0.0, viewHeight, viewCenter.x, viewCenter.y, 50.0, 0.0, 0.0}) {
    With({{1040, twistToClips}});
  }
  for (const int mode : {0, 100, 1, 1, 0, 0, 0, 0}) {
    With({{1070, mode}});
  }
  for (const double snapAndGrid : {0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0}) {
    With({{1040, snapAndGrid}});
  }
  With({{1070, 0}, {1002, "{"}});
  // The inner braces hold the frozen layers and are written even when there are none.
  for (const std::string& layer : frozenLayers) {
    With({{1003, layer}});
  }
  return With({{1002, "}"}, {1002, "}"}});
}

DxfBuilder& DxfBuilder::Class(const std::string& name) {
  return Add("CLASSES", "", {{0, "CLASS"}, {1, name}});
}

DxfBuilder& DxfBuilder::Object(const std::string& kind, const DxfGroups& groups) {
  return Add("OBJECTS", "", {{0, kind}}).With(groups);
}

DxfBuilder& DxfBuilder::With(const DxfGroups& groups) {
  Append(items_.back().groups, groups);
  return *this;
}

DxfBuilder& DxfBuilder::Add(std::string section, std::string table, DxfGroups groups) {
  items_.push_back({std::move(section), std::move(table), std::move(groups)});
  return *this;
}

DxfGroups DxfBuilder::TableGroups() const {
  DxfGroups groups;
  // Every table is written, with or without entries. An entry whose table is not in this list does
  // not reach the output, because AllGroups passes over items that name a table.
  for (const char* table :
       {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"}) {
    Append(groups, {{0, "TABLE"}, {2, table}, {70, 0}});
    for (const Item& item : items_) {
      if (item.table == table) Append(groups, item.groups);
    }
    Append(groups, {{0, "ENDTAB"}});
  }
  return groups;
}

DxfGroups DxfBuilder::AllGroups() const {
  DxfGroups groups;
  for (const std::string section :
       {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
    DxfGroups body = section == "TABLES" ? TableGroups() : DxfGroups();
    for (const Item& item : items_) {
      if (item.section == section && item.table.empty()) Append(body, item.groups);
    }
    // These two sections are left out when empty; the other four are always written.
    if ((section == "CLASSES" || section == "OBJECTS") && body.empty()) continue;
    Append(groups, {{0, "SECTION"}, {2, section}});
    Append(groups, body);
    Append(groups, {{0, "ENDSEC"}});
  }
  Append(groups, {{0, "EOF"}});
  return groups;
}

std::string DxfBuilder::Ascii() const {
  std::string text;
  for (const DxfGroup& group : AllGroups()) {
    text += std::to_string(group.code) + "\r\n" + AsciiValue(group) + "\r\n";
  }
  return text;
}

std::string DxfBuilder::Binary() const {
  constexpr int kEscape = 255;
  ByteWriter out;
  out.Text("AutoCAD Binary DXF\r\n\x1A").U8(0);
  for (const DxfGroup& group : AllGroups()) {
    // For other versions a code below 255 takes one byte, and a higher one takes the byte 255 and
    // then two bytes: 62 is one byte, 1001 is three.
    if (version_ == "AC1012") {
      out.U16(static_cast<std::uint16_t>(group.code));
    } else if (group.code < kEscape) {
      out.U8(static_cast<std::uint8_t>(group.code));
    } else {
      out.U8(kEscape).U16(static_cast<std::uint16_t>(group.code));
    }
    WriteBinaryValue(out, group);
  }
  return std::string(AsText(out.View()));
}

}  // namespace korvo::test
