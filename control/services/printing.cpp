#include "control/services/printing.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "control/korvo_ctrl.h"
#include "control/methods/methods.h"
#include "drawing/asker.h"
#include "platform/system.h"
#include "platform/win32/gdi_dc.h"
#include "platform/win32/wait_cursor.h"

#include <commdlg.h>

namespace korvo {
namespace {

enum class PrintRange { kWhole, kActiveViewport };

// For the length of a scope, a drawing that is set up for the screen is set up for paper.
class ScopedPaper {
 public:
  explicit ScopedPaper(CDrawingState& state)
      : state_(state),
        screenRect_(state.OutputRect()),
        background_(std::exchange(state.background, kWhite)) {
    for (CViewport& tile : state.tiles)
      TakePanIntoCenter(tile);
    for (CViewport& viewport : state.paperViewports)
      TakePanIntoCenter(viewport);
    TakePanIntoCenter(state.paperView);
  }

  ~ScopedPaper() {
    for (const auto& [viewport, view] : screenViews_)
      viewport->view = view;
    state_.background = background_;
    state_.SetScreenRect(screenRect_);
  }

  ScopedPaper(const ScopedPaper&) = delete;
  ScopedPaper& operator=(const ScopedPaper&) = delete;

 private:
  // A pan is counted in the pixels of the screen, and would come to next to nothing in a printer's.
  void TakePanIntoCenter(CViewport& viewport) {
    if (viewport.Scale() == 0.0) return;
    View& view = viewport.view;
    screenViews_.emplace_back(&viewport, view);
    view.center.x -= view.pan.x / viewport.Scale();
    view.center.y -= view.pan.y / viewport.Scale();
    view.pan = {};
  }

  CDrawingState& state_;
  Rect screenRect_;
  ColorRef background_;
  std::vector<std::pair<CViewport*, View>> screenViews_;
};

// The largest rectangle of the picture's proportions on the page, in its middle. A picture without
// area has none, and fills the page.
Rect FitOnPage(const Rect& page, const Rect& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return page;
  const double scale = std::min(static_cast<double>(page.Width()) / picture.Width(),
                                static_cast<double>(page.Height()) / picture.Height());
  const int width =
      std::clamp(static_cast<int>(std::lround(picture.Width() * scale)), 1, page.Width());
  const int height =
      std::clamp(static_cast<int>(std::lround(picture.Height() * scale)), 1, page.Height());
  const int left = page.left + (page.Width() - width) / 2;
  const int top = page.top + (page.Height() - height) / 2;
  return {left, top, left + width, top + height};
}

// What the screen shows of the drawing, or of the active viewport alone.
Rect ScreenPicture(CDrawingState& state, int activeViewport, PrintRange range) {
  if (range == PrintRange::kWhole) return state.OutputRect();
  const CViewport* const viewport = state.ModelViewport(activeViewport);
  return viewport != nullptr ? viewport->DeviceRect() : Rect{};
}

bool DrawPage(CKorvoCtrl& control, HDC printer, PrintRange range) {
  CDrawing* const drawing = control.Drawing();
  if (drawing == nullptr) return false;
  const CKorvoCtrl::DrawScope running(control);
  const WaitCursor waiting;
  CDrawingDoc& document = control.Document();
  const Rect page{0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
  const Rect screen = ScreenPicture(drawing->State(), document.activeViewport, range);
  const Rect picture = FitOnPage(page, screen);
  const double dotsPerPixel = screen.Width() > 0 ? 1.0 * picture.Width() / screen.Width() : 1.0;
  const ScopedPaper paper(drawing->State());

  const ScopedDCState state(printer);
  SetWindowOrgEx(printer, -1, -1, nullptr);
  // As the window's edge cuts the picture on the screen.
  IntersectClipRect(printer, picture.left, picture.top, picture.right, picture.bottom);
  CGdiDC surface(printer, dotsPerPixel);
  if (range == PrintRange::kWhole) return document.Draw(surface, picture, Medium::kPaper);
  return document.DrawActiveViewport(surface, picture) == kSuccess;
}

// A user is told how the page failed; a script is only answered, for nobody may be there to close
// a message.
ResultCode PrintDrawing(CKorvoCtrl& control, HDC printer, PrintRange range, Asker asker) {
  if (printer == nullptr || control.Drawing() == nullptr) return kErrorGeneral;
  // A driver may open dialogs of its own.
  const COleControl::ModalScope modal(control);
  const DOCINFOA job{sizeof job, "BRIX korvo", nullptr, nullptr, 0};
  if (StartDocA(printer, &job) <= 0) return kErrorGeneral;
  if (StartPage(printer) <= 0 || !DrawPage(control, printer, range)) {
    AbortDoc(printer);
    return kErrorGeneral;
  }

  const bool told = asker == Asker::kUser;
  const bool pageEnded = EndPage(printer) > 0;
  if (!pageEnded && told) control.MessageBoxOk("Error: User aborted the printer job.Printing ends");
  const bool jobEnded = EndDoc(printer) > 0;
  if (!jobEnded && told) control.MessageBoxOk("Error: User aborted the printer job.Document ends");
  return pageEnded && jobEnded ? kSuccess : kErrorGeneral;
}

// The profile has "device,driver,port". Only the device's name may hold blanks.
OwnedDC CreateDefaultPrinterDC() {
  std::string entry = ProfileString("windows", "device", ",,,");
  const std::size_t deviceEnd = entry.find(',');
  if (deviceEnd == 0 || deviceEnd == std::string::npos) return nullptr;
  const std::string device = entry.substr(0, deviceEnd);

  std::ranges::replace(entry, ',', ' ');
  std::istringstream rest(entry.substr(deviceEnd));
  std::string driver;
  std::string port;
  if (!(rest >> driver >> port)) return nullptr;
  return OwnedDC(CreateDCA(driver.c_str(), device.c_str(), port.c_str(), nullptr));
}

void FreeGlobal(HGLOBAL memory) {
  GlobalFree(memory);
}

}  // namespace

ResultCode Print(CKorvoCtrl& control) {
  control.ReadPendingDrawing();
  return PrintDrawing(control, CreateDefaultPrinterDC().get(), PrintRange::kWhole, Asker::kScript);
}

ResultCode PrintVport(CKorvoCtrl& control, short viewport) {
  control.ReadPendingDrawing();
  if (const ResultCode result = methods::SetActiveVPort(control, viewport); result < 0)
    return result;
  return PrintDrawing(control, CreateDefaultPrinterDC().get(), PrintRange::kActiveViewport,
                      Asker::kScript);
}

void OnFilePrint(CKorvoCtrl& control) {
  const COleControl::ModalScope modal(control);
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = modal.Owner();
  dialog.Flags =
      PD_ALLPAGES | PD_NOPAGENUMS | PD_RETURNDC | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
  dialog.nCopies = 1;
  const bool accepted = PrintDlgA(&dialog);
  const UniqueHandle<HGLOBAL, FreeGlobal> deviceMode(dialog.hDevMode);
  const UniqueHandle<HGLOBAL, FreeGlobal> deviceNames(dialog.hDevNames);
  const OwnedDC printer(dialog.hDC);
  if (!accepted) return;
  if (!printer) return control.MessageBoxOk("DC not available ");

  const PrintRange range =
      (dialog.Flags & PD_SELECTION) != 0 ? PrintRange::kActiveViewport : PrintRange::kWhole;
  if (PrintDrawing(control, printer.get(), range, Asker::kUser) < 0) {
    control.MessageBoxOk("Error in printing the drawing");
  }
}

}  // namespace korvo
