/*
 * Writes the symbol tables as text, with a heading for each table and a line for each entry.
 * ListTables hands the tables one by one to ListTable, which starts a FieldLine with the entry's
 * name, has EntryFields add what is particular to the record's type, and ends with the flags and
 * the handle. The whole set of tables goes along, because some records refer to a linetype by
 * index and the listing shows its name. AddViewSettings stands outside this path so that other
 * listing code can call it as well.
 */
#include "tools/dump/record_lines.h"

namespace korvo::dump {
namespace {

// Adds the fields of each table's entries.
struct EntryFields {
  // Catches each record type that has no overload of its own, by conversion to its base. BLOCK and
  // APPID entries end up here and show just the name, the flags and perhaps a handle. A new record
  // type also compiles without an overload, and its own fields then stay out of the listing.
  void operator()(const TableRecord&) {}

  void operator()(const LinetypeRecord& linetype) {
    line.Add("description", linetype.description)
        .Add("patternLength", linetype.patternLength)
        .Add("dashes", linetype.dashes);
  }

  void operator()(const StyleRecord& style) {
    line.Add("font", style.fontFile)
        .Add("bigFont", style.bigFontFile)
        .Add("fixedHeight", style.fixedHeight)
        .Add("widthFactor", style.widthFactor)
        .Add("obliqueAngle", style.obliqueAngle)
        .Add("generation", style.generation)
        .Add("lastHeight", style.lastHeight);
  }

  void operator()(const ViewRecord& view) {
    line.Add("center", view.center)
        .Add("width", view.width)
        .Add("height", view.height)
        .Add("direction", view.direction)
        .Add("target", view.target)
        .Add("lensLength", view.lensLength)
        .Add("frontClip", view.frontClip)
        .Add("backClip", view.backClip)
        .Add("twistAngle", view.twistAngle)
        .Add("viewMode", view.viewMode);
  }

  void operator()(const UcsRecord& ucs) {
    line.Add("origin", ucs.origin).Add("xAxis", ucs.xAxis).Add("yAxis", ucs.yAxis);
  }

  void operator()(const VportRecord& vport) {
    line.Add("lowerLeft", vport.lowerLeft)
        .Add("upperRight", vport.upperRight)
        .Add("aspectRatio", vport.aspectRatio);
    // The fields above belong to the table entry alone. A field added in AddViewSettings appears
    // in the lines of viewport entities too.
    AddViewSettings(line, vport);
  }

  void operator()(const DimStyleRecord& style) {
    // The names in the output are these strings, in the order of the calls, so renaming or moving
    // a member of the record leaves the listing as it was.
    line.Add("dimpost", style.dimpost)
        .Add("dimapost", style.dimapost)
        .Add("dimblk", style.dimblk)
        .Add("dimblk1", style.dimblk1)
        .Add("dimblk2", style.dimblk2)
        .Add("dimscale", style.dimscale)
        .Add("dimasz", style.dimasz)
        .Add("dimexo", style.dimexo)
        .Add("dimdli", style.dimdli)
        .Add("dimexe", style.dimexe)
        .Add("dimrnd", style.dimrnd)
        .Add("dimdle", style.dimdle)
        .Add("dimtp", style.dimtp)
        .Add("dimtm", style.dimtm)
        .Add("dimtxt", style.dimtxt)
        .Add("dimcen", style.dimcen)
        .Add("dimtsz", style.dimtsz)
        .Add("dimaltf", style.dimaltf)
        .Add("dimlfac", style.dimlfac)
        .Add("dimtvp", style.dimtvp)
        .Add("dimtfac", style.dimtfac)
        .Add("dimgap", style.dimgap)
        .Add("dimtol", style.dimtol)
        .Add("dimlim", style.dimlim)
        .Add("dimtih", style.dimtih)
        .Add("dimtoh", style.dimtoh)
        .Add("dimse1", style.dimse1)
        .Add("dimse2", style.dimse2)
        .Add("dimtad", style.dimtad)
        .Add("dimzin", style.dimzin)
        .Add("dimalt", style.dimalt)
        .Add("dimaltd", style.dimaltd)
        .Add("dimtofl", style.dimtofl)
        .Add("dimsah", style.dimsah)
        .Add("dimtix", style.dimtix)
        .Add("dimsoxd", style.dimsoxd)
        .Add("dimclrd", style.dimclrd)
        .Add("dimclre", style.dimclre)
        .Add("dimclrt", style.dimclrt);
  }

