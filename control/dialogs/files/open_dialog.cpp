#include "control/dialogs/dialogs.h"
#include "control/dialogs/files/file_dialog.h"
#include "control/dialogs/files/file_search_dialog.h"
#include "control/dialogs/painting.h"
#include "control/dialogs/preview_image.h"
#include "platform/path.h"
#include "res/resource.h"

// Needs <windows.h> before it.
#include <dlgs.h>

namespace korvo {
namespace {

constexpr int kFileList = lst1;

class CPreviewFileDialog final : public CFileDialog {
 public:
  explicit CPreviewFileDialog(std::string_view filter)
      : CFileDialog(IDD_OPEN, "Open", filter, OFN_FILEMUSTEXIST) {}

 private:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_INITDIALOG) {
      Window().Item(IDC_SHOW_PREVIEW).Check(true);
    } else if (message == WM_PAINT) {
      OnPaint();
      return true;
    } else if (message == WM_COMMAND && wParam == IDC_FIND_FILE) {
      OnFindFile();
      return true;
    } else if ((message == WM_COMMAND && wParam == IDC_SHOW_PREVIEW) ||
               (message == selectionChanged_ && wParam == kFileList)) {
      PreviewSelectedFile();
    }
    return false;
  }

  // The inside of the frame.
  RECT PreviewPane() const {
    RECT pane = Window().Item(IDC_PREVIEW_PANE).RectInParent();
    InflateRect(&pane, -1, -1);
    return pane;
  }

  void PreviewSelectedFile() {
    // The dialog makes the folder that it lists the current one, and what runs over it puts that
    // back.
    const CListBox files(Window().Item(kFileList));
    selectedFile_ =
        files.Selection() ? JoinPath(CurrentFolder(), files.RowText(*files.Selection())) : "";
    const RECT pane = PreviewPane();
    InvalidateRect(Window().Handle(), &pane, FALSE);
  }

  void OnPaint() const {
    const PaintDC dc(Window().Handle());
    const RECT pane = PreviewPane();
    if (!Window().Item(IDC_SHOW_PREVIEW).IsChecked()) {
      DrawBitmapResource(dc.Get(), pane, IDB_PREVIEW_OFF);
    } else if (!CPreviewImage(selectedFile_).Draw(dc.Get(), pane, PreviewKind::kStoredInDrawing)) {
      DrawBitmapResource(dc.Get(), pane, IDB_NO_PREVIEW);
    }
  }

  void OnFindFile() {
    CFileSearchDlg search;
    if (search.DoModal(Window().Handle()) == IDOK) EndWith(search.ResultPath());
  }

  const UINT selectionChanged_ = RegisterWindowMessageA(LBSELCHSTRINGA);
  std::string selectedFile_;
};

}  // namespace

std::optional<std::string> ShowOpenDialog(HWND parent, std::string_view filter) {
  return CPreviewFileDialog(filter).DoModal(parent);
}

}  // namespace korvo
