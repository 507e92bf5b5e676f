#include <algorithm>
#include <vector>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/painting.h"
#include "document/drawing_doc.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr int kRowHeight = 20;
constexpr int kLastCheckBoxX = 15;
constexpr POINT kTextOffset{22, 3};

// A list of blocks, each with a check box that the mouse toggles.
class CBlockListBox final : public CSubclass {
 public:
  struct Row {
    std::string text;
    int blockIndex;
    bool checked;
  };

  const std::vector<Row>& Rows() const { return rows_; }

  void Add(Row row) {
    rows_.push_back(std::move(row));
    List().AddDrawnRow();
  }

  void CheckAll(bool checked) {
    for (Row& row : rows_) {
      row.checked = checked;
    }
    Window().Invalidate();
  }

  void DrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.itemID >= rows_.size()) return;
    const Row& row = rows_[item.itemID];
    const RECT& rect = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    BeginListRow(item.hDC, rect, selected);
    DrawCheckBox(item.hDC, rect.left, rect.top, row.checked);
    DrawLabel(item.hDC,
              {rect.left + kTextOffset.x, rect.top + kTextOffset.y, rect.right, rect.bottom},
              row.text);
    if (selected) DrawFocusRect(item.hDC, &rect);
  }

  // The row that a key leads to. The page keys make it the top one.
  int OnKey(int key) const {
    const CListBox list = List();
    if (key != VK_PRIOR && key != VK_NEXT) return list.RowAfterKey(key).value_or(list.Caret());

    const int page = list.ClientRect().bottom / kRowHeight;
    const int wanted =
        key == VK_PRIOR ? list.Caret() - page : std::min(list.Caret() + page, list.Count() - page);
    const int row = std::max(wanted, 0);
    list.Send(LB_SETTOPINDEX, row);
    return row;
  }

 private:
  CListBox List() const { return CListBox(Window()); }

  static void DrawCheckBox(HDC dc, int x, int y, bool checked) {
    DrawSwatch(dc, {x + 2, y + 2, x + 18, y + 18}, kWhite);
    if (!checked) return;
    DrawStrokes(dc, {{x + 4, y + 4}, {x + 15, y + 15}});
    DrawStrokes(dc, {{x + 4, y + 15}, {x + 16, y + 4}});
  }

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    const LRESULT result = Default(message, wParam, lParam);
    if (message == WM_LBUTTONDOWN) OnLButtonDown(MousePoint(lParam));
    return result;
  }

  void OnLButtonDown(POINT point) {
    const std::optional<int> row = List().RowAt(point);
    const bool isBetweenRows = point.y % kRowHeight == 0;
    if (!row || isBetweenRows || point.x > kLastCheckBoxX) return;
    rows_.at(*row).checked ^= true;
    Window().Invalidate();
  }

  std::vector<Row> rows_;
};

class CBlocksDlg final : public CDialog {
 public:
  explicit CBlocksDlg(CBlockTable& blocks) : CDialog(IDD_BLOCKS), blocks_(blocks) {}

 private:
  void OnInitDialog() override {
    list_.Attach(Item(IDC_BLOCK_LIST));
    CListBox(list_.Window()).SetRowHeight(kRowHeight);
    for (int index = 0; index < blocks_.Count(); ++index) {
      const CBlockDef& block = blocks_.GetAt(index);
      if ((block.flags & TableRecord::kDeleted) != 0) continue;
      list_.Add({block.name + '[' + std::to_string(index) + ']', index, block.visible});
    }
  }

  void OnOK() override {
    for (const CBlockListBox::Row& row : list_.Rows()) {
      blocks_.GetAt(row.blockIndex).visible = row.checked;
    }
    End(IDOK);
  }

  void OnClicked(int id) override {
    if (id == IDC_BLOCKS_SHOW_ALL) list_.CheckAll(true);
    if (id == IDC_BLOCKS_HIDE_ALL) list_.CheckAll(false);
  }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override { list_.DrawItem(item); }
  int OnVKeyToItem(int key) override { return list_.OnKey(key); }

  CBlockTable& blocks_;
  CBlockListBox list_;
};

}  // namespace

ResultCode ShowBlocksDialog(HWND parent, CDrawingDoc& document) {
  const std::shared_ptr<CDrawing> drawing = document.ShareDrawing();
  if (!drawing) return kErrorCancelled;
  return CBlocksDlg(drawing->State().blocks).DoModal(parent) == IDOK ? kSuccess : kErrorCancelled;
}

}  // namespace korvo