  void operator()(const MlineStyleRecord& style) {
    line.Add("description", style.description)
        .Add("styleFlags", style.styleFlags)
        .Add("startAngle", style.startAngle)
        .Add("endAngle", style.endAngle)
        .Add("fillColor", style.fillColor);
    // The elements share the line of their style, so the same names come again: a style with two
    // elements has offset, color and linetype twice. Only their order tells which belong together.
    for (const MlineStyleElement& element : style.elements) {
      line.Add("offset", element.offset)
          .Add("color", element.color)
          .AddVerbatim("linetype", EntryName(tables.linetypes, element.linetype));
    }
  }

  // EntryName returns finished text: a quoted name, or the bare index when the table has no such
  // entry, as in linetype="DASHED" or linetype=7. It goes in verbatim, since Add would format it
  // as a text and quote it a second time.
  void operator()(const LayerRecord& layer) {
    line.Add("color", layer.color)
        .AddVerbatim("linetype", EntryName(tables.linetypes, layer.linetype));
  }

  // Both are borrowed. ListTable makes an EntryFields for a single entry and drops it at the end
  // of the statement.
  FieldLine& line;
  const DrawingTables& tables;
};

template <typename Record>
void ListTable(std::ostream& out, std::string_view name, const CSymbolTable<Record>& table,
               const DrawingTables& tables) {
  out << "table " << name << '\n';
  for (const Record& entry : table) {
    // FieldLine copies its title, so the temporary string from Format need not outlive this
    // statement.
    FieldLine line(Format(entry.name));
    EntryFields{line, tables}(entry);
    // A layer without a handle gives, for example, "WALLS" color=3 linetype="DASHED" flags=0. The
    // handle follows only if the entry has one.
    line.Add("flags", entry.flags).AddUnless("handle", entry.handle, Handle::kNone);
    out << "  " << line.Text() << '\n';
  }
}

}  // namespace

// Appends to a line that the caller has begun, and leaves writing it out to the caller.
void AddViewSettings(FieldLine& line, const VportRecord& view) {
  line.Add("viewCenter", view.viewCenter)
      .Add("viewHeight", view.viewHeight)
      .Add("viewDirection", view.viewDirection)
      .Add("viewTarget", view.viewTarget)
      .Add("twistAngle", view.twistAngle)
      .Add("lensLength", view.lensLength)
      .Add("frontClip", view.frontClip)
      .Add("backClip", view.backClip)
      .Add("viewMode", view.viewMode)
      .Add("circleZoom", view.circleZoom)
      .Add("fastZoom", view.fastZoom)
      .Add("ucsIcon", view.ucsIcon)
      .Add("snapOn", view.snapOn)
      .Add("snapStyle", view.snapStyle)
      .Add("snapIsopair", view.snapIsopair)
      .Add("snapAngle", view.snapAngle)
      .Add("snapBase", view.snapBase)
      .Add("snapSpacing", view.snapSpacing)
      .Add("gridOn", view.gridOn)
      .Add("gridSpacing", view.gridSpacing);
}

// The order matters to the reader of the listing only. LAYER can come before LTYPE because
// linetype names are looked up in the tables, not in what has been written.
void ListTables(std::ostream& out, const DrawingTables& tables) {
  ListTable(out, "LAYER", tables.layers, tables);
  ListTable(out, "LTYPE", tables.linetypes, tables);
  ListTable(out, "STYLE", tables.styles, tables);
  ListTable(out, "VIEW", tables.views, tables);
  ListTable(out, "UCS", tables.ucss, tables);
  ListTable(out, "VPORT", tables.vports, tables);
  ListTable(out, "APPID", tables.appIds, tables);
  ListTable(out, "DIMSTYLE", tables.dimStyles, tables);
  ListTable(out, "MLINESTYLE", tables.mlineStyles, tables);
  ListTable(out, "BLOCK", tables.blocks, tables);
}

}  // namespace korvo::dump
