/*
 * Tests how text notes and links are placed, edited and drawn, and how they fare when their dialog
 * is cancelled or the host interferes. The tests work the manager through the fixture's mouse and
 * prepared answers, then check the recorded strokes, the picture or what the manager returns.
 */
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
  // The corners came in reverse, so they are put in order to {100, 40, 200, 80}, and the text
  // keeps 2 pixels from each edge.
  EXPECT_EQ(picture[0].rect, (Rect{102, 42, 198, 78}));
  EXPECT_EQ(picture[0].look.format, 0x252u);
  EXPECT_EQ(picture[0].look.font, bold);
  EXPECT_EQ(picture[0].look.background, kWhite);
}

TEST_F(Notes, AreStoredEmptyWhenTheDialogIsCancelled) {
  prompts_.note.reset();
  EXPECT_EQ(Build(RedlineType::kText, {10, 10}, {90, 90}), 0);
  EXPECT_THAT(Picture(), IsEmpty());
  EXPECT_TRUE(Picks({50, 50}));
}

TEST_F(Notes, AskForTheirTextAtTheNextReleaseWhenOneWentUnseen) {
  markup_->BeginNew(RedlineType::kText, dc_);
  markup_->OnLButtonDown({200, 200}, dc_);
  markup_->OnMouseMove({300, 300}, true, dc_);
  // The first release went missing, so this press is refused, but it still moves the far corner:
  // {320, 330} less 2 pixels is the {318, 328} expected below, not the {300, 300} of the last
  // move.
  EXPECT_EQ(markup_->OnLButtonDown({320, 330}, dc_), kErrorGeneral);
  EXPECT_THAT(prompts_.notesShown, IsEmpty());
  EXPECT_EQ(markup_->OnLButtonUp(dc_, prompts_), 0);
  EXPECT_THAT(Uncancelled(dc_.Strokes()), IsEmpty());
  EXPECT_EQ(Picture().at(0).text, "Check this");
  EXPECT_EQ(Picture().at(0).rect, (Rect{202, 202, 318, 328}));
}

TEST_F(Notes, PlacedByAClickTakeTheSizeOfTheirText) {
  // The recording surface gives a character 8 by 16 pixels, or half the font's height by all of it.
  const LogFont large{.height = -30};
  // "Check this" has 10 characters of 8 pixels, so its right edge is 102 + 80 = 182. The larger
  // font gives 15 by 30, so the longer line, "narrow", ends at 102 + 6 * 15 = 192, and two lines
  // end at 52 + 2 * 30 = 112.
  const std::pair<RedlineNote, Rect> notes[] = {
      {{"Check this"}, {102, 52, 182, 68}},
      {{"Too\nnarrow", large}, {102, 52, 192, 112}},
  };
  for (const auto& [note, area] : notes) {
    markup_->DeleteAll();
    prompts_.note = note;
    markup_->BeginNew(RedlineType::kText, dc_);
    Click({100, 50});
    EXPECT_EQ(Picture().at(0).rect, area) << note.text;
  }
  prompts_.link = RedlineLink{"Details"};
  markup_->BeginNew(RedlineType::kHyperlink, dc_);
  Click({100, 50});
  // The last note of the loop is still object 0, so the link is object 1.
  EXPECT_EQ(Picture().at(1).rect, (Rect{102, 52, 158, 68}));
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
  // The last deed destroys the manager while one of its methods is still waiting for the dialog,
  // so that method must not touch its members afterwards.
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
