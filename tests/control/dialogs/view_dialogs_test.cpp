// Zoom Scale, View Point, and the dialogs of named views.

#include "tests/control/dialogs/dialog_fixture.h"

namespace korvo::test {
namespace {

using ::testing::ElementsAre;

class ViewDialogs : public DialogTest {
 protected:
  // What a point of the 400 by 300 window shows; y goes upwards.
  Point3D WorldAt(double x, double y) const {
    // The same three variables carry the window point in and the drawing's point out.
    Point3D point{x, y, 0.0};
    EXPECT_EQ(host_.Call(L"SelectPoint", {&point.x, &point.y, &point.z}), 0);
    return point;
  }

  // Measured between two points 200 pixels apart at one height; a zoom by 0.5 doubles the result.
  double UnitsPerPixel() const { return (WorldAt(300, 150).x - WorldAt(100, 150).x) / 200; }

  Point3D Direction() const {
    Point3D direction;
    EXPECT_EQ(host_.Call(L"GetViewPoint", {0, &direction.x, &direction.y, &direction.z}), 0);
    return direction;
  }

  static std::vector<std::string> ViewPointTexts(const Dialog& dialog) {
    // The expected lists below rely on this order: the three components, then the two angles.
    return {dialog.TextOf(IDC_VIEW_POINT_X), dialog.TextOf(IDC_VIEW_POINT_Y),
            dialog.TextOf(IDC_VIEW_POINT_Z), dialog.TextOf(IDC_VIEW_POINT_FROM_X_AXIS),
            dialog.TextOf(IDC_VIEW_POINT_FROM_XY_PLANE)};
  }

  // Presses in the middle of one picture and drags to `offset` from the middle of another.
  static void DragIn(const Dialog& dialog, int pressed, int picture, Point offset) {
    const auto middleOf = [&](int id, Point shift) {
      // The mouse messages go to the dialog and not to the picture, so the point must be in the
      // dialog's coordinates.
      const RECT place = dialog.Item(id).RectInParent();
      return MAKELPARAM((place.left + place.right) / 2 + shift.x,
                        (place.top + place.bottom) / 2 + shift.y);
    };
    dialog.Send(WM_LBUTTONDOWN, MK_LBUTTON, middleOf(pressed, {}));
    // The button is not released; the next drag simply begins with a new press.
    dialog.Send(WM_MOUSEMOVE, MK_LBUTTON, middleOf(picture, offset));
  }

  void OpenWithViews() {
    DxfBuilder dxf = Plan();
    // Code 40 is the height of a view, 41 its width, 10 its centre and 11 its direction. The tiny
    // width makes the description use an exponent.
    dxf.TableEntry("VIEW", "A", {{40, 4.0}, {10, Point3D{3, 5, 0}}, {41, 1e-5}, {11, kZAxis}});
    dxf.TableEntry("VIEW", "B", {{40, 6.0}, {10, Point3D{7, 8, 0}}, {41, 8.0}, {11, kZAxis}});
    // The 1 under code 70 puts this view in paper space, where the list shows it as PSPACE.
    dxf.TableEntry("VIEW", "P", {{70, 1}, {40, 9.0}, {41, 12.0}, {11, kZAxis}});
    Open(dxf);
  }

  void EditViews(DialogRobot::Script script) {
    Run(ID_EDIT_NAMED_VIEW, "Named View", std::move(script));
  }

