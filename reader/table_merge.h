#pragma once

#include <string_view>
#include <vector>

#include "reader/drawing_tables.h"
#include "reader/entity_record.h"
#include "reader/release.h"

namespace korvo {

// Appends an external reference's tables to its host's, and remembers where each entry went.
//
// Layer "0" is the host's, and the other layers are named "PREFIX|NAME". Release 12 takes all other
// entries as they are. Release 13 prefixes them too, shares the built-in line types and the
// application ACAD with the host, and leaves out views, coordinate systems and viewports.
class CTableMerge {
 public:
  CTableMerge(DrawingTables& host, const DrawingTables& reference, std::string_view prefix,
              Release release);

  // Turns the table indices in one of the reference's records into the host's.
  void Translate(EntityRecord& record) const;

  // The reference's own index of a block of the host; kNoIndex for a block from elsewhere.
  TableIndex ReferenceBlockOf(TableIndex hostBlock) const;

 private:
  // By the reference's index, the host's.
  using IndexMap = std::vector<TableIndex>;

  TableIndex HostLayer(int layer) const;
  TableIndex HostLinetype(TableIndex linetype) const;
  void TranslateExtendedData(EntityRecord& record) const;

  TableIndex layerZero_;
  int firstBlock_;
  IndexMap blocks_, layers_, linetypes_, styles_, appIds_, dimStyles_, mlineStyles_;
};

}  // namespace korvo
