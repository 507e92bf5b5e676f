#pragma once

#include "reader/entity_record.h"

namespace korvo {

// Receives what a reader delivers. A hook may ask the reader for a block before it returns.
class CEntitySink {
 public:
  virtual ~CEntitySink() = default;

  // A record of model or paper space.
  virtual void OnEntity(EntityRecordPtr) {}
  // A record of the block that is being loaded.
  virtual void OnBlockEntity(EntityRecordPtr) {}
  // The tables have grown at their ends: by an external reference's entries, or by a layer that an
  // entity uses without declaring it. Called before the first record that needs the new entries.
  virtual void OnTablesMerged() {}
  // A release-13 DXF file has its multiline styles behind its entities; they are now known.
  virtual void OnMlineStylesRead() {}
};

}  // namespace korvo
