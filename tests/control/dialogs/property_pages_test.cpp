/*
 * Opens the property sheet of a control that shows a drawing, works its pages and reads the
 * outcome from the control's properties or from a screenshot. A script reaches a page through its
 * tab and gets it as a dialog of its own, while OK, Cancel, Apply and Help belong to the sheet
 * around it. Pages stay alive when another one is shown, so OK also applies what was set on a page
 * that is hidden by then. A message that a click will raise has to be announced before that click.
 */
#include "tests/control/dialogs/dialog_fixture.h"

#include <commctrl.h>

namespace korvo::test {
namespace {

class PropertyPages : public DialogTest {
 protected:
  // The order is that of the tabs, since the value is sent to the tab control as an index.
  enum Page { kGeneral, kConfigure, kLtscale, kColor };

  void Edit(DialogRobot::Script script) { Run(ID_PROPERTIES, kPropertySheet, std::move(script)); }

  // Clicks on a tab and gives the page that shows then.
  static Dialog TurnTo(const Dialog& sheet, Page page) {
    // The rectangle comes in the tab control's own coordinates, the same that ClickAt takes for
    // that control.
    RECT tab{};
    sheet.Item(IDC_PAGE_TABS).Send(TCM_GETITEMRECT, page, reinterpret_cast<LPARAM>(&tab));
    sheet.ClickAt(IDC_PAGE_TABS, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    // The pages are children of one holder and the one in front is the one visible. If none is,
    // the walk ends at null and the Dialog returned has no window.
    HWND shown = GetWindow(sheet.Item(IDC_PAGE_HOLDER).Handle(), GW_CHILD);
    while (shown != nullptr && !IsWindowVisible(shown))
      shown = GetWindow(shown, GW_HWNDNEXT);
    return Dialog(shown);
  }
};

TEST_F(PropertyPages, GeneralShowsItsValuesWithoutLettingThemChange) {
  // With one option on and the other off, a page that showed both boxes alike would fail.
  host_.Put(L"OpenWithRedline", true);
  Edit([&](const Dialog& sheet) {
    EXPECT_EQ(sheet.Item(IDC_PAGE_TABS).Send(TCM_GETITEMCOUNT), 4);
    EXPECT_TRUE(sheet.IsEnabled(IDC_HELP_BUTTON));
    const Dialog page = TurnTo(sheet, kGeneral);
    EXPECT_EQ(page.TextOf(IDC_DRAWING_NAME), folder_.PathOf("plan.dxf"));
    EXPECT_TRUE(page.Item(IDC_OPEN_WITH_REDLINE).IsChecked());
    EXPECT_FALSE(page.Item(IDC_SAVE_REDLINE_ON_EXIT).IsChecked());
    EXPECT_FALSE(page.IsEnabled(IDC_DRAWING_NAME));
    // Apply stays disabled while nothing has been changed, and nothing on this page can be.
    EXPECT_FALSE(sheet.IsEnabled(IDC_APPLY));
    sheet.Click(IDOK);
  });

  host_.Put(L"EnableHelp", 0);
  Edit([](const Dialog& sheet) {
    EXPECT_FALSE(sheet.IsEnabled(IDC_HELP_BUTTON));
    sheet.Click(IDCANCEL);
  });
}

TEST_F(PropertyPages, CtrlTabTurnsThePagesEitherWay) {
  Edit([](const Dialog& sheet) {
    const auto shown = [&] { return sheet.Item(IDC_PAGE_TABS).Send(TCM_GETCURSEL); };
    const Dialog page = TurnTo(sheet, kLtscale);
    // The focus has to be inside a page, where the keys must still reach the sheet.
    page.Item(IDC_LTSCALE).Focus();
    sheet.PressInDialog(VK_TAB, {VK_CONTROL});
    EXPECT_EQ(shown(), kColor);
    EXPECT_FALSE(IsWindowVisible(page.Handle()));
    sheet.PressInDialog(VK_TAB, {VK_CONTROL});
    EXPECT_EQ(shown(), kGeneral) << "after the last page comes the first";
    // Going back wraps as well: from page 0 to page 3, then to page 2.
    sheet.PressInDialog(VK_TAB, {VK_CONTROL, VK_SHIFT});
    sheet.PressInDialog(VK_TAB, {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(shown(), kLtscale);
    sheet.PressInDialog(VK_TAB);
    EXPECT_EQ(shown(), kLtscale) << "a plain Tab moves the focus only";
    sheet.Click(IDCANCEL);
  });
}

TEST_F(PropertyPages, ConfigureChangesTheControlOnOkOnly) {
  // Cancel comes first and must leave things as they were, because the round with OK expects the
  // same boxes ticked at its start.
  for (const int end : {IDCANCEL, IDOK}) {
    Edit([end](const Dialog& sheet) {
      const Dialog page = TurnTo(sheet, kConfigure);
      EXPECT_TRUE(page.Item(IDC_TILE_MODE).IsChecked());
      EXPECT_TRUE(page.Item(IDC_UNITS_FRACTIONAL).IsChecked());
      EXPECT_FALSE(page.Item(IDC_QTEXT_MODE).IsChecked());
      for (const int id :
           {IDC_DRAW_UCS_ICON, IDC_QTEXT_MODE, IDC_PAPER_SPACE, IDC_UNITS_ENGINEERING}) {
        page.Click(id);
      }
      // Leaves the page before the sheet is closed, so the clicks have to count while it is
      // hidden.
      TurnTo(sheet, kGeneral);
      sheet.Click(end);
    });
    const bool applied = end == IDOK;
    EXPECT_EQ(host_.Get<bool>(L"DrawUCSIcon"), !applied);
    // This option was not clicked, so it holds in both rounds and shows that OK does not flip its
    // neighbours.
    EXPECT_TRUE(host_.Get<bool>(L"DrawVPortRect"));
    EXPECT_EQ(host_.Get<bool>(L"QtextMode"), applied);
    EXPECT_EQ(host_.Get<short>(L"DrawingMode"), applied ? -1 : 1);
    EXPECT_EQ(host_.Get<short>(L"Units"), applied ? 3 : 0);
    EXPECT_EQ(host_.Screenshot().Count(kBlue) == 0, applied) << "the paper is empty";
  }
}

TEST_F(PropertyPages, ConfigureRemembersItsModeWithoutADrawing) {
  // An empty file leaves the control without a drawing, so the mode has to be kept by the control
  // itself.
  host_.Open(folder_.Write("empty.dxf", ""));
  host_.Put(L"DrawingName", "");  // or every paint would try it again
  for (const bool chosenBefore : {false, true}) {
    Edit([chosenBefore](const Dialog& sheet) {
      const Dialog page = TurnTo(sheet, kConfigure);
      EXPECT_EQ(page.Item(IDC_PAPER_SPACE).IsChecked(), chosenBefore);
      page.Click(IDC_PAPER_SPACE);
      sheet.Click(IDOK);
    });
  }
}

TEST_F(PropertyPages, LtscaleIsWrittenOnlyWhileItIsEnabled) {
  Edit([&](const Dialog& sheet) {
    const Dialog page = TurnTo(sheet, kLtscale);
    page.Click(IDC_ENABLE_LTSCALE);
    // A comma does not count as a decimal point. The sheet must stay open after the message so
    // that the text can be corrected.
    page.Type(IDC_LTSCALE, "2,5");
    robot_.ExpectMessage("Korvo", "Please enter a number.");
    sheet.Click(IDOK);

    // The sign is dropped: Apply stores 2.5 and puts it back into the box.
    page.Type(IDC_LTSCALE, "-2.5");
    sheet.Click(IDC_APPLY);
    EXPECT_TRUE(host_.Get<bool>(L"EnableLtscale"));
    EXPECT_EQ(page.TextOf(IDC_LTSCALE), "2.5");

    // Switched off again, so OK writes the switch but not the 7, and the 2.5 from Apply remains.
    page.Click(IDC_ENABLE_LTSCALE);
    page.Type(IDC_LTSCALE, "7");
    sheet.Click(IDOK);
  });
  EXPECT_FALSE(host_.Get<bool>(L"EnableLtscale"));
  EXPECT_EQ(host_.Get<double>(L"Ltscale"), 2.5);
}

TEST_F(PropertyPages, ColorSetsTheBackground) {
  Edit([&](const Dialog& sheet) {
    const Dialog page = TurnTo(sheet, kColor);
    const CListBox colors(page.Item(IDC_BACK_COLOR_LIST));
    EXPECT_EQ(colors.RowText(colors.Selection().value_or(-1)), "White");
    // LB_FINDSTRING matches the beginning of a row and wraps round at the end, so starting after
    // row 0 skips none.
    page.ClickRow(IDC_BACK_COLOR_LIST, static_cast<int>(colors.Send(
                                           LB_FINDSTRING, 0, reinterpret_cast<LPARAM>("Navy"))));
    // OK without a choice must keep the colour that the list has just set; the navy pixel below
    // proves it.
    ClickInto(page, IDC_BACK_COLOR_CUSTOM, "Color", Press(IDOK));
    sheet.Click(IDOK);
  });
  EXPECT_EQ(host_.Screenshot().At(200, 150), Rgb(0, 0, 128));
}

}  // namespace
}  // namespace korvo::test
