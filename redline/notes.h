#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "redline/rectangles.h"

namespace korvo {

// A text, wrapped inside a rectangle whose outline shows only while it is built or selected. It is
// built by dragging, and then asks for its text.
class CRedlineText : public CRedlineRectangle {
 public:
  using CRedlineRectangle::CRedlineRectangle;

  void SetText(std::string_view text);

  RedlineType GetType() const override { return RedlineType::kText; }
  bool OnLButtonDown(Point point, CDC& dc) override;
  bool OnLButtonUp(CDC& dc, CRedlinePrompts& prompts) override;
  bool OnLButtonDblClk(CDC& dc, CRedlinePrompts& prompts) override;
  void Erase(CDC& dc) const override;
  void Read(ByteCursor& file) override;
  void Write(ByteWriter& file) const override;

 protected:
  // Asks what a new object is to show. False when the object was deleted meanwhile.
  virtual bool AskForContent(CRedlinePrompts& prompts);

  void SetNote(const RedlineNote& note);
  // Expires with the object, which a host can delete while a dialog is open.
  std::weak_ptr<void> Lifetime() const { return lifetime_; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  // Text heeds no mix mode, so it is painted over.
  void Undraw(CDC& dc) const override { Paint(dc, Background()); }

  void PaintOn(CDC& dc, ColorRef color, std::optional<ColorRef> background) const;
  TextAppearance Look(ColorRef color, std::optional<ColorRef> background) const;
  // Gives a note that has no room inside its outline the size of its text.
  void FitText(CDC& dc);

  RedlineNote note_;
  std::shared_ptr<void> lifetime_ = std::make_shared<bool>();
};

// A note that leads somewhere. The redline file keeps the target apart from the note's record.
class CRedlineHyperlink final : public CRedlineText {
 public:
  // The file counts a target's characters in 16 bits.
  static constexpr std::size_t kMaxLinkLength = UINT16_MAX;

  using CRedlineText::CRedlineText;

  RedlineType GetType() const override { return RedlineType::kHyperlink; }
  // An area that leads nowhere, as when its dialog was cancelled, is no link to follow.
  bool IsLinkAt(Point point) const override { return !target_.empty() && IsHit(point); }
  std::string GetLink() const override { return target_; }
  // A target that the file could not keep whole is refused, and the old one stays.
  bool SetLink(std::string_view target);

 private:
  bool AskForContent(CRedlinePrompts& prompts) override;

  std::string target_;
};

}  // namespace korvo
