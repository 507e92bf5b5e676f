#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/ole/module.h"

// The windows that dialogs are made of.
namespace korvo {

// Refers to a window that it does not own. Once that is gone, every operation does nothing.
class CWnd {
 public:
  explicit CWnd(HWND window = nullptr) : window_(window) {}

  HWND Handle() const { return window_; }
  CWnd Item(int id) const { return CWnd(GetDlgItem(window_, id)); }

  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessageA(window_, message, wParam, lParam);
  }

  std::string Text() const;
  void SetText(const std::string& text) const { SetWindowTextA(window_, text.c_str()); }
  void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void Check(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

  // A control that is disabled while it has the focus passes it on, or the keyboard would be dead.
  void Enable(bool enabled) const;
  void Focus() const { SetFocus(window_); }
  // As the Tab key would: an edit box selects its text, and the default button is marked anew.
  void TabTo() const;
  // Asks for a repaint without erasing.
  void Invalidate() const;

  RECT ClientRect() const;
  RECT RectInParent() const;
  // Moves a dialog there, as far as it stays on the screen.
  void CenterOverOwner() const;
  void CenterOver(HWND other) const;

 private:
  HWND window_;
};

class CListBox : public CWnd {
 public:
  explicit CListBox(CWnd window) : CWnd(window) {}

  int Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }
  void Clear() const { Send(LB_RESETCONTENT); }
  // Both give the new row. A row of an owner-drawn list has no text.
  int AddRow(const std::string& text) const;
  int AddDrawnRow() const { return static_cast<int>(Send(LB_ADDSTRING)); }
  // Empty when there is no such row.
  std::string RowText(int row) const;

  // In a list that selects one row at a time.
  std::optional<int> Selection() const;
  void Select(int row) const { Send(LB_SETCURSEL, row); }

  // In a list that selects many.
  std::vector<int> SelectedRows() const;
  void SelectAll(bool selected) const { Send(LB_SETSEL, selected, -1); }

  int Caret() const { return static_cast<int>(Send(LB_GETCARETINDEX)); }
  // Where Up, Down, Home or End takes the caret; none for any other key.
  std::optional<int> RowAfterKey(int key) const;

  void SetRowHeight(int height) const { Send(LB_SETITEMHEIGHT, 0, height); }
  std::optional<int> RowAt(POINT point) const;
  // Lets the list scroll sideways at least that far.
  void Widen(int width) const;
};

// Sees the messages of a window before its own procedure does, until either of the two ends.
class CSubclass {
 public:
  CSubclass() = default;
  virtual ~CSubclass();
  CSubclass(const CSubclass&) = delete;
  CSubclass& operator=(const CSubclass&) = delete;

  void Attach(CWnd window);
  CWnd Window() const { return window_; }

 protected:
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // What the window would have done with the message.
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;
  void Detach();

  CWnd window_;
};

// Where a mouse message happened.
POINT MousePoint(LPARAM lParam);

}  // namespace korvo
