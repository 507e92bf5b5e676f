/*
 * Checks what markup puts on paper, in two layers: one over the drawing and one beneath it. What
 * PrintAll gives is compared with the fixture's Picture, which shows the selection as well.
 */
#include "tests/redline/markup_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PaperForm : public MarkupTest {
 protected:
  std::vector<Stroke> Printed(PaperLayer layer) {
    CRecordingDC paper;
    markup_->PrintAll(paper, layer);
    return paper.Strokes();
  }
};

TEST_F(PaperForm, ASelectedObjectPrintsAsItLooksWhenNotSelected) {
  const RedlineType types[] = {
      RedlineType::kLine, RedlineType::kPolyline, RedlineType::kCircle, RedlineType::kCloud,
      RedlineType::kBox,  RedlineType::kText,     RedlineType::kLeader, RedlineType::kFreehandCloud,
  };
  for (const RedlineType type : types) {
    const int id = Build(type, {100, 100}, {200, 180});
    PutToolDown();
    const std::vector<Stroke> plain = Picture();

    ASSERT_EQ(markup_->SelectAt({200, 180}, dc_), id) << static_cast<int>(type);
    // Without this check the next comparison would also pass if selecting changed nothing on the
    // screen.
    ASSERT_NE(Picture(), plain) << static_cast<int>(type);
    EXPECT_EQ(Printed(PaperLayer::kOverDrawing), plain) << static_cast<int>(type);
    EXPECT_THAT(Printed(PaperLayer::kBeneathDrawing), IsEmpty()) << static_cast<int>(type);
    EXPECT_NE(Picture(), plain) << "and stays selected";
    markup_->DeleteAll();
  }
}

TEST_F(PaperForm, AHighlightIsInkBeneathTheDrawingInsteadOfAnInversion) {
  // The corners are given in reverse; the fill must come out ordered, from {50, 80} to {150, 120}.
  markup_->AddHighlight({150, 120}, {50, 80});
  EXPECT_THAT(Printed(PaperLayer::kOverDrawing), IsEmpty());
  const std::vector<Stroke> beneath = Printed(PaperLayer::kBeneathDrawing);
  ASSERT_EQ(beneath.size(), 1u);
  EXPECT_EQ(beneath[0].kind, Stroke::Kind::kFill);
  EXPECT_EQ(beneath[0].rect, (Rect{50, 80, 150, 120}));
  EXPECT_THAT(beneath[0].color, Not(testing::AnyOf(kWhite, kBlack)));
}

TEST_F(PaperForm, LeavesOutTheObjectThatIsBeingBuilt) {
  markup_->AddLine({10, 10}, {90, 10});
  const std::vector<Stroke> stored = Picture();
  markup_->BeginNew(RedlineType::kBox, dc_);
  // One click and a move leave the box without its second corner, so it is not stored yet.
  Click({100, 100});
  markup_->OnMouseMove({200, 150}, false, dc_);
  EXPECT_EQ(Printed(PaperLayer::kOverDrawing), stored);
}

}  // namespace
}  // namespace korvo::test
