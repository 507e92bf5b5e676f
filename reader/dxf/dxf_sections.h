#pragma once

#include <functional>

#include "reader/drawing_reader.h"
#include "reader/dxf/dxf_field.h"
#include "reader/dxf/dxf_header.h"
#include "reader/polyline_state.h"

namespace korvo {

// Walks the sections of a reader's DXF file, for either release, and fills that reader's header,
// tables and stored blocks. An operation that fails has set the reader's error.
class CDxfSections {
 public:
  // Reads the entity whose group 0 is in hand. Null, with nothing read, passes over it.
  using EntityReader = std::function<EntityRecordPtr(EntityKind, DxfContext&)>;

  CDxfSections(CDrawingReader& reader, EntityReader readEntity);

  // Whether the file starts as a DXF file. The release-13 reader also needs its own version first
  // in the header.
  bool Accept();

  // Reads HEADER, TABLES and BLOCKS, and stops at ENTITIES or, if there is none, at EOF.
  bool ReadDxfSections();

  // Reads the ENTITIES section, once. The records are complete, names resolved.
  bool ReadDxfEntities(const std::function<void(EntityRecordPtr)>& take);

  // Reads on behind the entities to the end of the file and hands `read` each object of this kind,
  // in hand, to take its groups; without them, passes over all. False when the file is damaged, or
  // ends without its EOF anywhere but right behind the last section that its release writes.
  bool ReadDxfObjects(std::string_view kind = {}, const std::function<void()>& read = {});

  // For reading on behind the entities.
  DxfContext& Context() { return context_; }
  // The table entries that the header names; resolved once the tables are read, but release 13
  // stores its multiline styles behind the entities.
  const DxfHeaderNames& HeaderNames() const { return headerNames_; }

 private:
  bool ReadSection();
  bool ReadDxfBlocks();
  void ReadDxfBlock();
  void StoreBlock(BlockDefinition block);
  void CompleteTables();
  EntityRecordPtr ReadEntity();
  void ResolveForDelivery(EntityRecord& record) const;

  CDrawingReader& reader_;
  EntityReader readEntity_;
  CDxfGroupReader groups_;
  DxfContext context_;
  DxfHeaderNames headerNames_;
  CPolylineState polyline_;    // of the run of entities being read
  bool tablesClosed_ = false;  // a further TABLES section would shift indices that are in use
  bool atEntities_ = false;
};

}  // namespace korvo
