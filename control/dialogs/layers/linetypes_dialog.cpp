#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "control/dialogs/dialog.h"
#include "control/dialogs/layers/choosers.h"
#include "control/dialogs/painting.h"
#include "drawing/entity/dash_pattern.h"
#include "platform/text.h"
#include "reader/drawing_tables.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr int kRowHeight = 20;
constexpr int kSampleMargin = 5;
constexpr double kPixelsPerUnit = 35.0;
constexpr double kSampleIsInPixels = 1.0;  // what a unit of the sample's length measures
constexpr std::size_t kMaxSampleEntries = 20;

// BYLAYER and BYBLOCK are what an entity may name instead of a line type; a layer needs a real one.
bool IsRealLinetype(const LinetypeRecord& linetype) {
  return !EqualsNoCase(linetype.name, kByLayerName) && !EqualsNoCase(linetype.name, kByBlockName);
}

// A line across the rectangle in the line type's pattern.
void DrawSample(HDC dc, const RECT& rect, const LinetypeRecord& linetype, ColorRef color) {
  const int left = rect.left + kSampleMargin;
  const int length = rect.right - kSampleMargin - left;
  const int middle = (rect.top + rect.bottom) / 2;
  if (length <= 0) return;

  const std::span entries(linetype.dashes.data(),
                          std::min(linetype.dashes.size(), kMaxSampleEntries));
  CWorkBudget budget;
  CGdiDC surface(dc);
  surface.SelectPen({color});
  const CDashPattern pattern(entries, kPixelsPerUnit, budget);
  pattern.LayAlongArc(length,
                      [&](double from, double to) {
                        surface.MoveTo({TruncateToPixel(left + from * length), middle});
                        surface.LineTo({TruncateToPixel(left + to * length) + 1, middle});
                      },
                      {.pixelsPerRepeat = pattern.Period() * kSampleIsInPixels});
}

class CLinetypesDlg final : public CDialog {
 public:
  CLinetypesDlg(std::string caption, const CLineTypeTable& linetypes, const CDialogHelp& help)
      : CDialog(IDD_LINETYPES), caption_(std::move(caption)), linetypes_(linetypes), help_(help) {
    for (int index = 0; index < linetypes_.Count(); ++index) {
      if (IsRealLinetype(linetypes_.GetAt(index)))
        offered_.push_back(static_cast<TableIndex>(index));
    }
  }

  TableIndex GetResult() const { return result_; }

 private:
  CListBox List() const { return CListBox(Item(IDC_LINETYPE_LIST)); }

  void OnInitDialog() override {
    Window().SetText(caption_);
    Item(IDC_HELP_BUTTON).Enable(help_.IsEnabled());
    List().SetRowHeight(kRowHeight);
    for (std::size_t row = 0; row < offered_.size(); ++row) {
      List().AddDrawnRow();
    }
  }

  void OnOK() override {
    if (!List().Selection()) {
      ShowMessageBox("Select a Line Type");
      return List().TabTo();
    }
    result_ = NamedLinetype();
    End(IDOK);
  }

  void OnClicked(int id) override {
    if (id == IDC_HELP_BUTTON) help_.Show(Window().Handle(), HelpTopic::kLinetypes);
  }

  void OnNotification(int id, int code) override {
    if (id == IDC_LINETYPE_NAME && code == EN_CHANGE) {
      if (const std::optional<int> row = NamedRow()) List().Select(*row);
    } else if (id == IDC_LINETYPE_LIST && (code == LBN_SELCHANGE || code == LBN_SETFOCUS)) {
      ShowSelectedName();
    } else if (id == IDC_LINETYPE_LIST && code == LBN_DBLCLK) {
      OnOK();
    }
  }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.itemID >= offered_.size()) return;
    const LinetypeRecord& linetype = linetypes_.GetAt(offered_[item.itemID]);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillSolidRect(item.hDC, item.rcItem, selected ? GetSysColor(COLOR_ACTIVECAPTION) : kWhite);
    DrawSample(item.hDC, item.rcItem, linetype, selected ? kWhite : kBlack);
    if (selected) {
      RECT mark = item.rcItem;
      InflateRect(&mark, -1, -1);
      DrawFocusRect(item.hDC, &mark);
    }
  }

  void ShowSelectedName() const {
    if (offered_.empty()) return;
    const int row = List().Selection().value_or(0);
    Item(IDC_LINETYPE_NAME).SetText(linetypes_.GetAt(offered_.at(row)).name);
    List().Select(row);
  }

  // The row of the first offered line type of that name, or none.
  std::optional<int> NamedRow() const {
    const std::string name = Item(IDC_LINETYPE_NAME).Text();
    const auto found = std::ranges::find_if(offered_, [&](TableIndex index) {
      return EqualsNoCase(linetypes_.GetAt(index).name, name);
    });
    if (found == offered_.end()) return std::nullopt;
    return static_cast<int>(found - offered_.begin());
  }

  TableIndex NamedLinetype() const {
    const std::optional<int> row = NamedRow();
    return row ? offered_[*row] : kNoIndex;
  }

  std::string caption_;
  const CLineTypeTable& linetypes_;
  const CDialogHelp& help_;
  // The table index of each row.
  std::vector<TableIndex> offered_;
  TableIndex result_ = kNoIndex;
};

}  // namespace

std::optional<TableIndex> ShowLinetypesDialog(HWND parent, const std::string& caption,
                                              const CLineTypeTable& linetypes,
                                              const CDialogHelp& help) {
  CLinetypesDlg dialog(caption, linetypes, help);
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.GetResult();
}

}  // namespace korvo
