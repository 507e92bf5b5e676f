/*
 * Fills the drawing header from the groups of a DXF HEADER section and later ties the names found
 * there to table entries. ReadDxfHeader matches a group 9 to a header variable and stores the
 * groups behind it; a value that names a table entry is kept as text in DxfHeaderNames, because
 * the tables are read later. ResolveNames needs those tables filled, and ResolveMlineStyle needs
 * the multiline styles.
 */
#include "reader/dxf/dxf_header.h"

#include <set>

#include "reader/header_lookup.h"

namespace korvo {
namespace {

constexpr int kVariableNameGroup = 9;

struct NamingVariable {
  std::string_view name;
  std::string DxfHeaderNames::*entry;
};

constexpr NamingVariable kNamingVariables[] = {
    {"celtype", &DxfHeaderNames::celtype},     {"clayer", &DxfHeaderNames::clayer},
    {"cmlstyle", &DxfHeaderNames::cmlstyle},   {"dimstyle", &DxfHeaderNames::dimstyle},
    {"dimtxsty", &DxfHeaderNames::dimtxsty},   {"pucsname", &DxfHeaderNames::pucsname},
    {"textstyle", &DxfHeaderNames::textstyle}, {"ucsname", &DxfHeaderNames::ucsname},
};

// $LTSCALE is ltscale, but $USERI1 is userivar1 and $USERR1 is userrvar1.
const HeaderVariable* FindDxfVariable(std::string_view dxfName, Release release) {
  if (!dxfName.starts_with('$')) return nullptr;
  std::string name = ToUpper(dxfName.substr(1));
  // The digit stays last: USERI1 has six characters, so VAR goes in at 5 and gives USERIVAR1. The
  // prefix ensures that size() - 1 cannot wrap.
  if (name.starts_with("USER")) name.insert(name.size() - 1, "VAR");
  const HeaderVariable* variable = FindHeaderVariable(name);
  return variable && variable->IsInDxf(release) ? variable : nullptr;
}

void StoreValue(const HeaderVariable& variable, const CDxfGroupReader& groups,
                DrawingHeaderVars& header, DxfHeaderNames& names) {
  for (const NamingVariable& naming : kNamingVariables) {
    if (naming.name == variable.name) return StoreGroup(names.*naming.entry, groups);
  }
  // A point arrives one coordinate per call. With a step of 10, group 20 gives 20 / 10 - 1 = 1,
  // the y. A group outside axes 0 to 2 leaves a point alone; other types are stored whatever the
  // axis.
  const int axis = groups.Code() / kDxfAxisStep - 1;
  std::visit(
      [&]<typename Value>(Value DrawingHeaderVars::*field) {
        constexpr bool kIsPoint = std::is_same_v<Value, Point2D> || std::is_same_v<Value, Point3D>;
        if (!kIsPoint || (axis >= 0 && axis < 3)) StoreGroup(header.*field, groups, axis);
      },
      variable.member);
}

template <typename Record>
void Resolve(const CSymbolTable<Record>& table, const std::string& name, std::int16_t& index,
             Handle& handle) {
  index = table.FindByName(name);
  // A name without an entry leaves the handle as it was.
  if (const Record* entry = table.GetAt(index)) handle = entry->handle;
}

// Zero counts as not given. For a point its x alone decides, so a snapbase of (0, 5) is replaced
// as a whole.
void TakeMissingSettings(const VportRecord& vport, DrawingHeaderVars& header) {
  if (header.snapang == 0.0) header.snapang = vport.snapAngle;
  if (header.snapbase.x == 0.0) header.snapbase = vport.snapBase;
  if (header.snapisopair == 0) header.snapisopair = vport.snapIsopair;
  if (header.snapmode == 0) header.snapmode = vport.snapOn;
  if (header.snapstyle == 0) header.snapstyle = vport.snapStyle;
  if (header.viewctr.x == 0.0) header.viewctr = vport.viewCenter;
  if (header.viewdir.x == 0.0) header.viewdir = vport.viewDirection;
}

}  // namespace

DxfHeaderNames ReadDxfHeader(DxfContext& context, DrawingHeaderVars& header) {
  DxfHeaderNames names;
  std::set<const HeaderVariable*> seen;
  const HeaderVariable* variable = nullptr;
  CDxfGroupReader& groups = context.groups;
  while (groups.NextField()) {
    if (groups.Code() == kVariableNameGroup) {
      variable = FindDxfVariable(groups.Keyword(), context.release);
      // With a null variable the loop passes over the value groups until the next group 9. An
      // unknown name and a repeated one both end up so.
      if (!seen.insert(variable).second) variable = nullptr;
    } else if (variable) {
      StoreValue(*variable, groups, header, names);
    }
  }

  if (context.release == Release::k12) {
    // Whatever version wrote the file, it has been read as this one.
    if (!header.acadver.empty()) header.acadver = kRelease12Version;
    if (header.treedepth == 0) header.treedepth = kDefaultTreeDepth;
  }
  return names;
}

void ResolveNames(const DxfHeaderNames& names, const DxfContext& context,
                  DrawingHeaderVars& header) {
  const DrawingTables& tables = context.tables;
  Resolve(tables.linetypes, names.celtype, header.celtype, header.hceltype);
  Resolve(tables.layers, names.clayer, header.clayer, header.hclayer);
  Resolve(tables.dimStyles, names.dimstyle, header.dimstyle, header.hdimstyle);
  Resolve(tables.ucss, names.ucsname, header.ucsname, header.hucsname);
  Resolve(tables.ucss, names.pucsname, header.pucsname, header.hpucsname);
  Resolve(tables.styles, names.textstyle, header.textstyle, header.htextstyle);
  // Has to follow the lookup of dimstyle above, whose index it overrides.
  if (EqualsNoCase(names.dimstyle, "*UNNAMED")) header.dimstyle = kNoIndex;
  if (context.release == Release::k12) {
    // Replaces the index that Resolve set above. Release 12 then leaves before dimtxsty and the
    // viewport.
    header.celtype = tables.FindLinetype(names.celtype);
    return;
  }

  Resolve(tables.styles, names.dimtxsty, header.dimtxsty, header.hdimtxsty);
  // Without an active viewport the header keeps its zeros.
  if (const VportRecord* active = tables.vports.GetAt(tables.vports.FindByName(kActiveVportName))) {
    TakeMissingSettings(*active, header);
  }
}

void ResolveMlineStyle(const DxfHeaderNames& names, const DrawingTables& tables,
                       DrawingHeaderVars& header) {
  Resolve(tables.mlineStyles, names.cmlstyle, header.cmlstyle, header.hcmlstyle);
}

}  // namespace korvo
