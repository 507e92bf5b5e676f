#include "control/dialogs/layers/layer_list_box.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "control/dialogs/painting.h"
#include "drawing/colors.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr int kRowHeight = 22;
constexpr int kTextTop = 2;

// Where the columns begin.
constexpr int kSwatchX = 1;
constexpr int kHighlightX = 20;
constexpr int kOnOffX = 34;
constexpr int kFrozenX = 75;
constexpr int kColorX = 102;
constexpr int kLinetypeX = 152;
constexpr int kNameX = 272;
constexpr int kMarginAfterName = 10;
constexpr int kMarkSize = 20;

struct ColumnTitle {
  int x;
  std::string_view text;
};

constexpr ColumnTitle kColumnTitles[] = {
    {kSwatchX, "Color"}, {kOnOffX, "On/Off"},      {kFrozenX, "F/T"},
    {kColorX, "  Clr"},  {kLinetypeX, "LineType"}, {kNameX, "LayerName"},
};

constexpr ColorRef kHeaderBackground = Rgb(192, 192, 192);

bool IsOnSwatch(int x) {
  return x >= 3 && x <= 17;
}

bool IsOnFrozenMark(int x) {
  return x > kFrozenX && x < kFrozenX + kMarkSize;
}

bool IsKeyDown(int key) {
  return GetKeyState(key) < 0;
}

// The bitmap's white takes the colour of the row.
void DrawMark(HDC dc, int x, int y, HBITMAP bitmap, ColorRef background) {
  const OwnedDC source(CreateCompatibleDC(dc));
  const GdiObject<HBRUSH> brush(CreateSolidBrush(background));
  const ScopedSelection selectedBitmap(source.get(), bitmap);
  const ScopedSelection selectedBrush(dc, brush.get());
  BitBlt(dc, x, y, kMarkSize, kMarkSize, source.get(), 0, 0, MERGECOPY);
}

std::string ColorNumberText(ColorIndex color) {
  char text[8];
  std::snprintf(text, sizeof text, "%5d", color);
  return text;
}

}  // namespace

void Freeze(LayerRecord& layer) {
  layer.flags |= LayerRecord::kFrozen;
}

void Thaw(LayerRecord& layer) {
  layer.flags &= ~LayerRecord::kFrozen;
  layer.color = static_cast<ColorIndex>(std::abs(layer.color));
}

CLayerListBox::CLayerListBox(const CLineTypeTable& linetypes)
    : linetypes_(linetypes),
      on_(LoadBitmapResource(IDB_LAYER_ON)),
      off_(LoadBitmapResource(IDB_LAYER_OFF)),
      frozen_(LoadBitmapResource(IDB_LAYER_FROZEN)),
      thawed_(LoadBitmapResource(IDB_LAYER_THAWED)) {}

void CLayerListBox::Create(CWnd list, CWnd header) {
  Attach(list);
  header_ = header;
  List().SetRowHeight(kRowHeight);
}

void CLayerListBox::Show(std::vector<LayerRecord*> layers) {
  const CListBox list = List();
  const LRESULT topRow = list.Send(LB_GETTOPINDEX);
  list.Send(WM_SETREDRAW, FALSE);
  list.Clear();
  rows_ = std::move(layers);
  for (const LayerRecord* const layer : rows_) {
    list.AddDrawnRow();
    list.Widen(kNameX + TextWidth(list, layer->name) + kMarginAfterName);
  }
  list.Send(WM_SETREDRAW, TRUE);
  list.Send(LB_SETTOPINDEX, topRow);
  header_.Invalidate();
}

std::vector<LayerRecord*> CLayerListBox::SelectedLayers() const {
  std::vector<LayerRecord*> layers;
  for (const int row : List().SelectedRows()) {
    layers.push_back(rows_.at(row));
  }
  return layers;
}

