#pragma once

#include <memory>
#include <optional>
#include <string>

#include "control/identifiers.h"
#include "control/input/client_dc.h"
#include "control/input/control_menu.h"
#include "control/input/mouse.h"
#include "control/ole/control.h"
#include "control/ole/session_watch.h"
#include "control/services/download.h"
#include "control/services/hyperlink.h"
#include "document/drawing_doc.h"
#include "platform/file.h"

namespace korvo {

// The control's own properties, with the values that they start with.
struct KorvoProperties : ViewerSettings {
  std::string colorUICaption;
  std::string ltypeUICaption;
  std::string layerUICaption;
  std::string vpointUICaption;
  std::string logoName;
  short enableMenu = 1;
  short enableRightClickMenu = 1;
  short enableMainMenu = 1;
  short enableHelp = 1;   // 0 none, 1 the help file, any other value the Help event
  short drawingMode = 1;  // a SpaceMode
  short units = 0;        // a UnitMode
  bool enableRedlining = true;
  bool enableAboutBox = true;
  bool qtextMode = false;
  // What SaveRedlineOnExit reads. A download clears it, but the setting that the document obeys
  // follows only once the drawing that is still shown has been closed with its markup.
  bool saveRedlineOnExitProperty = true;
};

// The ActiveX control: a document, its properties, and the moments at which a drawing is read.
//
// A drawing is replaced only by a paint, and never under a dialog or a running draw. An event
// handler can paint, so ask for the drawing again after firing one.
class CKorvoCtrl final : public COleControl,
                         private CDrawingPathProperty::Listener,
                         private CSessionWatch::Listener {
 public:
  static const ControlClass kClass;
  // What a method answers when it is handed a number that is not finite.
  static constexpr short kRefusedArgument = kErrorGeneral;

  CKorvoCtrl();
  ~CKorvoCtrl() override;

  KorvoProperties& Properties() { return properties_; }
  CDrawingDoc& Document() { return document_; }
  // Null without a drawing, and while it is being drawn: a draw that shows a message box lets the
  // host run.
  CDrawing* Drawing() const { return drawRunning_ ? nullptr : document_.Drawing(); }
  CRedlineManager* Redlines() const { return Drawing() ? &Drawing()->Redlines() : nullptr; }

  CMouse& Mouse() { return mouse_; }
  CControlMenu& Menu() { return menu_; }
  // For what shows at once, without a paint.
  CClientDC Screen() const { return CClientDC(Window()); }

  // Sets DrawingName to a path that is never taken for a URL, and asks for a paint.
  void ShowLocalDrawing(std::string path);
  // Sets DrawingName, reads or fetches what it names as a change of the property does, and asks for
  // a paint.
  void ShowDrawing(std::string name);
  // Fetches what DrawingName names. The drawing that is shown stays until that has arrived.
  void StartDownload();
  // Shows the drawing that a link names: fetched as for ShowDrawing, or else opened first, so that
  // the drawing that is shown stays when it cannot be. False then, and for a name that is refused.
  bool ShowLinkedDrawing(std::string name);
  CLinkHistory& LinkHistory() { return linkHistory_; }
  // For work that cannot wait for the next paint.
  void ReadPendingDrawing() {
    if (pending_) ReDraw();
  }

  // Reads a pending drawing at once; otherwise asks for a paint.
  ResultCode ReDraw();
  void AboutBox();

  // COleControl
  DispatchMap GetDispatchMap() const override;
  void OnDraw(HDC dc, const RECT& bounds) override;
  void DoPropExchange(CPropExchange& exchange) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool PreTranslateMessage(MSG& message) override { return menu_.PreTranslateMessage(message); }
  void OnBackColorChanged() override;
  void OnModalEnd() override;
  // Answers whether the user changed anything.
  bool OnProperties(HWND parent) override;
  bool ShowPropertyFrame(HWND owner) override;
  std::vector<CLSID> GetPropPageIDs() const override;
  std::optional<std::wstring> OnGetDisplayString(DISPID property) const override;
  std::span<const PredefinedString> OnGetPredefinedStrings(DISPID property) const override;
  std::optional<Variant> OnGetPredefinedValue(DISPID property, DWORD cookie) const override;
  std::optional<CLSID> OnMapPropertyToPage(DISPID property) const override;

  // Marks a draw of the document, on whatever surface, for the length of a scope.
  class DrawScope {
   public:
    explicit DrawScope(CKorvoCtrl& control) : control_(control) { control_.drawRunning_ = true; }
    ~DrawScope() { control_.drawRunning_ = false; }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

   private:
    CKorvoCtrl& control_;
  };

 private:
  // The stock BackColor as the document sees it.
  class BackColorSource final : public CBackColorSource {
   public:
    explicit BackColorSource(COleControl& control) : control_(control) {}
    OleColor GetBackColor() const override { return control_.GetBackColor(); }
    void SetBackColor(OleColor color) override { control_.SetBackColor(color); }
    ColorRef TranslateColor(OleColor color) const override {
      return COleControl::TranslateColor(color);
    }

   private:
    COleControl& control_;
  };

  struct PendingDrawing {
    std::string name;
    std::unique_ptr<CTempFile> download{};  // the file of that name, if it was fetched
    std::optional<FileStamp> unreadable{};  // the file as it was when it could not be read
    std::shared_ptr<CDrawing> opened{};     // its header and tables, read already

    // Reading a file again that has not changed since comes to nothing, and may take long.
    bool MayRead() const { return !unreadable || *unreadable != StampOf(name); }
  };

  // Painting

  // Names the file that the next paint opens; an empty name withdraws it. One that cannot be
  // read stays pending, and a paint tries it again once it has changed. Ends the mouse mode.
  void SetPendingName(std::string name);
  bool CanOpenPending() const {
    return pending_ && pending_->MayRead() && !IsModal() && !drawRunning_;
  }
  void OpenAndDraw(HDC dc, const RECT& target);
  void DrawDocument(HDC dc, const RECT& target);
  RECT TargetRect(const RECT& bounds) const;
  bool PaintOffScreen();

  // Closing

  // Markup that closing could not save where it belongs is told of once, to a user who has seen the
  // control in a window, and never while the session ends. A paint may have closed the drawing, so
  // the word waits for the window's queue.
  static constexpr UINT kTellUntoldMessage = WM_APP;
  void TellOfClosing(const ClosingSave& save);
  void TellUntold();
  void OnWindowMade();
  void OnSessionEnding() override;
  void OnSessionEnd(bool ending) override;

  // Downloading

  void OnCreate();
  void OnDownloadProgress() override;
  void OnDownloadComplete(std::unique_ptr<CTempFile> file) override;

  // Properties

  static std::vector<DispatchEntry> PropertyEntries();
  void OnDrawingNameChanged();
  DrawingNameTarget TargetOfDrawingName() const;
  void FollowDrawingName();
  template <std::string KorvoProperties::*property, std::string DialogCaptions::*caption>
  void OnCaptionChanged();
  void OnDrawingModeChanged();
  void ApplyDrawingMode();
  void OnSaveRedlineOnExitChanged();
  void OnLtscaleChanged();
  void OnHelpMenuPropertyChanged();
  void OnQtextModeChanged();
  void OnSimplePropertyChanged();

  KorvoProperties properties_;
  BackColorSource backColorSource_{*this};
  CDrawingDoc document_{properties_, backColorSource_};
  CMouse mouse_{*this};
  CControlMenu menu_{*this};
  std::optional<PendingDrawing> pending_;
  bool drawRunning_ = false;
  bool openDeferred_ = false;  // a paint found the pending drawing but could not open it
  CDrawingPathProperty download_{*this};
  bool shownToUser_ = false;
  bool sessionEnding_ = false;
  std::string untold_;  // what a closing has to tell
  CSessionWatch sessionWatch_{*this};
  CLinkHistory linkHistory_;
};

}  // namespace korvo
