/*
 * Reads the TABLES section of a DXF file into the drawing's symbol tables and adds entries that
 * the file left out. CTablesSection goes from one group 0 to the next; ReadEntry picks the record
 * type by the object's name, and ReadGroups fills it through the field lists above the class.
 * Layers wait in layers_ until Complete, which can then look up their line types whatever their
 * order in the file. AddDefaultEntries works on its own, also for a file without a TABLES section.
 */
#include "reader/dxf/dxf_tables.h"

#include <algorithm>
#include <vector>

namespace korvo {
namespace {

// Only decides how strict Read is: in one of these tables release 12 refuses an object that it
// does not know, while in a table of another name it passes over it. Entries are recognised by
// their own keyword.
constexpr std::string_view kReleaseTwelveTables[] = {"VPORT",    "LAYER", "LTYPE", "STYLE",
                                                     "DIMSTYLE", "VIEW",  "UCS",   "APPID"};

// A layer may come before its line type.
struct LayerEntry : LayerRecord {
  // Stands for a layer without a group 6.
  std::string linetypeName{kContinuousName};
};

struct LinetypeEntry : LinetypeRecord {
  std::uint8_t dashCount = 0;
};

void ReadDash(LinetypeEntry& linetype, DxfContext& context) {
  linetype.dashes.push_back(context.groups.Real());
  // Keeps shapes as long as dashes, so that a group 74 behind a group 49 finds its slot in
  // shapes.back(). For release 12 shapes stays empty, and ReadDashShape then ignores the group.
  if (context.release == Release::k13) linetype.shapes.push_back(0);
}

void ReadDashShape(LinetypeEntry& linetype, DxfContext& context) {
  if (!linetype.shapes.empty()) linetype.shapes.back() = context.groups.Short();
}

// The field is a template argument, so one body serves the three colours in the field list. Only
// the low eight bits are kept: 7 stays 7, 256 becomes 0.
template <ColorIndex DimStyleRecord::*kField>
void ReadDimColor(DimStyleRecord& style, DxfContext& context) {
  style.*kField = static_cast<std::uint8_t>(context.groups.Long());
}

constexpr DxfField<TableRecord> kCommonGroups[] = {
    {2, &TableRecord::name},
    {70, &TableRecord::flags},
};

constexpr DxfField<TableRecord> kCommonGroupsOf13[] = {
    {5, &TableRecord::handle},
    {105, &TableRecord::handle},  // of a dimension style, whose group 5 is taken
};

constexpr DxfField<LayerEntry> kLayerGroups[] = {
    {6, &LayerEntry::linetypeName},
    {62, &LayerEntry::color},
};

constexpr DxfField<LinetypeEntry> kLinetypeGroups[] = {
    {3, &LinetypeEntry::description}, {40, &LinetypeEntry::patternLength}, {49, ReadDash},
    {72, &LinetypeEntry::alignment},  {73, &LinetypeEntry::dashCount},     {74, ReadDashShape},
};

constexpr DxfField<StyleRecord> kStyleGroups[] = {
    {3, &StyleRecord::fontFile},     {4, &StyleRecord::bigFontFile},
    {40, &StyleRecord::fixedHeight}, {41, &StyleRecord::widthFactor},
    {42, &StyleRecord::lastHeight},  {50, &StyleRecord::obliqueAngle},
    {71, &StyleRecord::generation},
};

constexpr DxfField<ViewRecord> kViewGroups[] = {
    {10, &ViewRecord::center},    {11, &ViewRecord::direction}, {12, &ViewRecord::target},
    {40, &ViewRecord::height},    {41, &ViewRecord::width},     {42, &ViewRecord::lensLength},
    {43, &ViewRecord::frontClip}, {44, &ViewRecord::backClip},  {50, &ViewRecord::twistAngle},
    {71, &ViewRecord::viewMode},
};

constexpr DxfField<UcsRecord> kUcsGroups[] = {
    {10, &UcsRecord::origin},
    {11, &UcsRecord::xAxis},
    {12, &UcsRecord::yAxis},
};

constexpr DxfField<VportRecord> kVportGroups[] = {
    {10, &VportRecord::lowerLeft},     {11, &VportRecord::upperRight},
    {12, &VportRecord::viewCenter},    {13, &VportRecord::snapBase},
    {14, &VportRecord::snapSpacing},   {15, &VportRecord::gridSpacing},
    {16, &VportRecord::viewDirection}, {17, &VportRecord::viewTarget},
    {40, &VportRecord::viewHeight},    {41, &VportRecord::aspectRatio},
    {42, &VportRecord::lensLength},    {43, &VportRecord::frontClip},
    {44, &VportRecord::backClip},      {50, &VportRecord::snapAngle},
    {51, &VportRecord::twistAngle},    {71, &VportRecord::viewMode},
    {72, &VportRecord::circleZoom},    {73, &VportRecord::fastZoom},
    {74, &VportRecord::ucsIcon},       {75, &VportRecord::snapOn},
    {76, &VportRecord::gridOn},        {77, &VportRecord::snapStyle},
    {78, &VportRecord::snapIsopair},
};

// Group 5 is dimblk here. ReadGroups asks this list first, so the group does not reach the handle
// in kCommonGroupsOf13.
constexpr DxfField<DimStyleRecord> kDimStyleGroups[] = {
    {3, &DimStyleRecord::dimpost},
    {4, &DimStyleRecord::dimapost},
    {5, &DimStyleRecord::dimblk},
    {6, &DimStyleRecord::dimblk1},
    {7, &DimStyleRecord::dimblk2},
    {40, &DimStyleRecord::dimscale},
    {41, &DimStyleRecord::dimasz},
    {42, &DimStyleRecord::dimexo},
    {43, &DimStyleRecord::dimdli},
    {44, &DimStyleRecord::dimexe},
    {45, &DimStyleRecord::dimrnd},
    {46, &DimStyleRecord::dimdle},
    {47, &DimStyleRecord::dimtp},
    {48, &DimStyleRecord::dimtm},
    {140, &DimStyleRecord::dimtxt},
    {141, &DimStyleRecord::dimcen},
    {142, &DimStyleRecord::dimtsz},
    {143, &DimStyleRecord::dimaltf},
    {144, &DimStyleRecord::dimlfac},
    {145, &DimStyleRecord::dimtvp},
    {146, &DimStyleRecord::dimtfac},
    {147, &DimStyleRecord::dimgap},
    {71, &DimStyleRecord::dimtol},
    {72, &DimStyleRecord::dimlim},
    {73, &DimStyleRecord::dimtih},
    {74, &DimStyleRecord::dimtoh},
    {75, &DimStyleRecord::dimse1},
    {76, &DimStyleRecord::dimse2},
    {77, &DimStyleRecord::dimtad},
    {78, &DimStyleRecord::dimzin},
    {170, &DimStyleRecord::dimalt},
    {171, &DimStyleRecord::dimaltd},
    {172, &DimStyleRecord::dimtofl},
    {173, &DimStyleRecord::dimsah},
    {174, &DimStyleRecord::dimtix},
    {175, &DimStyleRecord::dimsoxd},
    {176, ReadDimColor<&DimStyleRecord::dimclrd>},
    {177, ReadDimColor<&DimStyleRecord::dimclre>},
    {178, ReadDimColor<&DimStyleRecord::dimclrt>},
};

void AddContinuousLinetype(DrawingTables& tables) {
  if (tables.linetypes.FindByName(kContinuousName) != kNoIndex) return;
  LinetypeRecord linetype;
  linetype.name = kContinuousName;
  linetype.flags = TableRecord::kReferenced;
  linetype.description = "Solid line";
  linetype.alignment = 'A';
  tables.linetypes.Add(std::move(linetype));
}

StyleRecord DefaultStyle() {
  StyleRecord style;
  style.name = kStandardName;
  style.flags = TableRecord::kReferenced;
  style.widthFactor = 1.0;
  style.lastHeight = 1.0;
  style.fontFile = "txt";
  return style;
}

VportRecord DefaultVport() {
  VportRecord vport;
  vport.name = kActiveVportName;
  vport.upperRight = {1.0, 1.0};
  vport.viewDirection = kZAxis;
  // The view is 13.46 * 1.62, about 21.8, wide. Its centre lies at about half the width and half
  // the height, which puts the lower left corner close to the origin.
  vport.viewHeight = 13.46;
  vport.viewCenter = {10.9142, 6.7324};
  vport.aspectRatio = 1.62;
  vport.lensLength = 50.0;
  vport.circleZoom = 100;
  vport.fastZoom = 1;
  vport.ucsIcon = 1;
  vport.snapSpacing = {1.0, 1.0};
  vport.isDefault = true;
  return vport;
}

// An entry goes to the table of its own kind, whichever TABLE it stands in.
class CTablesSection {
 public:
  explicit CTablesSection(DxfContext& context) : context_(context), tables_(context.tables) {}

