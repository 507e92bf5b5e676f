#include <cstdio>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/files/file_search.h"
#include "document/drawing_doc.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

std::string FormatTime(const SYSTEMTIME& time) {
  char clock[24];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
  return FormatPaddedDate(DateOf(time)) + "  " + clock;
}

class CDrawingInfoDlg final : public CDialog {
 public:
  CDrawingInfoDlg(std::string fileName, const CDrawingState& state)
      : CDialog(IDD_DRAWING_INFO), fileName_(std::move(fileName)), state_(state) {}

 private:
  void OnInitDialog() override {
    Item(IDC_INFO_NAME).SetText(fileName_);
    Item(IDC_INFO_BLOCKS).SetText(std::to_string(state_.blocks.Count()));
    Item(IDC_INFO_LAYERS).SetText(std::to_string(state_.layers.Count()));
    Item(IDC_INFO_LINETYPES).SetText(std::to_string(state_.linetypes.Count()));
    Item(IDC_INFO_MIN_X).SetText(FormatGeneral(state_.extents.min.x));
    Item(IDC_INFO_MIN_Y).SetText(FormatGeneral(state_.extents.min.y));
    Item(IDC_INFO_MAX_X).SetText(FormatGeneral(state_.extents.max.x));
    Item(IDC_INFO_MAX_Y).SetText(FormatGeneral(state_.extents.max.y));

    // The file of a downloaded drawing is gone by now.
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(fileName_.c_str(), GetFileExInfoStandard, &file)) return;
    const std::uint64_t size = std::uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
    Item(IDC_INFO_DATE).SetText(FormatTime(ToLocalTime(file.ftLastWriteTime)));
    Item(IDC_INFO_SIZE).SetText(FormatGeneral(static_cast<double>(size) * 0.001) + "KB");
  }

  std::string fileName_;
  const CDrawingState& state_;
};

}  // namespace

ResultCode ShowDrawingInfo(HWND parent, CDrawingDoc& document) {
  const std::shared_ptr<CDrawing> drawing = document.ShareDrawing();
  if (!drawing) return kErrorGeneral;
  CDrawingInfoDlg(document.FileName(), drawing->State()).DoModal(parent);
  return kSuccess;
}

}  // namespace korvo