  void ExpectCenter(double x, double y) const {
    // The middle of the window, with two pixels allowed for rounding.
    EXPECT_NEAR(WorldAt(200, 150).x, x, 2 * UnitsPerPixel());
    EXPECT_NEAR(WorldAt(200, 150).y, y, 2 * UnitsPerPixel());
  }
};

TEST_F(ViewDialogs, ZoomScaleTakesOnlyAPlainPositiveNumber) {
  const double before = UnitsPerPixel();
  Run(ID_ZOOM_SCALE, "Zoom Scale", Enter(IDC_ZOOM_FACTOR, "8", IDCANCEL));
  Run(ID_ZOOM_SCALE, "Zoom Scale", [&](const Dialog& dialog) {
    EXPECT_EQ(dialog.TextOf(IDC_ZOOM_FACTOR), "0.5");
    // An exponent, a sign, zero and no text at all: the dialog must stay open after each refusal
    // to take the next entry.
    for (const char* refused : {"1e3", "-2", "0", ""}) {
      robot_.ExpectMessage("Korvo View", "Zoom Scale value must be a positive non-zero number!");
      Enter(IDC_ZOOM_FACTOR, refused)(dialog);
    }
    Enter(IDC_ZOOM_FACTOR, "0.25")(dialog);
  });
  // A factor of 0.25 makes a pixel cover four times as much. The 8 that was cancelled must have
  // left no trace.
  EXPECT_NEAR(UnitsPerPixel(), 4 * before, 1e-9);
}

// What the view cannot take is refused as the zoom refuses it, whatever the dialog makes of it.
TEST_F(ViewDialogs, ZoomScaleRefusesAFactorThatTheViewCannotTake) {
  const double before = UnitsPerPixel();
  // All three texts are positive numbers that a double can hold, about 1e300, 1e308 and 1e-301, so
  // checking the text alone would let them pass.
  const std::string huge(300, '9');
  const std::string tiny = "0." + std::string(300, '0') + "1";
  Run(ID_ZOOM_SCALE, "Zoom Scale", [&](const Dialog& dialog) {
    for (const std::string& refused : {huge, "1" + std::string(308, '0'), tiny}) {
      robot_.ExpectMessage("Korvo View", "Zoom Scale value must be a positive non-zero number!");
      Enter(IDC_ZOOM_FACTOR, refused)(dialog);
      EXPECT_TRUE(IsWindowVisible(dialog.Handle())) << refused.size();
    }
    dialog.Click(IDCANCEL);
  });
  // Compared exactly, because a refused zoom must not touch the view at all.
  EXPECT_EQ(UnitsPerPixel(), before);
}

TEST_F(ViewDialogs, ViewPointKeepsComponentsAndAnglesInStep) {
  Run(ID_EDIT_VIEW_POINT, "View Point", [](const Dialog& dialog) {
    const auto typeAndLeave = [&](int id, const char* text) {
      dialog.Type(id, text);
      // Moving the focus away is what makes the dialog read the box and bring the others into
      // step.
      dialog.Item(IDOK).Focus();
      return ViewPointTexts(dialog);
    };
    EXPECT_THAT(ViewPointTexts(dialog), ElementsAre("0", "0", "1", "0", "90"));
    EXPECT_THAT(typeAndLeave(IDC_VIEW_POINT_Z, "nonsense"), ElementsAre("0", "0", "1", "0", "90"));
    typeAndLeave(IDC_VIEW_POINT_X, "1");
    // For (1, 1, 1) the angle from the X axis is atan(1 / 1) = 45, and from the plane atan(1 /
    // 1.41421) = 35.2644.
    EXPECT_THAT(typeAndLeave(IDC_VIEW_POINT_Y, "1"), ElementsAre("1", "1", "1", "45", "35.2644"));
    // The angle is bounded to -360, which points the same way as 0. The length of 1.73205 then
    // lies wholly in the plane, and at 45 degrees gives 1.22474 for both x and y.
    EXPECT_THAT(typeAndLeave(IDC_VIEW_POINT_FROM_XY_PLANE, "-400"),
                ElementsAre("1.22474", "1.22474", "0", "45", "-360"));
    EXPECT_EQ(typeAndLeave(IDC_VIEW_POINT_X, "5000").front(), "1000");
    dialog.Click(IDCANCEL);
  });
  EXPECT_EQ(Direction(), kZAxis);
}

// Tab selects the whole text of the box it enters, and leaving a box keeps that selection.
TEST_F(ViewDialogs, ViewPointTypingAfterTabReplacesTheBox) {
  Run(ID_EDIT_VIEW_POINT, "View Point", [](const Dialog& dialog) {
    dialog.Item(IDC_VIEW_POINT_X).TabTo();
    for (const char digit : {'2', '3', '4'}) {
      // Sent to whichever window has the focus, since Tab moves it on after each digit.
      SendMessageA(GetFocus(), WM_CHAR, digit, 1);
      dialog.PressInDialog(VK_TAB);
    }
    // From (2, 3, 4): atan(3 / 2) = 56.3099 and atan(4 / 3.60555) = 47.9689. A box that kept its
    // old text would show two digits.
    EXPECT_THAT(ViewPointTexts(dialog), ElementsAre("2", "3", "4", "56.3099", "47.9689"));
    const HWND angle = GetFocus();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(angle, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthA(angle)));
    dialog.PressInDialog(VK_RETURN);
  });
  // Exact, so the components are taken as typed and not worked out again from the rounded angles.
  EXPECT_EQ(Direction(), (Point3D{2, 3, 4}));
}

TEST_F(ViewDialogs, ViewPointFollowsADragInThePictureThatWasPressed) {
  Run(ID_EDIT_VIEW_POINT, "View Point", [](const Dialog& dialog) {
    DragIn(dialog, IDC_VIEW_POINT_COMPASS, IDC_VIEW_POINT_COMPASS, {10, 0});
    EXPECT_THAT(ViewPointTexts(dialog), ElementsAre("500", "0", "500", "0", "45"));
    DragIn(dialog, IDC_VIEW_POINT_AXES, IDC_VIEW_POINT_AXES, {0, -30});
    // This drag and the next press in one picture and move over another, which must not take the
    // movement for its own.
    DragIn(dialog, IDC_VIEW_POINT_TRIPOD, IDC_VIEW_POINT_AXES, {40, 0});
    DragIn(dialog, IDC_VIEW_POINT_AXES, IDC_VIEW_POINT_COMPASS, {});

    // Enter leaves the focus where it is, so the bounds do not apply.
    dialog.Type(IDC_VIEW_POINT_Z, "2000");
    dialog.Send(WM_COMMAND, IDOK);
  });
  // Leaving the box would have cut z to 1000.
  EXPECT_EQ(Direction(), (Point3D{500, 600, 2000}));
}

TEST_F(ViewDialogs, NamedViewsAreDescribedDeletedAndRestored) {
  OpenWithViews();
  EditViews([&](const Dialog& views) {
    EXPECT_THAT(views.RowsOf(IDC_VIEW_LIST),
                ElementsAre("*Current*", "MSPACE - A", "MSPACE - B", "PSPACE - P"));
    EXPECT_FALSE(views.IsEnabled(IDC_VIEW_DELETE));
    ClickInto(views, IDC_VIEW_DESCRIPTION, "Current Viewport - View Description",
              [](const Dialog& current) {
                // The window is 400 by 300, so a view 20 high is 20 * 4 / 3 = 26.6667 wide.
                EXPECT_EQ(current.TextOf(IDC_VIEW_WIDTH), "26.6667");
                EXPECT_EQ(current.TextOf(IDC_VIEW_PERSPECTIVE), "OFF");
                current.Click(IDOK);
              });
    views.ClickRow(IDC_VIEW_LIST, 3);
    EXPECT_FALSE(views.IsEnabled(IDC_VIEW_RESTORE));
    views.ClickRow(IDC_VIEW_LIST, 1);
    ClickInto(views, IDC_VIEW_DESCRIPTION, "A - View Description", [](const Dialog& named) {
      EXPECT_EQ(named.TextOf(IDC_VIEW_WIDTH), "1E-05");
      named.Click(IDOK);
    });
    views.Click(IDC_VIEW_DELETE);
    // The dialog stays open on this Cancel, as the next clicks need it, and A stays deleted.
    views.Send(WM_COMMAND, IDCANCEL);
    // With A gone, B has moved up to row 1.
    views.ClickRow(IDC_VIEW_LIST, 1);
    views.Click(IDC_VIEW_RESTORE);
  });
  ExpectCenter(7, 8);
  EXPECT_EQ(host_.Call(L"RemoveNamedView", {"A"}), -1);
  // Restoring a view counts as a zoom, so one step back returns to the centre from before the
  // dialog.
  EXPECT_EQ(host_.Call(L"ZoomPrevious", {0}), 0);
  ExpectCenter(10, 10);
}

TEST_F(ViewDialogs, ANewViewTakesTheCurrentOneAndAsksBeforeItOverwrites) {
  OpenWithViews();
  EditViews([&](const Dialog& views) {
    ClickInto(views, IDC_VIEW_NEW, "New View", Enter(IDC_VIEW_NAME, "dropped", IDCANCEL));
    // The name is cut to 31 characters and put in capitals, as the list shows below.
    ClickInto(views, IDC_VIEW_NEW, "New View", Enter(IDC_VIEW_NAME, std::string(40, 'x')));
    ClickInto(views, IDC_VIEW_NEW, "New View", [&](const Dialog& dialog) {
      robot_.ExpectMessage("Korvo", "Invalid ViewName");
      dialog.Click(IDOK);
      // Cancel returns to the New View dialog, where the same name is entered again; OK then
      // overwrites. The "b" is taken for the existing B.
      for (const int answer : {IDCANCEL, IDOK}) {
        robot_.ExpectMessage("Warning", "View Already Exists. OverWrite it?", answer);
        Enter(IDC_VIEW_NAME, "b")(dialog);
      }
    });
    EXPECT_THAT(views.RowsOf(IDC_VIEW_LIST),
                ElementsAre("*Current*", "MSPACE - A", "MSPACE - B", "PSPACE - P",
                            "MSPACE - " + std::string(31, 'X')));
    views.Click(IDOK);
  });
  // B now holds the view that was current, centred on (10, 10), instead of its own (7, 8).
  EXPECT_EQ(host_.Call(L"DisplayNamedView", {0, "B"}), 0);
  ExpectCenter(10, 10);
}

TEST_F(ViewDialogs, ANewViewIsPickedAsAWindowOfTheDrawing) {
  const auto pickWindow = [&](const char* name) {
    EditViews([&](const Dialog& views) {
      ClickInto(views, IDC_VIEW_NEW, "New View", Enter(IDC_VIEW_NAME, name, IDC_SPECIFY_WINDOW));
    });
    // Both dialogs come back once the window has been dragged, the inner one first, so they are
    // announced before the drag.
    robot_.Expect("New View", [&](const Dialog& dialog) {
      EXPECT_EQ(dialog.TextOf(IDC_VIEW_NAME), name);
      dialog.Click(IDOK);
    });
    robot_.Expect("Named View", Press(IDOK));
    Drag({40, 30}, {140, 105});
  };
  // The drag runs from (40, 30) to (140, 105), with its middle at (90, 67.5). Mouse points count
  // downwards and WorldAt upwards, hence 300 - 67.5. Both values are taken before the view
  // changes.
  const Point3D middle = WorldAt(90, 300 - 67.5);
  const double width = 100 * UnitsPerPixel();
  pickWindow("corner");
  // Saving a window as a view leaves the current view where it was.
  ExpectCenter(10, 10);

  EXPECT_EQ(host_.Call(L"DisplayNamedView", {0, "CORNER"}), 0);
  ExpectCenter(middle.x, middle.y);
  // The window dragged is 100 by 75, the proportions of the control, so its width fills the 400
  // pixels without a margin.
  EXPECT_NEAR(400 * UnitsPerPixel(), width, width * 0.02);

  host_.Call(L"SetPerspectiveMode", {0, 1});
  robot_.ExpectMessage("Korvo view", "Window selection not available in perspectivemode");
  pickWindow("whole");
  // The removal succeeds, so the view was saved under its name although no window could be picked.
  EXPECT_EQ(host_.Call(L"RemoveNamedView", {"WHOLE"}), 0);
}

}  // namespace
}  // namespace korvo::test
