#include <functional>
#include <utility>

#include "control/dialogs/dialog.h"
#include "control/dialogs/layers/choosers.h"
#include "control/dialogs/layers/palette.h"
#include "control/dialogs/painting.h"
#include "drawing/colors.h"
#include "res/resource.h"

namespace korvo {
namespace {

// Where a grid lies in the dialog, and how large its cells are.
struct GridPlace {
  RECT rect;
  SIZE cell;
};

// One row of cells in a group box that is `slots` cells wide.
GridPlace RowPlace(const RECT& group, int slots) {
  const LONG cellWidth = (group.right - group.left) / slots;
  const LONG quarter = (group.bottom - group.top) / 4;
  const RECT rect{group.left + cellWidth / 2, group.top + quarter + 5, group.right - cellWidth / 2,
                  group.bottom - quarter};
  return {rect, {cellWidth, rect.bottom - rect.top}};
}

GridPlace TablePlace(const RECT& group, const ColorGrid& grid) {
  constexpr LONG kMargins = 20;
  const SIZE cell{(group.right - group.left - kMargins) / grid.columns,
                  (group.bottom - group.top - kMargins) / grid.Rows()};
  const LONG left = group.left + kMargins / 2;
  const LONG top = group.top + kMargins;
  return {{left, top, left + grid.columns * cell.cx, top + grid.Rows() * cell.cy}, cell};
}

CWnd CreateStatic(CWnd dialog, int id, const RECT& rect, DWORD style) {
  return CWnd(CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, dialog.Handle(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ModuleHandle(),
                              nullptr));
}

// A grid of colours to click on.
class CColorCellWnd final : public CSubclass {
 public:
  CColorCellWnd(ColorGrid grid, std::function<void(ColorIndex)> onChosen)
      : grid_(std::move(grid)), onChosen_(std::move(onChosen)) {}

  const ColorGrid& Grid() const { return grid_; }

  void Create(CWnd dialog, int id, const GridPlace& place) {
    cell_ = place.cell;
    Attach(CreateStatic(dialog, id, place.rect, SS_NOTIFY));
  }

  void ClearSelection() {
    if (std::exchange(selectedCell_, std::nullopt)) Window().Invalidate();
  }

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) {
      OnPaint();
    } else if (message == WM_LBUTTONDOWN) {
      OnLButtonDown(MousePoint(lParam));
    } else {
      return Default(message, wParam, lParam);
    }
    return 0;
  }

  RECT CellRect(int cell) const {
    const LONG left = cell % grid_.columns * cell_.cx;
    const LONG top = cell / grid_.columns * cell_.cy;
    return {left + 1, top + 1, left + cell_.cx, top + cell_.cy};
  }

  void OnPaint() const {
    const PaintDC dc(Window().Handle());
    for (int cell = 0; cell < std::ssize(grid_.colors); ++cell) {
      DrawSwatch(dc.Get(), CellRect(cell), ColorIndexToRgb(grid_.colors[cell]));
    }
    // The cells of the full palette are too small for a mark.
    if (selectedCell_ && grid_.Rows() == 1) {
      RECT mark = CellRect(*selectedCell_);
      InflateRect(&mark, -2, -2);
      DrawFocusRect(dc.Get(), &mark);
    }
  }

  void OnLButtonDown(POINT point) {
    for (int cell = 0; cell < std::ssize(grid_.colors); ++cell) {
      RECT rect = CellRect(cell);
      // The line between two cells belongs to the later one.
      --rect.left;
      --rect.top;
      if (!PtInRect(&rect, point)) continue;
      onChosen_(grid_.colors[cell]);
      selectedCell_ = cell;
      Window().Invalidate();
    }
  }

  ColorGrid grid_;
  std::function<void(ColorIndex)> onChosen_;
  SIZE cell_{};
  std::optional<int> selectedCell_;
};

class CColorPaletteDlg final : public CDialog {
 public:
  CColorPaletteDlg(std::string caption, const CDialogHelp& help)
      : CDialog(IDD_COLOR_PALETTE), caption_(std::move(caption)), help_(help) {}

  ColorIndex GetColorIndex() const { return color_; }

 private:
  void OnInitDialog() override {
    Window().SetText(caption_);
    Item(IDC_HELP_BUTTON).Enable(help_.IsEnabled());

    const auto group = [this](int id) { return Item(id).RectInParent(); };
    standard_.Create(Window(), IDC_STANDARD_COLORS, RowPlace(group(IDC_STANDARD_COLORS_GROUP), 11));
    greys_.Create(Window(), IDC_GREY_SHADES, RowPlace(group(IDC_GREY_SHADES_GROUP), 7));
    full_.Create(Window(), IDC_FULL_PALETTE,
                 TablePlace(group(IDC_FULL_PALETTE_GROUP), full_.Grid()));

    const RECT edit = Item(IDC_COLOR_NAME).RectInParent();
    CreateStatic(Window(), IDC_COLOR_SWATCH,
                 {edit.right + 30, edit.top, edit.right + 130, edit.bottom}, SS_OWNERDRAW);
  }

  void OnClicked(int id) override {
    if (id == IDC_HELP_BUTTON) help_.Show(Window().Handle(), HelpTopic::kColorPalette);
  }

  void OnNotification(int id, int code) override {
    if (id != IDC_COLOR_NAME || code != EN_CHANGE) return;
    color_ = ParseColor(Item(IDC_COLOR_NAME).Text()).value_or(color_);
    Item(IDC_COLOR_SWATCH).Invalidate();
    for (CColorCellWnd* const grid : {&standard_, &greys_, &full_}) {
      grid->ClearSelection();
    }
  }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    RECT swatch = item.rcItem;
    InflateRect(&swatch, -2, -2);
    DrawSwatch(item.hDC, swatch, ColorIndexToRgb(color_));
  }

  // A click types the colour, so that the edit box is the one place where it is chosen.
  CColorCellWnd MakeGrid(ColorGrid grid) {
    return {std::move(grid),
            [this](ColorIndex color) { Item(IDC_COLOR_NAME).SetText(ColorText(color)); }};
  }

  std::string caption_;
  const CDialogHelp& help_;
  CColorCellWnd standard_ = MakeGrid(StandardColors());
  CColorCellWnd greys_ = MakeGrid(GreyShades());
  CColorCellWnd full_ = MakeGrid(FullPalette());
  ColorIndex color_ = 0;
};

}  // namespace

std::optional<ColorIndex> ShowColorPaletteDialog(HWND parent, const std::string& caption,
                                                 const CDialogHelp& help) {
  CColorPaletteDlg dialog(caption, help);
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.GetColorIndex();
}

}  // namespace korvo
