#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "control/dialogs/window.h"

namespace korvo {

// The process's current folder; empty when it is longer than a path may be.
std::string CurrentFolder();

// An old-style file dialog makes each folder that it lists the process's current one. A dialog
// opened over another one must leave the folder as it found it, or the one below would preview and
// open names from a folder that it does not list.
class CurrentFolderKeeper {
 public:
  CurrentFolderKeeper() : folder_(CurrentFolder()) {}
  ~CurrentFolderKeeper();
  CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
  CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

 private:
  std::string folder_;
};

// Windows' old-style Open dialog, on one of the module's templates.
class CFileDialog {
 public:
  virtual ~CFileDialog() = default;
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // The full path that was chosen; none after Cancel.
  std::optional<std::string> DoModal(HWND parent);

 protected:
  // The filter reads "text|pattern|text|pattern||"; the flags are OFN_ values.
  CFileDialog(int templateId, const char* title, std::string_view filter, DWORD flags);

  // Sees a message before the dialog does; true keeps it from the dialog.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  CWnd Window() const { return window_; }
  // Ends the dialog as if the path had been chosen in it.
  void EndWith(std::string path);

 private:
  static UINT_PTR CALLBACK Hook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  int templateId_;
  const char* title_;
  std::string filter_;
  DWORD flags_;
  CWnd window_;
  std::optional<std::string> path_;
};

}  // namespace korvo
