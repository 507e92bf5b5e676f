#include "reader13/converters/acis_text.h"
#include "reader13/converters/dwg_bodies.h"

namespace korvo {

// The text comes in chunks, up to an empty one. The wires that follow it are not read.
void ReadSolidModel(CObjectReader& in, SolidModelRecord& model) {
  constexpr std::int16_t kTextVersion = 1;
  const bool empty = in.ReadBit();
  if (empty) return;
  in.Advance(1);
  if (in.ReadBitShort() != kTextVersion) return;

  while (const std::uint32_t size = in.ReadSizedLong()) {
    model.acisText += in.ReadChars(size);
  }
  RevealAcisText(model.acisText);
}

void ReadOleFrame(CObjectReader& in, OleFrameRecord& frame) {
  frame.oleVersion = in.ReadBitShort();
  frame.dataLength = in.ReadSizedLong();
  const std::string data = in.ReadChars(frame.dataLength);
  frame.data.assign(data.begin(), data.end());
}

}  // namespace korvo
