/*
 * Decides from the flags, the ATTMODE and the place of an attribute whether it shows, and turns it
 * into a plain text record for drawing.
 */
#include "document/attribute_text.h"

#include <cmath>
#include <utility>

namespace korvo {
namespace {

// The values of ATTMODE.
constexpr std::uint8_t kAllOff = 0;
constexpr std::uint8_t kNormal = 1;
constexpr std::uint8_t kAllOn = 2;

// Only angles above a full turn are folded, and those lose their fraction: 725.5 becomes 5, while
// 360 and negative angles stay as they are.
double FoldDegrees(double angle) {
  constexpr double kTurn = 360.0;
  return angle > kTurn ? std::fmod(std::trunc(angle), kTurn) : angle;
}

}  // namespace

bool IsAttributeShown(const AttributeRecord& attribute, std::uint8_t attMode, bool inBlock) {
  const int flags = attribute.attributeFlags;
  const bool invisible = (flags & AttributeRecord::kInvisible) != 0;
  const bool isDefinition = attribute.kind == EntityKind::kAttdef;
  // A block's plain definitions are stood in for by the ATTRIBs that follow each of its inserts.
  if (isDefinition && inBlock) return !invisible && flags != 0;
  if (attMode == kAllOff || attMode == kAllOn) return attMode == kAllOn;
  if (isDefinition) return !invisible;
  // An ATTMODE outside 0 to 2 hides only an ATTRIB whose sole flag is the invisible one.
  if (attMode != kNormal) return flags != AttributeRecord::kInvisible;
  return !invisible && (!inBlock || (flags & AttributeRecord::kConstant) != 0);
}

std::unique_ptr<TextRecord> MakeAttributeText(AttributeRecord attribute, bool inBlock) {
  if (attribute.kind == EntityKind::kAttdef && !inBlock) attribute.text = attribute.tag;
  // Moves out just the TextRecord part, so the tag has to be copied into the text before this.
  auto text = std::make_unique<TextRecord>(std::move(static_cast<TextRecord&>(attribute)));
  text->elevation = text->insertionPoint.z;
  text->rotation = FoldDegrees(text->rotation);
  text->obliqueAngle = FoldDegrees(text->obliqueAngle);
  text->generationFlags = 0;
  return text;
}

}  // namespace korvo
