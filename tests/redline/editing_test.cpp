/*
 * Drives the markup manager with mouse, key and script calls, and checks how objects are built,
 * selected, dragged, recoloured, deleted and stored. The parameterized tests run over each row of
 * kTypes; the Editing tests cover cases peculiar to one type. Two views are compared: Picture()
 * gives the objects as drawn afresh, and Uncancelled(dc_.Strokes()) gives what the live updates
 * have left behind. Most redraw tests therefore clear dc_ and call DrawAll first, so that the
 * record starts from a complete drawing.
 */
#include "tests/redline/markup_fixture.h"

namespace korvo::test {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// Every type is built from kFrom to kTo; these say where it can then be taken hold of.
struct Handles {
  const char* name;
  RedlineType type;
  Point body;
  Point grip;  // moves the second point
};

constexpr Point kFrom{100, 100};
constexpr Point kTo{160, 180};  // 100 pixels from the first

// A circle or cloud takes kFrom as its centre and the distance to kTo, 100, as its radius. Its
// body point lies on the rim: (40, 180) is (-60, 80) from the centre. A box is held by its top
// edge, since its inside does not pick. The remaining types are held at (130, 140), halfway
// between the two points.
constexpr Handles kTypes[] = {
    {"Line", RedlineType::kLine, {130, 140}, kTo},
    {"Polyline", RedlineType::kPolyline, {130, 140}, kTo},
    {"Circle", RedlineType::kCircle, {40, 180}, {100, 200}},
    {"Cloud", RedlineType::kCloud, {100, 200}, {200, 100}},
    {"Box", RedlineType::kBox, {130, 100}, kTo},
    {"Text", RedlineType::kText, {130, 140}, kTo},
    {"Highlight", RedlineType::kHighlight, {130, 140}, kTo},
    {"Leader", RedlineType::kLeader, {130, 140}, kTo},
    {"FreehandCloud", RedlineType::kFreehandCloud, {130, 140}, kTo},
    {"Hyperlink", RedlineType::kHyperlink, {130, 140}, kTo},
};

class EveryType : public MarkupTest, public testing::WithParamInterface<Handles> {
 protected:
  // Returns the new identifier, which is not 0 on a second call, because DeleteAll does not make
  // old identifiers available again.
  int BuildAlone(Point from = kFrom, Point to = kTo) {
    markup_->DeleteAll();
    const int id = Build(GetParam().type, from, to);
    PutToolDown();
    return id;
  }
};

TEST_P(EveryType, IsBuiltWithTheMouseAndTheToolStaysInHand) {
  EXPECT_EQ(Build(GetParam().type, kFrom, kTo), 0);
  EXPECT_EQ(markup_->GetType(0), static_cast<int>(GetParam().type));
  EXPECT_EQ(markup_->GetCount(), 1);

  // The tool already holds a next object after the first is finished. Stopping with true keeps it,
  // as number 1; stopping with false would drop it.
  EXPECT_EQ(markup_->StopSelection(dc_, true), 1);
  EXPECT_EQ(markup_->GetType(1), static_cast<int>(GetParam().type));
}

TEST_P(EveryType, LeavesNoRubberBandWhenAbandoned) {
  markup_->BeginNew(GetParam().type, dc_);
  markup_->OnLButtonDown(kFrom, dc_);
  // Two moves are needed: the band drawn to the first point must be taken back before the one to
  // kTo appears.
  markup_->OnMouseMove({300, 20}, true, dc_);
  markup_->OnMouseMove(kTo, true, dc_);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), Not(IsEmpty()));

  EXPECT_EQ(markup_->StopSelection(dc_, false), 0);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());
  EXPECT_EQ(markup_->GetCount(), 0);
}

TEST_P(EveryType, ShowsGripsWhileItIsSelected) {
  BuildAlone();
  const std::vector<Stroke> plain = Picture();
  const auto [x, y] = GetParam().grip;
  // A grip is a square of 5 pixels centred on its point, with right and bottom exclusive: for
  // (160, 180) it is (158, 178, 163, 183).
  const auto grip = testing::Contains(Field(&Stroke::rect, Rect{x - 2, y - 2, x + 3, y + 3}));

  EXPECT_EQ(markup_->SelectAt(GetParam().body, dc_), 0);
  EXPECT_THAT(Picture(), grip);

  EXPECT_EQ(markup_->SelectAt({399, 399}, dc_), kErrorGeneral);
  EXPECT_EQ(Picture(), plain);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), Not(grip));
}

