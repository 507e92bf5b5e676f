/*
 * Puts window, list box and subclassing calls of Win32 behind small classes. CWnd and CListBox
 * keep just a handle and ask the window anew each time. CSubclass ties an object to a window:
 * Attach gives Windows a pointer to the object, Procedure passes messages on to OnMessage, and
 * Detach ends the tie from the destructor or at WM_NCDESTROY.
 */
#include "control/dialogs/window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>

namespace korvo {

std::string CWnd::Text() const {
  // One more byte for the terminator, which the returned length leaves out: "abc" needs 4 bytes
  // and is cut back to 3.
  std::string text(GetWindowTextLengthA(window_) + 1, '\0');
  text.resize(GetWindowTextA(window_, text.data(), static_cast<int>(text.size())));
  return text;
}

void CWnd::Enable(bool enabled) const {
  // The focus has to move before the window is disabled. GetFocus also returns null when this
  // thread has no focus, so a null window must not count as a match.
  if (!enabled && window_ != nullptr && GetFocus() == window_) {
    CWnd(GetParent(window_)).Send(WM_NEXTDLGCTL);
  }
  EnableWindow(window_, enabled);
}

void CWnd::TabTo() const {
  CWnd(GetAncestor(window_, GA_ROOT)).Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
}

void CWnd::Invalidate() const {
  // To Windows no window means every window.
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

RECT CWnd::ClientRect() const {
  RECT rect{};
  GetClientRect(window_, &rect);
  return rect;
}

RECT CWnd::RectInParent() const {
  RECT rect{};
  GetWindowRect(window_, &rect);
  // The rectangle is converted as two points, its top left and bottom right corners.
  MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void CWnd::CenterOverOwner() const {
  CenterOver(GetWindow(window_, GW_OWNER));
}

void CWnd::CenterOver(HWND other) const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(other, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& screen = monitor.rcWork;

  RECT area = screen;
  // If the other window is missing or hidden, the dialog is centered in the work area instead.
  if (IsWindowVisible(other)) GetWindowRect(other, &area);
  RECT own{};
  GetWindowRect(window_, &own);
  const LONG width = own.right - own.left;
  const LONG height = own.bottom - own.top;
  // On a work area from 0 to 1920, a 400 wide dialog over a window from 1700 to 1900 would start
  // at 1600 and is moved to 1520. The left and top limits are applied last, so a dialog that is
  // too large keeps its top left corner visible.
  const LONG left = std::min((area.left + area.right - width) / 2, screen.right - width);
  const LONG top = std::min((area.top + area.bottom - height) / 2, screen.bottom - height);
  SetWindowPos(window_, nullptr, std::max(left, screen.left), std::max(top, screen.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CListBox::AddRow(const std::string& text) const {
  return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

std::optional<int> CListBox::Selection() const {
  const int row = static_cast<int>(Send(LB_GETCURSEL));
  if (row < 0 || row >= Count()) return std::nullopt;
  return row;
}

std::string CListBox::RowText(int row) const {
  // LB_ERR is negative, so a missing row leaves a one-byte buffer and gives an empty text.
  std::string text(std::max<LRESULT>(Send(LB_GETTEXTLEN, row), 0) + 1, '\0');
  Send(LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
  return text.substr(0, text.find('\0'));
}

std::vector<int> CListBox::SelectedRows() const {
  std::vector<int> rows(std::max<LRESULT>(Send(LB_GETSELCOUNT), 0));
  Send(LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
  return rows;
}

std::optional<int> CListBox::RowAfterKey(int key) const {
  const int last = std::max(Count() - 1, 0);
  switch (key) {
    case VK_UP:
      return std::max(Caret() - 1, 0);
    case VK_DOWN:
      return std::min(Caret() + 1, last);
    case VK_HOME:
      return 0;
    case VK_END:
      return last;
    default:
      return std::nullopt;
  }
}

void CListBox::Widen(int width) const {
  if (width > Send(LB_GETHORIZONTALEXTENT)) Send(LB_SETHORIZONTALEXTENT, width);
}

std::optional<int> CListBox::RowAt(POINT point) const {
  const LRESULT rowHeight = Send(LB_GETITEMHEIGHT);
  if (rowHeight <= 0 || point.y < 0) return std::nullopt;
  // With row 3 at the top and rows 16 high, y = 40 falls in row 3 + 2 = 5.
  const int row = static_cast<int>(Send(LB_GETTOPINDEX) + point.y / rowHeight);
  if (row >= Count()) return std::nullopt;
  return row;
}

CSubclass::~CSubclass() {
  Detach();
}

void CSubclass::Attach(CWnd window) {
  // Windows holds the address of this object from here on, so it must not move while attached.
  window_ = window;
  SetWindowSubclass(window.Handle(), Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void CSubclass::Detach() {
  if (window_.Handle() != nullptr) RemoveWindowSubclass(window_.Handle(), Procedure, 0);
  window_ = CWnd();
}

LRESULT CSubclass::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
  return DefSubclassProc(window_.Handle(), message, wParam, lParam);
}

LRESULT CSubclass::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR self) noexcept {
  auto& subclass = *reinterpret_cast<CSubclass*>(self);
  if (message == WM_NCDESTROY) {
    // Detach clears window_, so the message is passed on with the handle from the parameter and
    // not through Default.
    subclass.Detach();
    return DefSubclassProc(window, message, wParam, lParam);
  }
  // An exception must not leave a window procedure; here noexcept would end the process.
  try {
    return subclass.OnMessage(message, wParam, lParam);
  } catch (const std::exception&) {
    return 0;
  }
}

POINT MousePoint(LPARAM lParam) {
  // These macros keep the sign: a captured mouse 5 pixels left of the window gives -5, where
  // LOWORD would give 65531.
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace korvo
