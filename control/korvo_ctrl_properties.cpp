// The control's properties: what a change does, which are kept, and how browsers show them.

#include <cmath>

#include "control/korvo_ctrl.h"
#include "control/pages/color_page.h"
#include "control/pages/property_frame.h"
#include "platform/path.h"

namespace korvo {
namespace {

// DisplayString finds a value's text by position, so each entry has to stand at the index of its
// own number. The text must also start with a one-digit number, because the dash is put in after
// the first character.
constexpr PredefinedString kUnitsChoices[] = {
    {L"0 Fractional", 0},  {L"1 Scientific", 1},   {L"2 Decimal", 2},
    {L"3 Engineering", 3}, {L"4 Architecturl", 4},
};

// The same rule of position and one leading digit holds here. The last entry also serves as the
// text for a value outside the list.
constexpr PredefinedString kEnableHelpChoices[] = {
    {L"0 Disable", 0},
    {L"1 Enable Standard", 1},
    {L"2 Enable User defined", 2},
};

// A value is displayed as its choice is listed, with a dash after the number.
std::wstring DisplayString(std::span<const PredefinedString> choices, short value,
                           const PredefinedString& otherwise) {
  // std::ssize is signed, so a negative value fails the first test and a large one the second;
  // neither indexes the table.
  const bool listed = value >= 0 && value < std::ssize(choices);
  // "2 Decimal" becomes "2 - Decimal": the two characters go in at position 1, before the space
  // that is already there.
  return std::wstring((listed ? choices[value] : otherwise).text).insert(1, L" -");
}

}  // namespace

// The change handlers take no argument and read the new value from properties_, so the field has
// to be set before its handler runs. SaveRedlineOnExit is tied to saveRedlineOnExitProperty, the
// value the host sees, and not to saveRedlineOnExit, the value in force. IDs with a named constant
// are those that other functions here compare against.
std::vector<DispatchEntry> CKorvoCtrl::PropertyEntries() {
  using P = KorvoProperties;
  using Self = CKorvoCtrl;
  constexpr auto kSimple = &Self::OnSimplePropertyChanged;
  return {
      Property(kDrawingNameProperty, L"DrawingName", &P::drawingName, &Self::OnDrawingNameChanged),
      Property(2, L"ColorUICaption", &P::colorUICaption,
               &Self::OnCaptionChanged<&P::colorUICaption, &DialogCaptions::colors>),
      Property(3, L"EnableMenu", &P::enableMenu, kSimple),
      Property(4, L"LTypeUICaption", &P::ltypeUICaption,
               &Self::OnCaptionChanged<&P::ltypeUICaption, &DialogCaptions::linetypes>),
      Property(5, L"LayerUICaption", &P::layerUICaption,
               &Self::OnCaptionChanged<&P::layerUICaption, &DialogCaptions::layers>),
      Property(6, L"VPointUICaption", &P::vpointUICaption,
               &Self::OnCaptionChanged<&P::vpointUICaption, &DialogCaptions::viewPoint>),
      Property(7, L"EnableRightClickMenu", &P::enableRightClickMenu, kSimple),
      Property(8, L"EnableMainMenu", &P::enableMainMenu, kSimple),
      Property(9, L"DrawVPortRect", &P::drawVPortRect, kSimple),
      Property(10, L"DrawUCSIcon", &P::drawUcsIcon, kSimple),
      Property(11, L"DrawingMode", &P::drawingMode, &Self::OnDrawingModeChanged),
      Property(12, L"SaveRedlineOnExit", &P::saveRedlineOnExitProperty,
               &Self::OnSaveRedlineOnExitChanged),
      Property(13, L"OpenWithRedline", &P::openWithRedline, kSimple),
      Property(kUnitsProperty, L"Units", &P::units, kSimple),
      Property(15, L"EnableRedlining", &P::enableRedlining, kSimple),
      Property(16, L"EnableLtscale", &P::enableLtscale, kSimple),
      Property(17, L"Ltscale", &P::ltscale, &Self::OnLtscaleChanged),
      Property(18, L"EnableAboutBox", &P::enableAboutBox, &Self::OnHelpMenuPropertyChanged),
      Property(19, L"LogoName", &P::logoName, kSimple),
      Property(kEnableHelpProperty, L"EnableHelp", &P::enableHelp,
               &Self::OnHelpMenuPropertyChanged),
      Property(21, L"QtextMode", &P::qtextMode, &Self::OnQtextModeChanged),
      AccessorProperty(DISPID_BACKCOLOR, L"BackColor", &Self::GetBackColor, &Self::SetBackColor),
      ReadOnlyProperty(DISPID_READYSTATE, L"ReadyState", &Self::GetReadyState),
  };
}

// One routine serves both loading and saving, so a property added here is kept and restored by the
// same line. Properties without a line here, such as Units or Ltscale, are not kept by this
// function.
void CKorvoCtrl::DoPropExchange(CPropExchange& exchange) {
  exchange.ExchangeVersion(1, 0);
  COleControl::DoPropExchange(exchange);
  exchange.Exchange(L"DrawingName", properties_.drawingName, "");
  exchange.Exchange(L"EnableMenu", properties_.enableMenu, 1);
  exchange.Exchange(L"LogoName", properties_.logoName, "");
  exchange.Exchange(L"EnableHelp", properties_.enableHelp, 1);
  // The stored name is EnableAbout, though scripts know the property as EnableAboutBox. Renaming
  // it would leave values kept under the old name unread.
  exchange.Exchange(L"EnableAbout", properties_.enableAboutBox, true);
  exchange.Exchange(L"EnableRightClickMenu", properties_.enableRightClickMenu, 1);
  exchange.Exchange(L"EnableMainMenu", properties_.enableMainMenu, 1);
  // Has to follow the exchange of EnableHelp and EnableAbout, whose new values decide the help
  // items.
  menu_.UpdateHelpItems();

  SetReadyState(READYSTATE_LOADED);
  // Saving ends here; what follows would drop a running download and replace the drawing that is
  // waiting.
  if (!exchange.IsLoading()) return;

  // Comes before the test for an empty name, so that a download begun for an earlier name is given
  // up in that case too.
  download_.Cancel();
  if (properties_.drawingName.empty()) return;
  const DrawingNameTarget target = TargetOfDrawingName();
  SetPendingName(target.path);
  // Without a window, a download waits for OnCreate.
  if (Window() != nullptr && target.kind == DrawingNameKind::kDownload) StartDownload();
  InvalidateControl();
}

// The name is only made pending or its download begun; the file itself is read when a paint or
// ReDraw opens it.
void CKorvoCtrl::OnDrawingNameChanged() {
  SetModifiedFlag();
  FollowDrawingName();
}

// Unlike a change of the DrawingName property, this leaves the modified flag alone, and it asks
// for the repaint itself.
void CKorvoCtrl::ShowDrawing(std::string name) {
  properties_.drawingName = std::move(name);
  FollowDrawingName();
  InvalidateControl();
}

// Refusal and a failed read return false before anything has changed, so the present drawing, name
// and download stay as they were. For a URL, true means only that the download was started.
bool CKorvoCtrl::ShowLinkedDrawing(std::string name) {
  DrawingNameTarget target = korvo::TargetOfDrawingName(name, IsBesidePage(GetClientSite().Get()));
  if (target.kind == DrawingNameKind::kRefused) return false;
  if (target.kind == DrawingNameKind::kDownload) {
    ShowDrawing(std::move(name));
    return true;
  }
  // The link is tried out on a separate drawing. Once its header and tables have been read, that
  // same object is handed on as pending_->opened, which OpenAndDraw passes to the document along
  // with the name.
  auto opened = std::make_shared<CDrawing>();
  if (opened->ReadHeaderAndTables(target.path, ToRect(ClientRect())) != kSuccess) return false;
  download_.Cancel();
  properties_.drawingName = std::move(name);
  // SetPendingName replaces pending_ as a whole, so the drawing already begun must be attached
  // after this call, not before.
  SetPendingName(std::move(target.path));
  pending_->opened = std::move(opened);
  InvalidateControl();
  return true;
}

// A name that is refused waits like a file that cannot be read, which shows the logo; the file
// layer opens no device.
void CKorvoCtrl::FollowDrawingName() {
  DrawingNameTarget target = TargetOfDrawingName();
  if (target.kind == DrawingNameKind::kDownload) return StartDownload();
  // Without this, the old download could still complete, and OnDownloadComplete would put its file
  // in place of the name set here.
  download_.Cancel();
  SetPendingName(std::move(target.path));
}

// Takes the path as a local file without asking TargetOfDrawingName what kind of name it is. The
// property keeps the path as given, while the pending drawing gets the resolved one.
void CKorvoCtrl::ShowLocalDrawing(std::string path) {
  download_.Cancel();
  SetPendingName(ResolvedPath(path));
  properties_.drawingName = std::move(path);
  SetModifiedFlag();
  InvalidateControl();
}

// One body serves the four caption properties, the template arguments naming the property and the
// drawing's caption it feeds. The property keeps its full text; the drawing gets at most
// kMaxLength characters.
template <std::string KorvoProperties::*property, std::string DialogCaptions::*caption>
void CKorvoCtrl::OnCaptionChanged() {
  if (Drawing() == nullptr) return;
  Drawing()->captions.*caption = (properties_.*property).substr(0, DialogCaptions::kMaxLength);
  SetModifiedFlag();
}

// Without a drawing the number just stays in the property, unchecked, until OnProperties applies
// it or an opened drawing overwrites it with its own mode.
void CKorvoCtrl::OnDrawingModeChanged() {
  if (Drawing() == nullptr) return;
  ApplyDrawingMode();
  SetModifiedFlag();
}

// A value that is no mode gives way to the document's.
void CKorvoCtrl::ApplyDrawingMode() {
  const auto mode = static_cast<SpaceMode>(properties_.drawingMode);
  // Relies on kPaper being the lowest mode and kViewportsOnly the highest; a mode added outside
  // that span would be turned away.
  const bool exists = mode >= SpaceMode::kPaper && mode <= SpaceMode::kViewportsOnly;
  if (exists) document_.SetDrawingMode(mode);
  properties_.drawingMode = static_cast<short>(document_.DrawingMode());
}

// Both values change at once here. StartDownload sets only the host's one, so that the drawing
// still on show is closed under the setting it had.
void CKorvoCtrl::OnSaveRedlineOnExitChanged() {
  properties_.saveRedlineOnExit = properties_.saveRedlineOnExitProperty;
  SetModifiedFlag();
}

void CKorvoCtrl::OnLtscaleChanged() {
  // The sign is dropped, so -2.5 is kept as 2.5; zero passes unchanged.
  properties_.ltscale = std::abs(properties_.ltscale);
  SetModifiedFlag();
}

void CKorvoCtrl::OnHelpMenuPropertyChanged() {
  if (!AmbientUserMode()) return;
  // A container that merges menus builds its own anew when the control activates.
  if (menu_.UpdateHelpItems()) ReactivateInPlace();
  SetModifiedFlag();
}

// Without a drawing the value does not last: OpenAndDraw replaces it with the mode of the next
// drawing that opens.
void CKorvoCtrl::OnQtextModeChanged() {
  if (Drawing() != nullptr) Drawing()->State().qtextMode = properties_.qtextMode;
  SetModifiedFlag();
}

void CKorvoCtrl::OnSimplePropertyChanged() {
  SetModifiedFlag();
}

void CKorvoCtrl::OnBackColorChanged() {
  // An OLE colour may name a system colour instead of holding RGB values, so it is translated
  // before the document gets it.
  document_.SetBackgroundColor(TranslateColor(GetBackColor()));
}

// Answers whether the dialog changed a property, which is not the same as whether the control is
// modified afterwards.
bool CKorvoCtrl::OnProperties(HWND parent) {
  const SpaceMode oldMode = document_.DrawingMode();
  properties_.drawingMode = static_cast<short>(oldMode);

  // The pages work through the properties, each of which marks the control when it is set.
  const bool wasModified = IsModified();
  // Cleared so that the flag, read after the dialog, tells of the dialog's changes alone. The
  // earlier state is put back below: a control modified before and left untouched by the pages
  // returns false but stays marked.
  SetModifiedFlag(false);
  COleControl::OnProperties(parent);
  const bool changed = IsModified();
  SetModifiedFlag(wasModified || changed);

  ApplyDrawingMode();  // without a drawing, setting the property has not reached the document
  const SpaceMode mode = document_.DrawingMode();
  if (Drawing() != nullptr && mode != oldMode) {
    // The active viewport belonged to the old mode, so it starts again at 0 or at none. Switching
    // to kFloating in a drawing with no paper viewports, for example, gives kNoViewport.
    const bool hasViewports =
        mode == SpaceMode::kTiled ||
        (mode == SpaceMode::kFloating && Drawing()->State().paperViewports.Count() > 0);
    document_.activeViewport = hasViewports ? 0 : CDrawingDoc::kNoViewport;
  }
  return changed;
}

bool CKorvoCtrl::ShowPropertyFrame(HWND owner) {
  return RunPropertyFrame(owner, *this);
}

std::vector<CLSID> CKorvoCtrl::GetPropPageIDs() const {
  return {kGeneralPageId, kConfigurePageId, kLtscalePageId, AvailableColorPage()};
}

std::optional<std::wstring> CKorvoCtrl::OnGetDisplayString(DISPID property) const {
  if (property == kUnitsProperty) {
    return DisplayString(kUnitsChoices, properties_.units, kUnitsChoices[0]);
  }
  if (property == kEnableHelpProperty) {
    // The fallbacks differ: an EnableHelp of 5 is shown as "2 - Enable User defined", whereas a
    // Units of 5 is shown as "0 - Fractional".
    return DisplayString(kEnableHelpChoices, properties_.enableHelp, kEnableHelpChoices[2]);
  }
  return std::nullopt;
}

std::span<const PredefinedString> CKorvoCtrl::OnGetPredefinedStrings(DISPID property) const {
  if (property == kUnitsProperty) return kUnitsChoices;
  if (property == kEnableHelpProperty) return kEnableHelpChoices;
  return {};
}

// The number beside each listed text is taken as both cookie and value, so no lookup is needed. A
// list whose cookies differed from its values would need one here.
std::optional<Variant> CKorvoCtrl::OnGetPredefinedValue(DISPID property, DWORD cookie) const {
  if (property == kUnitsProperty) return Variant(static_cast<long>(cookie));
  if (property == kEnableHelpProperty) return Variant(static_cast<short>(cookie));
  return std::nullopt;
}

std::optional<CLSID> CKorvoCtrl::OnMapPropertyToPage(DISPID property) const {
  if (property == kDrawingNameProperty) return kGeneralPageId;
  if (property == kUnitsProperty) return kConfigurePageId;
  if (property == DISPID_BACKCOLOR) return AvailableColorPage();
  return std::nullopt;
}

}  // namespace korvo