TEST_P(EveryType, MovesAsAWhole) {
  BuildAlone({kFrom.x + 50, kFrom.y + 30}, {kTo.x + 50, kTo.y + 30});
  const std::vector<Stroke> expected = Picture();

  const int id = BuildAlone();
  const Point body = GetParam().body;
  EXPECT_EQ(Drag(body, {body.x + 50, body.y + 30}), id);
  // The button is up, so this move must not carry the object any further.
  markup_->OnMouseMove({0, 0}, false, dc_);
  PutToolDown();
  EXPECT_EQ(Picture(), expected);
}

TEST_P(EveryType, IsReshapedByAGripAndLeavesNoTrail) {
  // (120, 50) from kFrom is 130 pixels away, so a circle dragged by its grip must end with the
  // radius it would have if built to this point.
  constexpr Point kTarget{220, 150};
  BuildAlone(kFrom, kTarget);
  const std::vector<Stroke> expected = Picture();

  BuildAlone();
  markup_->SelectAt(GetParam().grip, dc_);
  dc_.Clear();
  markup_->DrawAll(dc_);
  Drag(GetParam().grip, kTarget);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), UnorderedElementsAreArray(Uncancelled(Picture())));
  PutToolDown();
  EXPECT_EQ(Picture(), expected);
}

TEST_P(EveryType, IsRecolouredAndDeletedWhileSelected) {
  // A highlight is drawn in black whatever colour it has been given.
  const bool showsColor = GetParam().type != RedlineType::kHighlight;
  BuildAlone();
  EXPECT_THAT(Picture(), Each(Field(&Stroke::color, showsColor ? kRed : kBlack)));

  markup_->SelectAt(GetParam().body, dc_);
  markup_->SetColor(kBlue, dc_);
  PutToolDown();
  EXPECT_THAT(Picture(), Each(Field(&Stroke::color, showsColor ? kBlue : kBlack)));

  markup_->SelectAt(GetParam().body, dc_);
  dc_.Clear();
  markup_->DrawAll(dc_);
  EXPECT_EQ(markup_->OnDeleteKey(dc_), 0);
  EXPECT_EQ(markup_->GetCount(), 0);
  EXPECT_THAT(Picture(), IsEmpty());
  // A note is painted over instead.
  if (GetParam().type == RedlineType::kText) return;
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());
}

TEST_P(EveryType, TakesANewColourWithoutAGhostWhileItIsBuiltOrSelected) {
  markup_->BeginNew(GetParam().type, dc_);
  markup_->OnLButtonDown(kFrom, dc_);
  markup_->OnMouseMove(kTo, true, dc_);
  // The band on the screen is still red. It has to be taken back in that colour before blue takes
  // over, or the next move leaves a ghost.
  markup_->SetColor(kBlue, dc_);
  markup_->OnMouseMove({220, 150}, true, dc_);
  PutToolDown();
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());

  BuildAlone();
  markup_->SelectAt(GetParam().body, dc_);
  dc_.Clear();
  markup_->DrawAll(dc_);
  markup_->SetColor(kRed, dc_);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), UnorderedElementsAreArray(Uncancelled(Picture())));
}

TEST_P(EveryType, ComesBackFromItsRecordButNotFromAPartOfIt) {
  markup_->SetColor(kBlue, dc_);
  BuildAlone();
  const std::vector<Stroke> expected = Picture();
  ByteWriter section;
  markup_->Write(section);

  // Cuts the section at every length, from empty to one byte short, then reads it whole. A fresh
  // manager each time keeps one attempt from affecting the next, and the last pass leaves the
  // complete object for the checks below.
  for (std::size_t length = 0; length <= section.Size(); ++length) {
    const bool whole = length == section.Size();
    markup_ = std::make_unique<CRedlineManager>(state_);
    ByteCursor file(section.View().first(length));
    ASSERT_EQ(markup_->Read(file), whole) << length;
    ASSERT_EQ(markup_->GetCount(), whole ? 1 : 0) << length;
  }
  EXPECT_EQ(markup_->GetType(0), static_cast<int>(GetParam().type));
  EXPECT_EQ(Picture(), expected);
}

INSTANTIATE_TEST_SUITE_P(Markup, EveryType, testing::ValuesIn(kTypes),
                         [](const auto& info) { return info.param.name; });

using Editing = MarkupTest;

