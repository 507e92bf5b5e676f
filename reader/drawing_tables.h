#pragma once

#include <string_view>

#include "reader/symbol_table.h"
#include "reader/table_records.h"

namespace korvo {

// Names of entries that mean the same in every drawing.
inline constexpr std::string_view kLayerZeroName = "0";
inline constexpr std::string_view kContinuousName = "CONTINUOUS";
inline constexpr std::string_view kByLayerName = "BYLAYER";
inline constexpr std::string_view kByBlockName = "BYBLOCK";
inline constexpr std::string_view kStandardName = "STANDARD";
inline constexpr std::string_view kActiveVportName = "*ACTIVE";
inline constexpr std::string_view kAcadAppName = "ACAD";
inline constexpr std::string_view kModelSpaceName = "*MODEL_SPACE";
inline constexpr std::string_view kPaperSpaceName = "*PAPER_SPACE";

// Also "*PAPER_SPACE0" and on, which a drawing that had several sheets keeps for the others.
constexpr bool IsPaperSpaceName(std::string_view name) {
  return EqualsNoCase(name.substr(0, kPaperSpaceName.size()), kPaperSpaceName);
}

// Whether a release-13 block holds a space, which the block table leaves out: "*MODEL_SPACE",
// "*PAPER_SPACE", or the paper space of another sheet, which shows nowhere.
constexpr bool IsSpaceBlockName(std::string_view name) {
  return EqualsNoCase(name, kModelSpaceName) || IsPaperSpaceName(name);
}

// Whether it is "REFERENCE|NAME", an entry that a drawing keeps of an external reference.
constexpr bool IsXrefDependentName(std::string_view name) {
  return name.find('|', 1) != std::string_view::npos;
}

// The symbol tables of one drawing.
struct DrawingTables {
  CSymbolTable<BlockRecord> blocks;
  CSymbolTable<LayerRecord> layers;
  CSymbolTable<LinetypeRecord> linetypes;
  CSymbolTable<StyleRecord> styles;
  CSymbolTable<ViewRecord> views;
  CSymbolTable<UcsRecord> ucss;
  CSymbolTable<VportRecord> vports;
  CSymbolTable<AppIdRecord> appIds;
  CSymbolTable<DimStyleRecord> dimStyles;
  CSymbolTable<MlineStyleRecord> mlineStyles;  // release 13 only

  // The line type that an entity names: kLinetypeByBlock, an index, or else kLinetypeByLayer.
  TableIndex FindLinetype(std::string_view name) const;

  // A layer that is used without being declared is added, continuous and in the foreground colour.
  TableIndex FindOrDeclareLayer(std::string_view name);

  // Release 13 forgets such entries; loading a reference brings them afresh.
  void DropXrefDependentSymbols();
};

}  // namespace korvo
