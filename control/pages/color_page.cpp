/*
 * Lets the user pick BackColor from a list of named colours or from the colour dialog, with a
 * swatch showing the choice. The page keeps the choice in color_: LoadValues fills it from the
 * property, Choose changes it and marks the page modified, and SaveValues writes it back.
 * ShowColor keeps list, swatch and color_ in step.
 */
#include "control/pages/color_page.h"

#include <algorithm>

#include "control/dialogs/dialogs.h"
#include "control/dialogs/painting.h"
#include "control/identifiers.h"
#include "control/ole/control.h"
#include "res/resource.h"

namespace korvo {
namespace {

// The high bit marks an OLE colour whose low bits are a system colour index: COLOR_WINDOW, 5,
// becomes 0x80000005.
constexpr DWORD kSystemColor = 0x80000000;

struct NamedColor {
  const char* name;
  OleColor color;
};

// A row of the list box is used as an index into this array, so the list must show the rows in
// this order, unsorted.
constexpr NamedColor kNamedColors[] = {
    {"White", OleColor{kWhite}},
    {"Ivory", OleColor{Rgb(255, 255, 240)}},
    {"Light grey", OleColor{Rgb(192, 192, 192)}},
    {"Dark grey", OleColor{Rgb(64, 64, 64)}},
    {"Navy", OleColor{Rgb(0, 0, 128)}},
    {"Black", OleColor{kBlack}},
    {"Window background", OleColor{kSystemColor | COLOR_WINDOW}},
    {"Button face", OleColor{kSystemColor | COLOR_BTNFACE}},
};

}  // namespace

CLSID AvailableColorPage() {
  // Asks for the class factory rather than reading the registry, so a page that is registered but
  // cannot be loaded counts as absent.
  ComPtr<IClassFactory> stock;
  CoGetClassObject(kStockColorPage, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                   stock.PutVoid());
  return stock ? kStockColorPage : kColorPageId;
}

CColorPage::CColorPage() : COlePropertyPage(IDD_COLOR_PAGE, IDS_COLOR_PAGE) {}

void CColorPage::LoadValues() {
  List().Clear();
  for (const NamedColor& named : kNamedColors) {
    List().AddRow(named.name);
  }
  ShowColor(GetProperty(L"BackColor").As<OleColor>().value_or(OleColor{kWhite}));
}

bool CColorPage::SaveValues() {
  SetProperty(L"BackColor", color_);
  return true;
}

bool CColorPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const COLORREF shown = COleControl::TranslateColor(color_);
  if (message == WM_DRAWITEM) {
    const auto& swatch = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    DrawSwatch(swatch.hDC, swatch.rcItem, shown);
  } else if (message == WM_COMMAND && wParam == MAKEWPARAM(IDC_BACK_COLOR_LIST, LBN_SELCHANGE)) {
    if (const auto row = List().Selection()) Choose(kNamedColors[*row].color);
  } else if (message == WM_COMMAND && wParam == IDC_BACK_COLOR_CUSTOM) {
    if (const auto custom = ShowColorDialog(Window(), shown)) Choose(OleColor{*custom});
  } else {
    return false;
  }
  return true;
}

CListBox CColorPage::List() const {
  return CListBox(CWnd(Window()).Item(IDC_BACK_COLOR_LIST));
}

void CColorPage::ShowColor(OleColor color) {
  color_ = color;
  const auto* const named = std::ranges::find(kNamedColors, color, &NamedColor::color);
  // Compares the stored values, not the visible colours: navy selects row 4, while a colour
  // outside the array gives -1, which leaves no row selected.
  List().Select(named != std::end(kNamedColors) ? static_cast<int>(named - kNamedColors) : -1);
  CWnd(Window()).Item(IDC_BACK_COLOR_SWATCH).Invalidate();
}

// For the user's choices only. LoadValues calls ShowColor directly, so that loading does not mark
// the page as modified.
void CColorPage::Choose(OleColor color) {
  ShowColor(color);
  SetModifiedFlag();
}

}  // namespace korvo
