#include "control/dialogs/files/file_search_dialog.h"

#include "control/dialogs/files/file_dialog.h"
#include "control/dialogs/painting.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr LogFont kListFont{.height = -11,
                            .weight = FW_NORMAL,
                            .pitchAndFamily = FIXED_PITCH | FF_MODERN,
                            .faceName = {"Courier New"}};
constexpr int kRowMargin = 4;

constexpr int kDisabledWhileSearching[] = {
    IDC_SEARCH_NAME,      IDC_SEARCH_LOOK_IN,    IDC_SEARCH_BROWSE,   IDC_SEARCH_SUBFOLDERS,
    IDC_SEARCH_ALL_FILES, IDC_SEARCH_DATE_RANGE, IDC_SEARCH_FIND_NOW, IDCANCEL,
};

// An Open dialog that shows only its folders and drives. It makes the folder that the user moves
// to the current one, which is how it tells which one was chosen.
class CBrowseFolderDlg final : public CFileDialog {
 public:
  CBrowseFolderDlg()
      : CFileDialog(IDD_BROWSE_FOLDER, "Browse for Folder", "All Files|*.*||", OFN_NOVALIDATE) {}

  std::optional<std::string> Choose(HWND parent) {
    const CurrentFolderKeeper keeper;
    return DoModal(parent);
  }

 private:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM) override {
    if (message != WM_COMMAND || wParam != IDOK) return false;
    EndWith(CurrentFolder());
    return true;
  }
};

}  // namespace

CFileSearchDlg::CFileSearchDlg() : CDialog(IDD_FILE_SEARCH) {}

void CFileSearchDlg::OnInitDialog() {
  listFont_ = MakeFont(kListFont);
  Results().SetFont(listFont_.get());
  Item(IDC_SEARCH_SUBFOLDERS).Check(true);
  ResetQuery();
}

void CFileSearchDlg::OnOK() {
  const std::optional<int> row = Results().Selection();
  if (searching_ || !row) return;
  resultPath_ = rowPaths_.at(*row);
  End(IDOK);
}

void CFileSearchDlg::OnCancel() {
  stopRequested_ = true;
  End(IDCANCEL);
}

void CFileSearchDlg::OnClicked(int id) {
  switch (id) {
    case IDC_SEARCH_FIND_NOW:
      return OnFindNow();
    case IDC_SEARCH_STOP:
      stopRequested_ = true;
      return;
    case IDC_SEARCH_NEW:
      return OnNewSearch();
    case IDC_SEARCH_BROWSE:
      return OnBrowse();
    case IDC_SEARCH_ALL_FILES:
    case IDC_SEARCH_DATE_RANGE:
      return EnableControls();
  }
}

void CFileSearchDlg::OnNotification(int id, int code) {
  if (id != IDC_SEARCH_RESULTS) return;
  if (code == LBN_DBLCLK) return OnOK();
  if (code == LBN_SETFOCUS || code == LBN_KILLFOCUS) {
    resultsHaveFocus_ = code == LBN_SETFOCUS;
    ChooseDefaultButton();
  } else if (code == LBN_SELCHANGE) {
    ChooseDefaultButton();
  }
}

// Enter searches from the query, but takes the file that is chosen among the results: a search
// would replace the rows and lose the choice.
void CFileSearchDlg::ChooseDefaultButton() const {
  const bool takesRow = resultsHaveFocus_ && !searching_ && Results().Selection();
  Window().Send(DM_SETDEFID, takesRow ? IDOK : IDC_SEARCH_FIND_NOW);
}

void CFileSearchDlg::OnFindNow() {
  if (searching_) return;
  ClearResults();
  const std::optional<SearchQuery> query = ReadQuery();
  if (!query) return;

  searching_ = true;
  stopRequested_ = false;
  EnableControls();
  const auto goOn = [this] {
    DispatchWaitingMessage();
    return !stopRequested_ && IsWindow(Window().Handle());
  };
  SearchFolder(Item(IDC_SEARCH_LOOK_IN).Text(), *query,
               {.found = [this](const FoundFile& file) { AddResult(file); }, .goOn = goOn});
  searching_ = false;
  EnableControls();
  Item(rowPaths_.empty() ? IDC_SEARCH_NAME : IDC_SEARCH_RESULTS).TabTo();
}