  // Each pass starts with a group 0 in hand. ReadEntry stops at the group 0 behind its entry, so
  // the loop goes on without NextObject, which would skip the next entry.
  ReaderError Read() {
    CDxfGroupReader& groups = context_.groups;
    bool inKnownTable = false;
    groups.NextObject();
    while (!groups.HasEnded() && !groups.AtSectionEnd()) {
      if (ReadEntry()) continue;
      if (groups.IsObject("TABLE")) {
        inKnownTable = groups.NextField() && IsReleaseTwelveTable();
        // A TABLE without groups leaves the next group 0 in hand already, and that one must be
        // looked at, not passed over.
        if (groups.Code() == 0) continue;
      } else if (groups.IsObject("ENDTAB")) {
        inKnownTable = false;
      } else if (inKnownTable && context_.release == Release::k12) {
        return ReaderError::kUnexpectedContent;
      }
      groups.NextObject();
    }
    if (groups.HasEnded()) return ReaderError::kReadFailed;
    Complete();
    return ReaderError::kNone;
  }

 private:
  bool IsReleaseTwelveTable() const {
    return std::any_of(std::begin(kReleaseTwelveTables), std::end(kReleaseTwelveTables),
                       [&](std::string_view name) { return context_.groups.IsKeyword(name); });
  }

