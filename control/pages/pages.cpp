/*
 * Moves values between the dialog controls of three property pages and the properties of the
 * control they edit. LoadValues reads the properties into the dialog, with a fallback where a
 * property gives no value, and SaveValues writes them back. The check boxes go through helpers in
 * CKorvoPage, and the radio buttons through one table. A SaveValues that returns false refuses the
 * input, as only CConfigure does.
 */
#include "control/pages/pages.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "control/dialogs/dialogs.h"
#include "platform/text.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr DWORD kGeneralHelpContext = 1101;
constexpr DWORD kConfigureHelpContext = 1100;
constexpr DWORD kLtscaleHelpContext = 4000;

constexpr std::string_view kBrowseFilter =
    " Drawing Files (*.dwg) | *.dwg | DXF Files (*.dxf) | *.dxf | All Files (*.*) | *.* ||";

// A radio button, and the value of a property that it stands for.
struct Choice {
  int id;
  const wchar_t* property;
  short value;
};

// Both groups of radio buttons share this table, and a row ties a button to one property value. A
// new option needs just a row here and its button in the dialog template.
constexpr Choice kChoices[] = {
    {IDC_PAPER_SPACE, L"DrawingMode", -1}, {IDC_MODEL_SPACE, L"DrawingMode", 0},
    {IDC_TILE_MODE, L"DrawingMode", 1},    {IDC_UNITS_FRACTIONAL, L"Units", 0},
    {IDC_UNITS_SCIENTIFIC, L"Units", 1},   {IDC_UNITS_DECIMAL, L"Units", 2},
    {IDC_UNITS_ENGINEERING, L"Units", 3},  {IDC_UNITS_ARCHITECTURAL, L"Units", 4},
};

// None unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text) {
  const char* const last = text.data() + text.size();
  double value = 0.0;
  // from_chars ignores the locale and skips no white space, so callers trim first. "1.5" passes;
  // "1,5" stops at the comma and "1e999" is out of range, so both give none. It also accepts "inf"
  // and "nan", which the finite test turns away.
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void CKorvoPage::LoadCheck(int id, const wchar_t* property) const {
  Item(id).Check(GetProperty(property).As<bool>().value_or(false));
}

void CKorvoPage::SaveCheck(int id, const wchar_t* property) const {
  SetProperty(property, Item(id).IsChecked());
}

std::wstring CKorvoPage::HelpFile() const {
  // A property that cannot be read counts as 0, which means no help file.
  return GetProperty(L"EnableHelp").As<short>().value_or(0) != 0 ? L"Mapsy.hlp" : L"";
}

bool CKorvoPage::OnHelp() {
  WinHelpA(Window(), "plotlens.hlp", HELP_CONTEXT, helpContext_);
  return true;
}

CGeneralPage::CGeneralPage()
    : CKorvoPage(IDD_GENERAL_PAGE, IDS_GENERAL_PAGE, kGeneralHelpContext) {}

void CGeneralPage::LoadValues() {
  LoadCheck(IDC_SAVE_REDLINE_ON_EXIT, L"SaveRedlineOnExit");
  LoadCheck(IDC_OPEN_WITH_REDLINE, L"OpenWithRedline");
  Item(IDC_DRAWING_NAME).SetText(GetProperty(L"DrawingName").As<std::string>().value_or(""));
}

bool CGeneralPage::SaveValues() {
  SaveCheck(IDC_SAVE_REDLINE_ON_EXIT, L"SaveRedlineOnExit");
  SaveCheck(IDC_OPEN_WITH_REDLINE, L"OpenWithRedline");
  SetProperty(L"DrawingName", Item(IDC_DRAWING_NAME).Text());
  return true;
}

bool CGeneralPage::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND || wParam != IDC_BROWSE_DRAWING) return false;
  // Fills in the edit box only; the DrawingName property changes when SaveValues runs.
  if (const auto path = ShowOpenDialog(Window(), kBrowseFilter))
    Item(IDC_DRAWING_NAME).SetText(*path);
  return true;
}

CMyPropertyPage2::CMyPropertyPage2()
    : CKorvoPage(IDD_CONFIGURE_PAGE, IDS_CONFIGURE_PAGE, kConfigureHelpContext) {}

void CMyPropertyPage2::LoadValues() {
  LoadCheck(IDC_DRAW_UCS_ICON, L"DrawUCSIcon");
  LoadCheck(IDC_DRAW_VPORT_RECT, L"DrawVPortRect");
  LoadCheck(IDC_QTEXT_MODE, L"QtextMode");
  for (const Choice& choice : kChoices) {
    // Sets or clears each button, so with Units at 2 only the decimal button of that group ends up
    // checked. A property without a value equals no choice and leaves its whole group clear.
    Item(choice.id).Check(GetProperty(choice.property).As<short>() == choice.value);
  }
}

bool CMyPropertyPage2::SaveValues() {
  SaveCheck(IDC_DRAW_UCS_ICON, L"DrawUCSIcon");
  SaveCheck(IDC_DRAW_VPORT_RECT, L"DrawVPortRect");
  SaveCheck(IDC_QTEXT_MODE, L"QtextMode");
  for (const Choice& choice : kChoices) {
    // A group with no checked button writes nothing, and its property keeps its value.
    if (Item(choice.id).IsChecked()) SetProperty(choice.property, choice.value);
  }
  return true;
}

CConfigure::CConfigure() : CKorvoPage(IDD_LTSCALE_PAGE, IDS_LTSCALE_PAGE, kLtscaleHelpContext) {}

void CConfigure::LoadValues() {
  LoadCheck(IDC_ENABLE_LTSCALE, L"EnableLtscale");
  const double scale = GetProperty(L"Ltscale").As<double>().value_or(0.0);
  // Fifteen digits are as many as a double surely keeps, so 0.1 is not shown with a tail of
  // rounding noise.
  Item(IDC_LTSCALE).SetText(FormatGeneral(scale, std::numeric_limits<double>::digits10));
}

bool CConfigure::SaveValues() {
  // The number matters only while the box is checked; otherwise the text is ignored and Ltscale
  // stays as it was.
  if (Item(IDC_ENABLE_LTSCALE).IsChecked()) {
    const std::optional<double> scale = ParseNumber(Trim(Item(IDC_LTSCALE).Text()));
    if (!scale) {
      MessageBoxA(Window(), "Please enter a number.", "Korvo", MB_ICONEXCLAMATION);
      Item(IDC_LTSCALE).TabTo();
      // Leaves before either property is written, so a refused page changes nothing.
      return false;
    }
    SetProperty(L"Ltscale", *scale);
  }
  // Comes after the scale, so that switching it on finds the new number already in place.
  SaveCheck(IDC_ENABLE_LTSCALE, L"EnableLtscale");
  return true;
}

}  // namespace korvo