void CFileSearchDlg::OnNewSearch() {
  if (ShowMessageBox("This will clear your current search", "Find Files", MB_OKCANCEL) != IDOK) {
    return;
  }
  stopRequested_ = true;
  ResetQuery();
  ClearResults();
}

void CFileSearchDlg::OnBrowse() {
  const std::optional<std::string> folder = CBrowseFolderDlg().Choose(Window().Handle());
  if (folder) Item(IDC_SEARCH_LOOK_IN).SetText(*folder);
}

CListBox CFileSearchDlg::Results() const {
  return CListBox(Item(IDC_SEARCH_RESULTS));
}

void CFileSearchDlg::ClearResults() {
  Results().Clear();
  rowPaths_.clear();
  EnableControls();
}

void CFileSearchDlg::AddResult(const FoundFile& file) {
  const CListBox list = Results();
  const std::string text = FormatRow(file);
  const int row = list.AddRow(text);
  if (row < 0) return;
  rowPaths_.push_back(file.Path());
  list.Widen(TextWidth(list, text) + kRowMargin);
  list.Select(row);
  UpdateWindow(list.Handle());
}

void CFileSearchDlg::ResetQuery() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  Item(IDC_SEARCH_NAME).SetText("");
  Item(IDC_SEARCH_LOOK_IN).SetText("C:\\");
  Item(IDC_SEARCH_ALL_FILES).Check(true);
  Item(IDC_SEARCH_DATE_RANGE).Check(false);
  Item(IDC_SEARCH_START_DATE).SetText(FormatDate(YearBefore(DateOf(now))));
  Item(IDC_SEARCH_END_DATE).SetText(FormatDate(DateOf(now)));
}

std::optional<SearchQuery> CFileSearchDlg::ReadQuery() const {
  SearchQuery query{Item(IDC_SEARCH_NAME).Text(), Item(IDC_SEARCH_SUBFOLDERS).IsChecked()};
  if (query.pattern.empty()) query.pattern = "*.*";
  if (!Item(IDC_SEARCH_DATE_RANGE).IsChecked()) return query;

  const std::optional<Date> first = ParseDate(Item(IDC_SEARCH_START_DATE).Text());
  const std::optional<Date> last = ParseDate(Item(IDC_SEARCH_END_DATE).Text());
  if (!first || !last) {
    ShowMessageBox(!first ? "Invalid Starting date" : "Invalid ending date");
    return std::nullopt;
  }
  query.written = DateRange{*first, *last};
  return query;
}

void CFileSearchDlg::EnableControls() const {
  // Stop is enabled first and disabled last, so that the focus always has a button to go to.
  if (searching_) Item(IDC_SEARCH_STOP).Enable(true);
  const bool asksForDates = !searching_ && Item(IDC_SEARCH_DATE_RANGE).IsChecked();
  for (const int id : kDisabledWhileSearching) {
    Item(id).Enable(!searching_);
  }
  Item(IDC_SEARCH_START_DATE).Enable(asksForDates);
  Item(IDC_SEARCH_END_DATE).Enable(asksForDates);
  Item(IDOK).Enable(!searching_ && Results().Selection());
  Item(IDC_SEARCH_STOP).Enable(searching_);
  ChooseDefaultButton();
}

void CFileSearchDlg::DispatchWaitingMessage() {
  MSG message{};
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return;
  if (message.message == WM_QUIT) {
    // It is meant for the loops further out.
    stopRequested_ = true;
    PostQuitMessage(static_cast<int>(message.wParam));
  } else if (!IsDialogMessageA(Window().Handle(), &message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace korvo
