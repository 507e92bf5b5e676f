#pragma once

#include <optional>

#include "reader13/dwg/block_entry.h"
#include "reader13/dwg/object_reader.h"

namespace korvo {

// Where an entity of a DWG file says that it stands.
struct EntityLinks {
  Handle owner = Handle::kNone;  // none: it lies in model or paper space, as its record says
  Handle prevHandle = Handle::kNone;
  Handle nextHandle = Handle::kNone;
};

struct DwgEntity : PendingEntity {
  EntityLinks links;
};

// Whether there is a converter for objects of that type.
bool IsEntityType(ObjectType type);

// None when the object is no entity or its fields make none.
std::optional<DwgEntity> ConvertEntity(const DwgObject& object);

}  // namespace korvo
