#pragma once

#include <string>
#include <vector>

#include "control/dialogs/dialog.h"
#include "control/dialogs/files/file_search.h"
#include "platform/win32/gdi_object.h"

namespace korvo {

// Finds a file by name and date. The search runs on the dialog's thread, which serves one waiting
// message for every entry that it looks at.
class CFileSearchDlg final : public CDialog {
 public:
  CFileSearchDlg();

  // After IDOK.
  const std::string& ResultPath() const { return resultPath_; }

 private:
  void OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClicked(int id) override;
  void OnNotification(int id, int code) override;

  void OnFindNow();
  void OnNewSearch();
  void OnBrowse();

  CListBox Results() const;
  void ClearResults();
  void AddResult(const FoundFile& file);
  void ResetQuery();
  // None, after telling the user, when a date is not valid.
  std::optional<SearchQuery> ReadQuery() const;
  void EnableControls() const;
  void ChooseDefaultButton() const;
  void DispatchWaitingMessage();

  GdiObject<HFONT> listFont_;
  std::vector<std::string> rowPaths_;
  bool searching_ = false;
  bool stopRequested_ = false;
  bool resultsHaveFocus_ = false;
  std::string resultPath_;
};

}  // namespace korvo
