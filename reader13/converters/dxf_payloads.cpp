/*
 * Reads solid models and OLE frames, whose bulk of text or data is stored only when the caller
 * asks for it.
 */
#include <algorithm>

#include "reader/dxf/dxf_entities.h"
#include "reader13/converters/acis_text.h"
#include "reader13/converters/dxf_bodies.h"

namespace korvo {
namespace {

void AppendAcisLine(SolidModelRecord& model, DxfContext& context) {
  model.acisText.append(context.groups.Text()).append("\r\n");
}

void AppendOleData(OleFrameRecord& frame, const CDxfGroupReader& groups) {
  const std::vector<std::uint8_t> bytes = groups.Bytes();
  frame.data.insert(frame.data.end(), bytes.begin(), bytes.end());
  // Cuts at the length from group 90, which therefore has to come before the data. With a length
  // of 300, chunks of 127 bytes make the data grow to 127, 254 and then 300, not 381.
  frame.data.resize(std::min<std::size_t>(frame.data.size(), frame.dataLength));
}

constexpr DxfField<SolidModelRecord> kAcisTextGroups[] = {
    {1, &AppendAcisLine},
    {3, &AppendAcisLine},
};

constexpr DxfField<OleFrameRecord> kOleFrameGroups[] = {
    {70, &OleFrameRecord::oleVersion},
    {90, &OleFrameRecord::dataLength},
};

}  // namespace

void ReadSolidModel(DxfContext& context, SolidModelRecord& model, bool keepText) {
  using Fields = DxfFields<SolidModelRecord>;
  // An empty field set leaves the text groups without a handler.
  ReadEntityGroups(context, model, keepText ? Fields(kAcisTextGroups) : Fields());
  // Has to wait until the last line is appended, as it works on the joined text.
  RevealAcisText(model.acisText);
}

void ReadOleFrame(DxfContext& context, OleFrameRecord& frame, bool keepData) {
  constexpr int kDataGroup = 310;
  ReadEntityGroups(context, frame, kOleFrameGroups, [&] {
    const bool isData = keepData && context.groups.Code() == kDataGroup;
    if (isData) AppendOleData(frame, context.groups);
    return isData;
  });
}

}  // namespace korvo