  // False, with nothing read, when the group in hand starts no entry.
  bool ReadEntry() {
    const auto is = [&](std::string_view kind) { return context_.groups.IsObject(kind); };
    if (is("LAYER")) {
      layers_.push_back(ReadGroups<LayerEntry>(kLayerGroups));
    } else if (is("LTYPE")) {
      AddLinetype(ReadGroups<LinetypeEntry>(kLinetypeGroups));
    } else if (is("STYLE")) {
      tables_.styles.Add(ReadGroups<StyleRecord>(kStyleGroups));
    } else if (is("VIEW")) {
      tables_.views.Add(ReadGroups<ViewRecord>(kViewGroups));
    } else if (is("UCS")) {
      tables_.ucss.Add(ReadGroups<UcsRecord>(kUcsGroups));
    } else if (is("VPORT")) {
      tables_.vports.Add(ReadGroups<VportRecord>(kVportGroups));
    } else if (is("APPID")) {
      tables_.appIds.Add(ReadGroups<AppIdRecord>({}));
    } else if (is("DIMSTYLE")) {
      tables_.dimStyles.Add(ReadGroups<DimStyleRecord>(kDimStyleGroups));
    } else if (is("BLOCK_RECORD") && context_.release == Release::k13) {
      // StoreBlock later finds these entries by name and stores the block's contents at the same
      // index. It passes over the space blocks too.
      BlockRecord block = ReadGroups<BlockRecord>({});
      if (!IsSpaceBlockName(block.name)) tables_.blocks.Add(std::move(block));
    } else {
      return false;
    }
    return true;
  }

  // Takes groups up to the next group 0, which stays in hand. The first list that knows a code
  // wins: the kind's own, then the common groups, then those of release 13. A code in none of them
  // is dropped.
  template <typename Record>
  Record ReadGroups(DxfFields<Record> fields) {
    const bool is13 = context_.release == Release::k13;
    Record entry;
    TableRecord& head = entry;
    while (context_.groups.NextField()) {
      if (ApplyGroup(context_, entry, fields)) continue;
      if (ApplyGroup(context_, head, kCommonGroups)) continue;
      if (is13) ApplyGroup(context_, head, kCommonGroupsOf13);
    }
    if (!is13) ForgetIfDeletedOrDependent(entry);
    return entry;
  }

  // Trims only when all groups are in, since group 73 may stand behind the dashes. A count of 2
  // with three groups 49 keeps the first two; without a group 73 the count is 0 and no dash is
  // kept. A count above the dashes given adds nothing.
  void AddLinetype(LinetypeEntry linetype) {
    const std::size_t count = std::min<std::size_t>(linetype.dashCount, LinetypeRecord::kMaxDashes);
    if (linetype.dashes.size() > count) linetype.dashes.resize(count);
    if (linetype.shapes.size() > count) linetype.shapes.resize(count);
    tables_.linetypes.Add(std::move(linetype));
  }

  // Line types are dropped and added first, so that the indices given to the layers fit the table
  // as it stays.
  void Complete() {
    if (context_.release == Release::k13) tables_.DropXrefDependentSymbols();
    AddContinuousLinetype(tables_);
    for (LayerEntry& layer : layers_) {
      // The layers were not in their table yet when the dependent symbols were dropped, so they
      // are sifted here.
      if (context_.release == Release::k13 && IsXrefDependentName(layer.name)) continue;
      // A result below kNoIndex is raised to it, so a layer holds either a table index or none.
      layer.linetype = std::max(tables_.FindLinetype(layer.linetypeName), kNoIndex);
      if (const LinetypeRecord* linetype = tables_.linetypes.GetAt(layer.linetype)) {
        layer.linetypeHandle = linetype->handle;
      }
      tables_.layers.Add(std::move(layer));
    }
  }

  DxfContext& context_;
  DrawingTables& tables_;
  std::vector<LayerEntry> layers_;
};

}  // namespace

ReaderError ReadDxfTables(DxfContext& context) {
  return CTablesSection(context).Read();
}

// Can run twice for one file: before the blocks and again when the sections are done. Each step
// first checks that its entry is missing, so the second run adds nothing.
void AddDefaultEntries(DrawingTables& tables, Release release) {
  AddContinuousLinetype(tables);
  if (tables.layers.IsEmpty()) tables.FindOrDeclareLayer(kLayerZeroName);
  if (tables.styles.IsEmpty()) tables.styles.Add(DefaultStyle());
  // Release 13 gets no viewport here; ResolveNames then finds no active one and leaves the
  // header's settings alone.
  if (tables.vports.IsEmpty() && release == Release::k12) tables.vports.Add(DefaultVport());
}

}  // namespace korvo
