#include "control/dialogs/files/file_dialog.h"

#include <array>
#include <exception>
#include <utility>

#include "platform/text.h"

namespace korvo {
namespace {

constexpr std::size_t kPathBufferSize = 500;

// Windows wants a NUL behind each part, and would take the blanks around a pattern for part of it.
std::string ToWindowsFilter(std::string_view filter) {
  std::string parts;
  for (std::size_t end = 0; (end = filter.find('|')) != std::string_view::npos;) {
    parts.append(Trim(filter.substr(0, end))).push_back('\0');
    filter.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace

std::string CurrentFolder() {
  std::array<char, MAX_PATH> folder{};
  const DWORD length = GetCurrentDirectoryA(folder.size(), folder.data());
  return length < folder.size() ? std::string(folder.data(), length) : std::string();
}

CurrentFolderKeeper::~CurrentFolderKeeper() {
  if (!folder_.empty()) SetCurrentDirectoryA(folder_.c_str());
}

CFileDialog::CFileDialog(int templateId, const char* title, std::string_view filter, DWORD flags)
    : templateId_(templateId), title_(title), filter_(ToWindowsFilter(filter)), flags_(flags) {}

std::optional<std::string> CFileDialog::DoModal(HWND parent) {
  std::array<char, kPathBufferSize> path{};
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = parent;
  request.hInstance = ModuleHandle();
  request.lpstrTitle = title_;
  request.lpstrFilter = filter_.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = path.data();
  request.nMaxFile = path.size();
  request.Flags = flags_ | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_LONGNAMES;
  request.lCustData = reinterpret_cast<LPARAM>(this);
  request.lpfnHook = Hook;
  request.lpTemplateName = MAKEINTRESOURCEA(templateId_);

  if (GetOpenFileNameA(&request) && !path_ && path.front() != '\0') path_ = path.data();
  return std::exchange(path_, std::nullopt);
}

void CFileDialog::EndWith(std::string path) {
  path_ = std::move(path);
  // A hook may not call EndDialog; this is how it asks the dialog to.
  window_.Send(WM_COMMAND, IDABORT, TRUE);
}

UINT_PTR CFileDialog::Hook(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
    CWnd(window).CenterOverOwner();
  }
  auto* const dialog = reinterpret_cast<CFileDialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (dialog == nullptr) return FALSE;

  dialog->window_ = CWnd(window);
  try {
    // To WM_INITDIALOG, true means that the first control gets the focus.
    return dialog->OnMessage(message, wParam, lParam) || message == WM_INITDIALOG;
  } catch (const std::exception&) {
    return FALSE;
  }
}

}  // namespace korvo