TEST_F(Editing, ABoxIsPickableAfterAnyCornerWasDraggedAcrossIt) {
  for (const Point corner : {Point{100, 100}, {200, 100}, {100, 200}, {200, 200}}) {
    markup_->DeleteAll();
    Build(RedlineType::kBox, {200, 200}, {100, 100});
    // The corners sum to 300 on each axis, so this is the opposite one. Dragging (100, 100) past
    // (200, 200) goes to (300, 300), which swaps left with right and top with bottom.
    const Point fixed{300 - corner.x, 300 - corner.y};
    const Point across{2 * fixed.x - corner.x, 2 * fixed.y - corner.y};

    // The button goes up outside the window, unseen.
    markup_->SelectAt(corner, dc_);
    markup_->OnMouseMove(across, true, dc_);
    PutToolDown();
    EXPECT_TRUE(Picks(fixed) && Picks(across) && Picks({fixed.x, across.y}));
    EXPECT_FALSE(Picks(corner));
  }
}

TEST_F(Editing, AGripReachesFivePixels) {
  markup_->AddHighlight({100, 100}, {200, 200});
  // (106, 106) is 6 pixels from the corner, too far for the grip, so the whole highlight moves by
  // 10 to (110, 110, 210, 210). (115, 115) is then only 5 from the new corner, which jumps to (50,
  // 60) while the opposite corner stays.
  Drag({106, 106}, {116, 116});
  Drag({115, 115}, {50, 60});
  PutToolDown();
  EXPECT_EQ(Picture().at(0).rect, (Rect{50, 60, 210, 210}));
}

TEST_F(Editing, AMiddleVertexTakesBothItsScallopsAlong) {
  const Point vertices[] = {{10, 10}, {100, 20}, {150, 90}, {60, 120}};
  markup_->AddFreehandCloud(vertices);
  markup_->SelectAt({100, 20}, dc_);
  Drag({100, 20}, {130, 5});
  EXPECT_THAT(Uncancelled(dc_.Strokes()), UnorderedElementsAreArray(Uncancelled(Picture())));
  // The cloud runs clockwise, so its scallops are drawn from the later vertex back.
  EXPECT_THAT(Picture().at(1).points, testing::ElementsAre(Point{150, 90}, Point{130, 5}));
}

TEST_F(Editing, AFreehandCloudIsBuiltAndTurnedOverWithoutAGhost) {
  markup_->BeginNew(RedlineType::kFreehandCloud, dc_);
  for (const Point corner : {Point{100, 100}, Point{300, 100}, Point{300, 300}}) {
    Click(corner);
  }
  // The press comes before the mouse is seen there.
  markup_->OnLButtonDown({200, 250}, dc_);
  EXPECT_EQ(markup_->OnLButtonDblClk(dc_, prompts_), 0);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());

  markup_->SelectAt({300, 300}, dc_);
  dc_.Clear();
  markup_->DrawAll(dc_);
  Drag({300, 300}, {50, 50});  // now it runs round the other way
  // Reversing the direction moves the bulge of every scallop to the other side, so redrawing the
  // two next to the dragged vertex would not be enough.
  EXPECT_THAT(Uncancelled(dc_.Strokes()), UnorderedElementsAreArray(Uncancelled(Picture())));
}

TEST_F(Editing, AScriptMayTakeAwayTheVertexBeingDragged) {
  const Point vertices[] = {{10, 10}, {100, 10}, {100, 100}};
  markup_->AddLeader(vertices);
  markup_->SelectAt({100, 100}, dc_);
  // The drag still refers to the third vertex, which no longer exists when the next mouse move
  // arrives.
  markup_->ModifyLeader(0, {});
  markup_->OnMouseMove({120, 120}, true, dc_);
  EXPECT_THAT(Picture(), IsEmpty());
}

TEST_F(Editing, TheOldestOfOverlappingObjectsIsPickedUnlessAnotherIsSelected) {
  markup_->AddLine({0, 50}, {100, 50});
  markup_->AddLine({50, 0}, {50, 100});
  EXPECT_EQ(markup_->SelectAt({50, 50}, dc_), 0);
  EXPECT_EQ(markup_->SelectAt({50, 20}, dc_), 1);
  EXPECT_EQ(markup_->SelectAt({50, 50}, dc_), 1);

  markup_->Delete(0);
  markup_->OnDeleteKey(dc_);
  EXPECT_EQ(markup_->GetCount(), 0);
}

}  // namespace
}  // namespace korvo::test