void CLayerListBox::DrawItem(const DRAWITEMSTRUCT& item) const {
  if (item.itemID >= rows_.size()) return;
  const LayerRecord& layer = *rows_[item.itemID];
  const HDC dc = item.hDC;
  const auto [left, top, right, bottom] = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;

  // As wide as the list scrolls, or the focus rectangle's edge would be scrolled into the row.
  const auto extent = static_cast<LONG>(Window().Send(LB_GETHORIZONTALEXTENT));
  const RECT highlight{left + kHighlightX, top, std::max(right, extent), bottom};
  const ColorRef background = BeginListRow(dc, highlight, selected);
  DrawSwatch(dc, {left + kSwatchX, top + 1, left + 19, top + 19}, kWhite);
  FillSolidRect(dc, {left + 3, top + 3, left + 17, top + 17}, ColorIndexToRgb(layer.color));
  DrawMark(dc, left + kOnOffX, top, (layer.color >= 0 ? on_ : off_).get(), background);
  DrawMark(dc, left + kFrozenX, top, (layer.IsFrozen() ? frozen_ : thawed_).get(), background);

  const auto drawColumn = [&, row = item.rcItem](int from, int to, const std::string& text) {
    DrawLabel(dc, {row.left + from, row.top + kTextTop, row.left + to, row.bottom}, text);
  };
  const std::string& linetype = linetypes_.GetAt(layer.linetype).name;
  drawColumn(kColorX, kLinetypeX, ColorNumberText(layer.color));
  drawColumn(kLinetypeX, kNameX, linetype + '(' + std::to_string(layer.linetype) + ')');
  drawColumn(kNameX, kMaxDeviceCoordinate, layer.name);
  if (selected) DrawFocusRect(dc, &highlight);
}

void CLayerListBox::DrawHeader(const DRAWITEMSTRUCT& item) const {
  const RECT& rect = item.rcItem;
  const ScopedDCState state(item.hDC);
  IntersectClipRect(item.hDC, rect.left, rect.top, rect.right, rect.bottom);
  FillSolidRect(item.hDC, rect, kHeaderBackground);
  SetTextColor(item.hDC, kBlack);
  SetBkMode(item.hDC, TRANSPARENT);
  const int origin = rect.left + GetSystemMetrics(SM_CXEDGE) - ScrollOffset();
  for (const ColumnTitle& title : kColumnTitles) {
    DrawLabel(item.hDC, {origin + title.x, rect.top, kMaxDeviceCoordinate, rect.bottom},
              title.text);
  }
}

std::optional<int> CLayerListBox::OnKey(int key) const {
  const CListBox list = List();
  if (IsKeyDown(VK_CONTROL)) return std::nullopt;
  if (key == VK_LEFT) list.Send(WM_HSCROLL, SB_LINELEFT);
  if (key == VK_RIGHT) list.Send(WM_HSCROLL, SB_LINERIGHT);
  // With Shift the list selects from its anchor to the new row.
  if (key == VK_HOME || key == VK_END) list.Send(LB_SETANCHORINDEX, list.Caret());
  return list.RowAfterKey(key);
}

LRESULT CLayerListBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN && ScrollOffset() == 0) {
    OnLButtonDown(wParam, lParam);
    return 0;
  }
  const LRESULT result = Default(message, wParam, lParam);
  if (message == WM_HSCROLL) header_.Invalidate();
  return result;
}

void CLayerListBox::OnLButtonDown(WPARAM keys, LPARAM position) {
  const POINT point = MousePoint(position);
  const std::optional<int> row = List().RowAt(point);
  if (row && IsOnFrozenMark(point.x)) {
    LayerRecord& layer = *rows_.at(*row);
    const bool wasFrozen = layer.IsFrozen();
    Thaw(layer);
    if (!wasFrozen) Freeze(layer);
    return Window().Invalidate();
  }

  Default(WM_LBUTTONDOWN, keys, position);
  if (row && IsOnSwatch(point.x)) {
    // The palette will take the mouse, so the list would never see the click end.
    Window().Send(WM_LBUTTONUP, keys, position);
    CWnd(GetParent(Window().Handle())).Send(WM_COMMAND, IDC_LAYER_COLOR);
  }
}

int CLayerListBox::ScrollOffset() const {
  return GetScrollPos(Window().Handle(), SB_HORZ);
}

}  // namespace korvo
