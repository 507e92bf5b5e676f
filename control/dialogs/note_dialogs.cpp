/*
 * Runs two modal dialogs that edit a text with an optional font: a note with a justification, and
 * a link with a location. Both derive from one base class, which fills the text control, handles
 * the font button and stores the text on OK. The derived classes do their own part first and then
 * call the base method. The dialogs work on their own copy, and the two functions at the end hand
 * it out only when the dialog ended with IDOK.
 */
#include <algorithm>
#include <bit>
#include <utility>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/painting.h"
#include "redline/notes.h"
#include "res/resource.h"

namespace korvo {
namespace {

// A dialog with a text that is shown in the font chosen for it.
class CNoteDialog : public CDialog {
 public:
  const RedlineNote& Note() const { return note_; }

 protected:
  CNoteDialog(int templateId, RedlineNote note) : CDialog(templateId), note_(std::move(note)) {}

  void OnInitDialog() override {
    Item(IDC_NOTE_TEXT).SetText(note_.text);
    ShowFont();
  }

  void OnOK() override {
    note_.text = Item(IDC_NOTE_TEXT).Text();
    End(IDOK);
  }

  void OnClicked(int id) override {
    if (id == IDC_NOTE_FONT) OnFont();
  }

  RedlineNote note_;

 private:
  void OnFont() {
    LOGFONTA font = ToLOGFONT(note_.font.value_or(LogFont{}));
    CHOOSEFONTA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = Window().Handle();
    request.lpLogFont = &font;
    // The font dialog starts from the LOGFONT only when the note has a font; otherwise the
    // default-made one above is ignored.
    request.Flags = CF_SCREENFONTS | CF_EFFECTS | (note_.font ? CF_INITTOLOGFONTSTRUCT : 0);
    // Zero means that the user cancelled or the call failed; the note then keeps the font it had,
    // or none.
    if (!ChooseFontA(&request)) return;
    note_.font = std::bit_cast<LogFont>(font);
    ShowFont();
  }

  void ShowFont() {
    Item(IDC_NOTE_TEXT).Focus();
    if (!note_.font) return;
    GdiObject<HFONT> font = MakeFont(*note_.font);
    // The control uses the font without owning it, so shownFont_ keeps it alive. The new font is
    // set before the move releases the old one, which the control would otherwise still be using.
    Item(IDC_NOTE_TEXT).SetFont(font.get());
    shownFont_ = std::move(font);
  }

  GdiObject<HFONT> shownFont_;
};

struct JustificationEntry {
  const char* name;
  Justification value;
};

constexpr JustificationEntry kJustifications[] = {
    {"Left", Justification::kLeft},
    {"Right", Justification::kRight},
    {"Center", Justification::kCenter},
};

struct EditingButton {
  int id;
  UINT message;
};

constexpr EditingButton kEditingButtons[] = {
    {ID_EDIT_CUT, WM_CUT},   {ID_EDIT_COPY, WM_COPY},   {ID_EDIT_PASTE, WM_PASTE},
    {ID_EDIT_UNDO, EM_UNDO}, {ID_EDIT_CLEAR, WM_CLEAR},
};

class CRedlineTextDlg final : public CNoteDialog {
 public:
  explicit CRedlineTextDlg(RedlineNote note) : CNoteDialog(IDD_REDLINE_TEXT, std::move(note)) {}

 private:
  void OnInitDialog() override {
    const CWnd list = Item(IDC_NOTE_JUSTIFICATION);
    for (const JustificationEntry& entry : kJustifications) {
      const LRESULT row = list.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name));
      // Row 0 is selected as the default and a later match replaces it: for kCenter, row 0 is
      // selected first and then row 2. OnOK uses the row as an index into kJustifications, so the
      // list must keep the table's order.
      if (row == 0 || entry.value == note_.justification) list.Send(CB_SETCURSEL, row);
    }
    CNoteDialog::OnInitDialog();
  }

  void OnOK() override {
    const LRESULT row = Item(IDC_NOTE_JUSTIFICATION).Send(CB_GETCURSEL);
    // CB_GETCURSEL gives -1 when nothing is selected, which becomes kLeft.
    const bool isListed = row >= 0 && row < std::ssize(kJustifications);
    note_.justification = isListed ? kJustifications[row].value : Justification::kLeft;
    CNoteDialog::OnOK();
  }

  void OnClicked(int id) override {
    const auto* const button = std::ranges::find(kEditingButtons, id, &EditingButton::id);
    // Buttons outside the table, such as the font button, are left to the base class.
    if (button == std::end(kEditingButtons)) return CNoteDialog::OnClicked(id);
    Item(IDC_NOTE_TEXT).Send(button->message);
    // The click took the focus to the button; this returns it to the text so that typing can go
    // on.
    Item(IDC_NOTE_TEXT).Focus();
  }
};

class CHyperLinkDlg final : public CNoteDialog {
 public:
  CHyperLinkDlg() : CNoteDialog(IDD_HYPER_LINK, {}) {}

  RedlineLink Link() const { return {note_.text, note_.font, location_}; }

 private:
  void OnInitDialog() override {
    Item(IDC_LINK_LOCATION).Send(EM_LIMITTEXT, CRedlineHyperlink::kMaxLinkLength);
    CNoteDialog::OnInitDialog();
  }

  // An area without text shows nothing, and a click on it would still follow the link.
  void OnOK() override {
    const CWnd text = Item(IDC_NOTE_TEXT);
    if (text.Text().find_first_not_of(" \t\r\n") == std::string::npos) {
      ShowMessageBox("Invalid Link Text");
      // Returning without End keeps the dialog open with what was typed.
      return text.Focus();
    }
    location_ = Item(IDC_LINK_LOCATION).Text();
    CNoteDialog::OnOK();
  }

  std::string location_;
};

}  // namespace

std::optional<RedlineNote> ShowRedlineTextDialog(HWND parent, const RedlineNote& initial) {
  CRedlineTextDlg dialog(initial);
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.Note();
}

std::optional<RedlineLink> ShowHyperLinkDialog(HWND parent) {
  CHyperLinkDlg dialog;
  if (dialog.DoModal(parent) != IDOK) return std::nullopt;
  return dialog.Link();
}

}  // namespace korvo
