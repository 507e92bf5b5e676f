// The Layers dialog with its palette and line-type chooser.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "tests/control/dialogs/dialog_fixture.h"

namespace korvo::test {
namespace {

using ::testing::ElementsAre;

// Edits are made through the dialog but checked through the control's own calls, so a test sees
// what was really written and not what the list shows.
class LayersDialog : public DialogTest {
 protected:
  // Horizontal positions within a row of the list, in pixels; a click there works the swatch or
  // the mark instead of selecting the row.
  static constexpr int kSwatchX = 10;
  static constexpr int kFrozenMarkX = 85;
  static constexpr short kThawed = 0;
  static constexpr short kFrozen = 1;

  // Colour, line type, frozen.
  using State = std::tuple<long, short, short>;

  State StateOf(Layer layer) const {
    Variant name;
    State state;
    // Bound by reference, so the call below writes straight into the tuple that is returned. With
    // a plain auto it would fill a copy.
    auto& [color, linetype, frozen] = state;
    // The name is fetched because the call has a place for it, and is then dropped. A negative
    // colour means that the layer is off, so -7 is colour 7 switched off.
    EXPECT_EQ(host_.Call(L"GetLayerInfo", {int{layer}, &name, &color, &linetype, &frozen}), 0);
    return state;
  }

  void Edit(DialogRobot::Script script) { Run(ID_EDIT_LAYERS, "Layers", std::move(script)); }

  // The colour that the walls get when the palette is worked by `script`.
  long ColorChosenBy(const DialogRobot::Script& script) {
    // Puts the walls back to colour 2, line type 1, thawed, so that no result carries over from an
    // earlier call and a cancelled palette gives 2.
    host_.Call(L"SetLayerInfo", {int{kWalls}, 2, 1, 0});
    Edit([&](const Dialog& layers) {
      // An unfiltered list shows the layers in their own order, so a layer's number serves as its
      // row.
      layers.ClickRow(IDC_LAYER_LIST, kWalls);
      ClickInto(layers, IDC_LAYER_COLOR, "Colors", script);
      layers.Click(IDOK);
    });
    return std::get<0>(StateOf(kWalls));
  }

