#pragma once

#include <string>
#include <vector>

#include "control/dialogs/dialog.h"
#include "drawing/views/named_view.h"

namespace korvo {

// Names a view. OK puts it into a list of views, in the place of one that has its name.
class CNewViewDlg final : public CDialog {
 public:
  // What the dialog ends with when the user wants to pick the view's window first.
  static constexpr int kSpecifyWindow = 12;

  // The name of `view` is the one that the dialog offers.
  CNewViewDlg(CNamedView view, std::vector<CNamedView>& views);

  // After kSpecifyWindow.
  const std::string& TypedName() const { return view_.name; }

 private:
  void OnInitDialog() override;
  void OnOK() override;
  void OnClicked(int id) override;

  std::string ReadName() const;

  CNamedView view_;
  std::vector<CNamedView>& views_;
};

}  // namespace korvo
