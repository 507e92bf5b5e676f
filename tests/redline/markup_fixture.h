/*
 * Gives redline tests a markup manager, a recording surface in place of a screen, and a user whose
 * dialog answers are set beforehand. Tests drive the manager with mouse gestures that draw into
 * `dc_`, then either look there for inverted strokes left behind or draw the stored markup afresh
 * through Picture. The gesture helpers pass on the manager's identifiers, and a negative one means
 * that there is no object.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/drawing_state.h"
#include "drawing/result_codes.h"
#include "redline/redline_manager.h"
#include "tests/support/recording_dc.h"

namespace korvo::test {

inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);

// `look` is left out, so two texts that differ only in font or format are equal here; a test that
// cares compares `look` itself.
inline bool operator==(const Stroke& a, const Stroke& b) {
  return a.kind == b.kind && a.points == b.points && a.rect == b.rect && a.color == b.color &&
         a.mode == b.mode && a.text == b.text;
}

// A user who gives prepared answers.
struct ScriptedPrompts final : CRedlinePrompts {
  std::optional<RedlineNote> AskForNote(const RedlineNote& initial) override {
    notesShown.push_back(initial);
    whileOpen();
    return note;
  }

  std::optional<RedlineLink> AskForLink() override {
    whileOpen();
    return link;
  }

  std::optional<RedlineNote> note = RedlineNote{"Check this"};
  std::optional<RedlineLink> link = RedlineLink{"Details", std::nullopt, "details.html"};
  std::function<void()> whileOpen = [] {};
  std::vector<RedlineNote> notesShown;
};

// Markup on a white control of 400 by 400 pixels, and a mouse to work it with.
class MarkupTest : public testing::Test {
 protected:
  MarkupTest() { Resize({0, 0, 400, 400}); }

  void Resize(const Rect& area) { state_.SetScreenRect(area); }

  int Click(Point point) {
    markup_->OnMouseMove(point, false, dc_);
    const int id = markup_->OnLButtonDown(point, dc_);
    markup_->OnLButtonUp(dc_, prompts_);
    return id;
  }

  // Builds an object between two points as its tool wants it, and gives its identifier.
  int Build(RedlineType type, Point from, Point to) {
    markup_->BeginNew(type, dc_);
    if (type == RedlineType::kText || type == RedlineType::kHyperlink) {
      markup_->OnLButtonDown(from, dc_);
      markup_->OnMouseMove(to, true, dc_);
      return markup_->OnLButtonUp(dc_, prompts_);
    }
    Click(from);
    const int id = Click(to);
    // The second click finishes a kind that needs just two points; for the others it gives no
    // identifier, and a double click ends the object.
    return id >= 0 ? id : markup_->OnLButtonDblClk(dc_, prompts_);
  }

  int Drag(Point from, Point to) {
    const int id = markup_->SelectAt(from, dc_);
    markup_->OnMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2}, true, dc_);
    markup_->OnMouseMove(to, true, dc_);
    markup_->OnLButtonUp(dc_, prompts_);
    return id;
  }

  void PutToolDown() { markup_->StopSelection(dc_, false); }

  bool Picks(Point point) {
    const bool hit = markup_->SelectAt(point, dc_) >= 0;
    PutToolDown();
    return hit;
  }

  std::vector<Stroke> Picture() const {
    CRecordingDC paper;
    markup_->DrawAll(paper);
    return paper.Strokes();
  }

  // The inverted strokes that were not taken back by drawing them again.
  static std::vector<Stroke> Uncancelled(const std::vector<Stroke>& strokes) {
    std::vector<Stroke> left;
    for (Stroke stroke : strokes) {
      const bool inverts = stroke.kind == Stroke::Kind::kInvert ||
                           (stroke.mode != MixMode::kCopyPen && stroke.kind != Stroke::Kind::kText);
      if (!inverts || HasNoPixels(stroke)) continue;
      // Inverting ignores the pen's colour, so two such strokes undo each other even if their
      // colours differ.
      if (stroke.mode == MixMode::kNot) stroke.color = kBlack;
      if (stroke.kind == Stroke::Kind::kInvert) stroke.mode = MixMode::kNot;
      // `left` holds at most one of several equal strokes: the second takes out the first, the
      // third goes in again, so an odd number leaves one.
      if (std::erase(left, stroke) == 0) left.push_back(stroke);
    }
    return left;
  }

  CDrawingState state_;
  // A pointer, so that a test can replace the manager, even during one of its own calls. `state_`
  // must be declared first, as this initializer uses it.
  std::unique_ptr<CRedlineManager> markup_ = std::make_unique<CRedlineManager>(state_);
  CRecordingDC dc_;
  ScriptedPrompts prompts_;

 private:
  static bool HasNoPixels(const Stroke& stroke) {
    if (stroke.kind == Stroke::Kind::kLine) return stroke.points[0] == stroke.points[1];
    return stroke.rect && stroke.rect->Width() == 0;
  }
};

}  // namespace korvo::test