  // Unlike ColorChosenBy this resets nothing: a refused or cancelled choice gives the line type
  // that the call before it left.
  short LinetypeChosenBy(const DialogRobot::Script& script) {
    Edit([&](const Dialog& layers) {
      layers.ClickRow(IDC_LAYER_LIST, kWalls);
      ClickInto(layers, IDC_LAYER_LINETYPE, "Line Types", script);
      layers.Click(IDOK);
    });
    return std::get<1>(StateOf(kWalls));
  }
};

TEST_F(LayersDialog, OnlyOkWritesTheChangesBack) {
  // Builds one script for both endings, so that the two runs differ in the last button alone.
  const auto thawAllButTheWalls = [](int button) {
    return [button](const Dialog& layers) {
      layers.Click(IDC_LAYER_SELECT_ALL);
      layers.Click(IDC_LAYER_THAW);
      EXPECT_FALSE(layers.IsEnabled(IDC_LAYER_FREEZE)) << "an action clears the selection";
      // The walls must be selected afresh, since thawing has just cleared the selection that
      // Freeze works on.
      layers.ClickRow(IDC_LAYER_LIST, kWalls);
      layers.Click(IDC_LAYER_FREEZE);
      layers.Click(button);
    };
  };
  // Cancel runs first, while the drawing still has its first state to compare with.
  Edit(thawAllButTheWalls(IDCANCEL));
  EXPECT_EQ(StateOf(kWalls), State(2, 1, kThawed));
  EXPECT_EQ(StateOf(kDimensions), State(-7, 0, kThawed));

  Edit(thawAllButTheWalls(IDOK));
  EXPECT_EQ(StateOf(kWalls), State(2, 1, kFrozen));
  // Thawing also switches a layer on: the dimensions go from -7 to 7.
  EXPECT_EQ(StateOf(kDimensions), State(7, 0, kThawed));
  EXPECT_EQ(StateOf(kDoors), State(1, 0, kThawed));
}

TEST_F(LayersDialog, ClicksAndKeysReachTheLayerThatAFilteredRowShows) {
  Edit([&](const Dialog& layers) {
    // Ticking a filter changes nothing yet; the list is narrowed by the button that sets it.
    layers.Click(IDC_FILTER_FROZEN);
    layers.Click(IDC_SET_FILTER);
    EXPECT_EQ(layers.RowCount(IDC_LAYER_LIST), 1);
    layers.Click(IDC_FILTER_THAWED);
    EXPECT_FALSE(layers.Item(IDC_FILTER_FROZEN).IsChecked());
    // The second click clears the box, so that neither thawed nor frozen limits the name filter
    // that follows.
    layers.Click(IDC_FILTER_THAWED);
    layers.Type(IDC_FILTER_NAME, "d*");
    layers.Click(IDC_SET_FILTER);
    EXPECT_EQ(layers.RowCount(IDC_LAYER_LIST), 2);

    // Row 1 of the filtered list is the doors, which were frozen and must come out thawed. If the
    // row were taken for a layer number, another layer would change.
    layers.ClickRow(IDC_LAYER_LIST, 1, kFrozenMarkX);
    EXPECT_FALSE(layers.IsEnabled(IDC_LAYER_COLOR)) << "the mark selects nothing";
    // End goes to row 1 and Up to row 0, the dimensions, which then get blue: -7 becomes -5.
    layers.PressKey(IDC_LAYER_LIST, VK_END);
    layers.PressKey(IDC_LAYER_LIST, VK_UP);
    ClickInto(layers, IDC_LAYER_COLOR, "Colors", Enter(IDC_COLOR_NAME, "Blue"));
    layers.Click(IDOK);
  });
  EXPECT_EQ(StateOf(kWalls), State(2, 1, kThawed));
  EXPECT_EQ(StateOf(kDimensions), State(-5, 0, kThawed)) << "it stays off";
  EXPECT_EQ(StateOf(kDoors), State(1, 0, kThawed));
}

TEST_F(LayersDialog, ASwatchShowsItsColorAndOpensThePalette) {
  Edit([&](const Dialog& layers) {
    // Rows are 22 pixels high, so adding 10 to the top of the doors' row lands near its middle.
    EXPECT_EQ(layers.PixelOf(IDC_LAYER_LIST, {kSwatchX, 22 * kDoors + 10}), kRed);
    // The palette opens from within the click, so what to do in it must be arranged beforehand.
    robot_.Expect("Colors", Enter(IDC_COLOR_NAME, "3"));
    layers.ClickRow(IDC_LAYER_LIST, kDoors, kSwatchX);
    layers.Click(IDOK);
  });
  EXPECT_EQ(StateOf(kDoors), State(3, 0, kFrozen));
}

// The contrast of two colours as the eye sees it, from 1 (the same) to 21 (black on white).
double Contrast(ColorRef first, ColorRef second) {
  const auto luminance = [](ColorRef color) {
    const auto linear = [](int channel) {
      const double value = channel / 255.0;
      // Undoes the curve of the stored channel values, which is a straight line near black and a
      // power above that.
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color & 0xFF) + 0.7152 * linear(color >> 8 & 0xFF) +
           0.0722 * linear(color >> 16 & 0xFF);
  };
  // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
  const double a = luminance(first) + 0.05;
  const double b = luminance(second) + 0.05;
  return std::max(a, b) / std::min(a, b);
}

// The colour that most of a picture's pixels have, other than the row's background.
ColorRef InkOf(const Dialog& layers, Point corner, Point size, ColorRef background) {
  // Counting lets the main colour win over the few pixels of a blended edge.
  std::map<ColorRef, int> counts;
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    for (int x = corner.x; x < corner.x + size.x; ++x) {
      const ColorRef pixel = layers.PixelOf(IDC_LAYER_LIST, {x, y});
      if (pixel != background) ++counts[pixel];
    }
  }
  // Compares by count, not by colour; on a tie the lower colour value wins, as the map is sorted
  // by it.
  return std::ranges::max_element(counts, {}, &std::pair<const ColorRef, int>::second)->first;
}

constexpr ColorRef kSelection = Rgb(0, 0, 255);
// The left edge of each picture; InkOf then looks at the 20 pixels from there on.
constexpr int kBulbX = 34;
constexpr int kFrostX = 75;

TEST_F(LayersDialog, EveryPictureOfASelectedRowStandsOutFromTheSelection) {
  Edit([&](const Dialog& layers) {
    // Each row compared below must have the selection's blue behind it, or InkOf would take the
    // plain background for ink.
    layers.Click(IDC_LAYER_SELECT_ALL);
    // On, off, thawed and frozen.
    const std::pair<Layer, int> pictures[] = {
        {kWalls, kBulbX}, {kDimensions, kBulbX}, {kWalls, kFrostX}, {kDoors, kFrostX}};
    for (const auto& [row, x] : pictures) {
      const ColorRef ink = InkOf(layers, {x, 22 * row}, {20, 20}, kSelection);
      // Blue has a luminance of 0.0722, so white on it reaches 1.05 / 0.1222, about 8.6, and black
      // about 2.4. A dark blue or grey would fall below 2.
      EXPECT_GE(Contrast(ink, kSelection), 2.0) << "row " << row << " at " << x;
    }
    layers.Click(IDCANCEL);
  });
}

TEST_F(LayersDialog, ThePaletteGivesTheColorOfTheCellThatIsClicked) {
  // Points are given as fractions of a grid, so the cases hold whatever size the dialog is drawn
  // at.
  const struct {
    int grid;
    double across;  // fractions of the grid
    double down;
    long color;
  } cases[] = {
      {IDC_STANDARD_COLORS, 0.35, 0.5, 4}, {IDC_GREY_SHADES, 0.4, 0.5, 252},
      {IDC_FULL_PALETTE, 0.02, 0.45, 10},  {IDC_FULL_PALETTE, 0.02, 0.05, 18},
      {IDC_FULL_PALETTE, 0.98, 0.95, 249},
  };
  for (const auto& cell : cases) {
    const long chosen = ColorChosenBy([&](const Dialog& palette) {
      const RECT grid = palette.Item(cell.grid).ClientRect();
      const Point point{TruncateToPixel(grid.right * cell.across),
                        TruncateToPixel(grid.bottom * cell.down)};
      // Read before the click, so that the swatch is compared with what the cell itself showed.
      // The drawing of the grid and the reading of clicks must agree on where a cell lies.
      const ColorRef shown = palette.PixelOf(cell.grid, point);
      palette.ClickAt(cell.grid, point);
      EXPECT_EQ(palette.PixelOf(IDC_COLOR_SWATCH, {50, 8}), shown);
      palette.Click(IDOK);
    });
    EXPECT_EQ(chosen, cell.color);
  }
  // Typing a valid name and cancelling gives the 2 that ColorChosenBy set, not the 1 of red.
  EXPECT_EQ(ColorChosenBy(Enter(IDC_COLOR_NAME, "red", IDCANCEL)), 2);
}

TEST_F(LayersDialog, ALineTypeIsChosenByItsPictureOrItsWholeName) {
  EXPECT_EQ(LinetypeChosenBy([&](const Dialog& chooser) {
              // The chooser opens with nothing chosen, although the walls have line type 1. The
              // refusal must leave it open for the clicks that follow.
              robot_.ExpectMessage("Korvo", "Select a Line Type");
              chooser.Click(IDOK);
              chooser.ClickRow(IDC_LINETYPE_LIST, 3);
              EXPECT_EQ(chooser.TextOf(IDC_LINETYPE_NAME), "PROPERTY_BOUNDARY_LINE_2");
              chooser.Click(IDOK);
            }),
            3);
  EXPECT_EQ(LinetypeChosenBy([](const Dialog& chooser) {
              // The row fills the name box and the typed text then replaces it. The box decides,
              // so the walls keep 3 instead of getting type 1.
              chooser.ClickRow(IDC_LINETYPE_LIST, 1);
              Enter(IDC_LINETYPE_NAME, "no such type")(chooser);
            }),
            3);
  EXPECT_EQ(LinetypeChosenBy(Enter(IDC_LINETYPE_NAME, "dashed", IDCANCEL)), 3);
  EXPECT_EQ(LinetypeChosenBy(Enter(IDC_LINETYPE_NAME, "continuous")), 0);
}

TEST_F(LayersDialog, OnlyRealLineTypesAreOffered) {
  // A release-13 table holds the two names that an entity may give instead of a line type.
  DxfBuilder dxf = Plan();
  // The count of four below leaves both of these out, and row 3 is still the line type it was
  // without them.
  dxf.Linetype("BYBLOCK").Linetype("BYLAYER");
  Open(dxf);
  EXPECT_EQ(LinetypeChosenBy([](const Dialog& chooser) {
              EXPECT_EQ(chooser.RowCount(IDC_LINETYPE_LIST), 4);
              chooser.ClickRow(IDC_LINETYPE_LIST, 3);
              EXPECT_EQ(chooser.TextOf(IDC_LINETYPE_NAME), "PROPERTY_BOUNDARY_LINE_2");
              // The name is refused in whatever case it is typed, although the table has such an
              // entry.
              Enter(IDC_LINETYPE_NAME, "ByBlock")(chooser);
            }),
            1)
      << "the walls keep their dashes";
}

TEST_F(LayersDialog, HelpFiresTheEventOfEachDialogUnderTheHostsCaptions) {
  host_.Put(L"EnableHelp", 2);
  // Run and ClickInto are given these captions below, so a dialog that ignored its caption would
  // not be met.
  host_.Put(L"LayerUICaption", "Ebenen");
  host_.Put(L"ColorUICaption", "Farben");
  host_.Put(L"LTypeUICaption", "Linien");
  host_.Put(L"VPointUICaption", "Blick");
  const auto askForHelp = [](int button) {
    return [button](const Dialog& dialog) {
      dialog.Click(button);
      dialog.Click(IDCANCEL);
    };
  };
  // Setting up has raised events of its own, which would spoil the comparison.
  host_.events.clear();
  Run(ID_EDIT_LAYERS, "Ebenen", [&](const Dialog& layers) {
    // Without a selection the colour and line-type buttons are disabled.
    layers.Click(IDC_LAYER_SELECT_ALL);
    ClickInto(layers, IDC_LAYER_COLOR, "Farben", askForHelp(IDC_HELP_BUTTON));
    ClickInto(layers, IDC_LAYER_LINETYPE, "Linien", askForHelp(IDC_HELP_BUTTON));
    askForHelp(IDC_HELP_BUTTON)(layers);
  });
  Run(ID_EDIT_VIEW_POINT, "Blick", askForHelp(IDC_VIEW_POINT_HELP));
  std::erase_if(host_.events, [](const Event& event) { return event.id != kHelpEvent; });
  // Help is asked for in the order palette, line types, layers, view point, which gives the
  // numbers 1, 3, 2 and 4.
  EXPECT_THAT(host_.events, ElementsAre(Event{kHelpEvent, {1}}, Event{kHelpEvent, {3}},
                                        Event{kHelpEvent, {2}}, Event{kHelpEvent, {4}}));

  host_.Put(L"EnableHelp", 0);
  Run(ID_EDIT_LAYERS, "Ebenen", [](const Dialog& layers) {
    EXPECT_FALSE(layers.IsEnabled(IDC_HELP_BUTTON));
    layers.Click(IDCANCEL);
  });
}

TEST_F(LayersDialog, LeavesADrawingAloneThatTheHostOpensMeanwhile) {
  // A single layer of colour 4, unlike the plan, so that a write meant for the old drawing would
  // show.
  const std::string other = folder_.Write("other.dxf", DxfBuilder().Layer("0", 4).Ascii());
  Edit([&](const Dialog& layers) {
    // The dialog still lists the plan's layers. Its first row has the same number as the new
    // drawing's one layer, which OK must not freeze.
    host_.Open(other);
    layers.Click(IDC_LAYER_SELECT_ALL);
    layers.Click(IDC_LAYER_FREEZE);
    layers.Click(IDOK);
  });
  EXPECT_EQ(host_.Call(L"GetLayerCount"), 1);
  EXPECT_EQ(std::get<0>(StateOf(kLayerZero)), 4);
  EXPECT_EQ(std::get<2>(StateOf(kLayerZero)), kThawed);
}

}  // namespace
}  // namespace korvo::test
