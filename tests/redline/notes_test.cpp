#include "tests/redline/markup_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Notes = MarkupTest;

TEST_F(Notes, ShowOnlyTheirTextInsideTheDraggedRectangle) {
  const LogFont bold{.height = -20, .weight = 700};
  prompts_.note = RedlineNote{"Move this wall", bold, Justification::kRight};
  Build(RedlineType::kText, {200, 80}, {100, 40});
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());

  const std::vector<Stroke> picture = Picture();
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].text, "Move this wall");
  EXPECT_EQ(picture[0].rect, (Rect{102, 42, 198, 78}));
  EXPECT_EQ(picture[0].look.format, 0x252u);
  EXPECT_EQ(picture[0].look.font, bold);
  EXPECT_EQ(picture[0].look.background, kWhite);
}

TEST_F(Notes, AreStoredEmptyWhenTheDialogIsCancelledOrTheReleaseIsMissed) {
  prompts_.note.reset();
  EXPECT_EQ(Build(RedlineType::kText, {10, 10}, {90, 90}), 0);
  EXPECT_THAT(Picture(), IsEmpty());

  markup_->OnLButtonDown({200, 200}, dc_);
  markup_->OnMouseMove({300, 300}, true, dc_);
  EXPECT_EQ(markup_->OnLButtonDown({300, 300}, dc_), 1);
  EXPECT_EQ(prompts_.notesShown.size(), 1u);
  EXPECT_TRUE(Picks({50, 50}) && Picks({250, 250}));
}

TEST_F(Notes, ALinkIsEditedAsANoteAndKeepsItsTarget) {
  markup_->AddText({10, 10}, {90, 90}, "not a link");
  markup_->Delete(markup_->AddLine({0, 0}, {1, 1}));
  Build(RedlineType::kHyperlink, {100, 100}, {200, 150});
  EXPECT_EQ(markup_->FindLinkAt({50, 50}), kErrorGeneral);
  EXPECT_EQ(markup_->FindLinkAt({202, 98}), 1);

  markup_->SelectAt({150, 125}, dc_);
  markup_->OnLButtonDblClk(dc_, prompts_);
  EXPECT_THAT(prompts_.notesShown, ElementsAre(RedlineNote{"Details"}));
  EXPECT_EQ(Picture().back().text, "Check this");
  EXPECT_EQ(markup_->GetLinkString(1), "details.html");
  EXPECT_EQ(markup_->GetLinkString(kErrorGeneral), "");
  EXPECT_EQ(markup_->GetCount(), 2);

  prompts_.link.reset();
  Build(RedlineType::kHyperlink, {300, 300}, {350, 350});
  EXPECT_EQ(markup_->FindLinkAt({320, 320}), kErrorGeneral);
}

TEST_F(Notes, SurviveWhateverAHostDoesWhileTheirDialogIsOpen) {
  const std::function<void()> deeds[] = {
      [&] { markup_->DeleteAll(); },
      [&] { markup_->StopSelection(dc_, true); },
      [&] { markup_ = std::make_unique<CRedlineManager>(state_); },
  };
  for (const auto& deed : deeds) {
    for (const RedlineType type : {RedlineType::kText, RedlineType::kHyperlink}) {
      markup_->DeleteAll();
      prompts_.whileOpen = deed;
      Build(type, {10, 10}, {90, 90});
      EXPECT_LE(markup_->GetCount(), 1);
    }
    markup_->AddText({100, 100}, {200, 200}, "old");
    ASSERT_GE(markup_->SelectAt({150, 150}, dc_), 0);
    markup_->OnLButtonDblClk(dc_, prompts_);
  }
}

}  // namespace
}  // namespace korvo::test
