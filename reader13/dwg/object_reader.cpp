/*
 * Follows the layout that objects share, noting in the head where the handles lie so that
 * ReadCommonHandles can jump there.
 */
#include "reader13/dwg/object_reader.h"

namespace korvo {

void CObjectReader::ReadObjectHead() {
  ReadEed();
  ReadHandlesPosition();
  ReadReactorCount();
}

Handle CObjectReader::ReadCommonHandles(bool ownerPresent) {
  constexpr std::size_t kMinHandleBits = 8;
  if (handlesPosition_ != 0) {
    // This clears the failure; only the base part is replaced, so the position and the reactor
    // count survive.
    if (!Ok()) CBitReader::operator=(whole_);
    SetPosition(handlesPosition_);
  }

  const Handle owner = ownerPresent ? ReadReference() : Handle::kNone;
  for (std::size_t i = Require(reactorCount_, kMinHandleBits); i > 0; --i) {
    ReadReference();
  }
  ReadReference();  // extension dictionary
  return owner;
}

EedBlob CObjectReader::ReadEed() {
  constexpr std::uint8_t kHandleLengthMask = 0x0F;
  EedBlob blob;
  for (std::int16_t size = ReadBitShort(); size > 0; size = ReadBitShort()) {
    const std::uint8_t codeAndLength = ReadRawChar();
    blob.push_back(codeAndLength);
    // The size leaves out the handle's own bytes: size 6 behind 0x51 copies 7.
    for (std::size_t i = Require(size + (codeAndLength & kHandleLengthMask), 8); i > 0; --i) {
      blob.push_back(ReadRawChar());
    }
  }
  return blob;
}

}  // namespace korvo
