#pragma once

#include <cstdint>
#include <memory>

#include "reader/entity_bodies.h"

namespace korvo {

// Whether an ATTDEF or an ATTRIB shows under the drawing's ATTMODE.
bool IsAttributeShown(const AttributeRecord& attribute, std::uint8_t attMode, bool inBlock);

// The text that a shown attribute is drawn as; it keeps the attribute's kind. An ATTDEF shows its
// tag, but within a block its default value.
std::unique_ptr<TextRecord> MakeAttributeText(AttributeRecord attribute, bool inBlock);

}  // namespace korvo
