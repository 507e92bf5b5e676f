#include "redline/notes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "redline/figures.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxTextLength = INT16_MAX;  // what the file can count
constexpr int kTextInset = 2;
constexpr std::uint32_t kTextFormat = 0x250;  // DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING
constexpr std::uint8_t kFontFollows = 1;

LogFont ReadFont(ByteCursor& file) {
  // Beyond what the font dialog offers; glyphs take memory with the square of their size.
  constexpr std::int32_t kMaxSize = 4096;
  auto font = file.Read<LogFont>();
  font.height = std::clamp(font.height, -kMaxSize, kMaxSize);
  font.width = std::clamp(font.width, -kMaxSize, kMaxSize);
  font.faceName.back() = '\0';
  return font;
}

// The value goes to DrawText, where other bits would mean other things.
Justification ReadJustification(ByteCursor& file) {
  const auto stored = file.Read<Justification>();
  const bool known = stored == Justification::kCenter || stored == Justification::kRight;
  return known ? stored : Justification::kLeft;
}

}  // namespace

void CRedlineText::SetText(std::string_view text) {
  note_.text = text.substr(0, kMaxTextLength);
}

void CRedlineText::SetNote(const RedlineNote& note) {
  SetText(note.text);
  note_.font = note.font;
  note_.justification = note.justification;
}

// A press while the rectangle is still open means that its release went unseen: the rectangle
// follows on to this press, and the next release asks for the text.
bool CRedlineText::OnLButtonDown(Point point, CDC& dc) {
  if (!firstClick_ || IsSelected()) return CRedlineRectangle::OnLButtonDown(point, dc);
  Stretch(point, dc);
  return false;
}

bool CRedlineText::OnLButtonUp(CDC& dc, CRedlinePrompts& prompts) {
  if (!firstClick_) return CRedlineRectangle::OnLButtonUp(dc, prompts);
  OrderCorners();
  DrawXor(dc);
  firstClick_ = false;
  if (!AskForContent(prompts)) return false;
  FitText(dc);
  Draw(dc);
  return true;
}

// A click without a drag places the text's top left corner.
void CRedlineText::FitText(CDC& dc) {
  const Rect bounds = Bounds();
  const bool roomy = bounds.Width() > 2 * kTextInset && bounds.Height() > 2 * kTextInset;
  if (roomy || note_.text.empty()) return;
  const Rect extent = dc.TextExtent(note_.text, Look(Color(), Background()));
  first_ = FromDevice({bounds.left, bounds.top});
  second_ = FromDevice({bounds.left + extent.Width() + 2 * kTextInset,
                        bounds.top + extent.Height() + 2 * kTextInset});
}

bool CRedlineText::AskForContent(CRedlinePrompts& prompts) {
  const std::weak_ptr<void> lifetime = Lifetime();
  const std::optional<RedlineNote> note = prompts.AskForNote({});
  if (lifetime.expired()) return false;
  if (note) SetNote(*note);
  return true;
}

bool CRedlineText::OnLButtonDblClk(CDC& dc, CRedlinePrompts& prompts) {
  if (!IsSelected()) return false;
  const std::weak_ptr<void> lifetime = Lifetime();
  const std::optional<RedlineNote> note = prompts.AskForNote(RedlineNote(note_));
  if (note && !lifetime.expired()) Redraw(dc, [&] { SetNote(*note); });
  return false;
}

void CRedlineText::Erase(CDC& dc) const {
  PaintOn(dc, Background(), std::nullopt);
}

void CRedlineText::Paint(CDC& dc, ColorRef color) const {
  PaintOn(dc, color, Background());
}

void CRedlineText::PaintOn(CDC& dc, ColorRef color, std::optional<ColorRef> background) const {
  const auto [left, top, right, bottom] = Bounds();
  if (firstClick_ || IsSelected()) {
    const ScopedPen pen(dc, {color});
    DrawOutline(dc, {left, top}, {right, bottom});
    DrawCornerGrips(dc);
  }
  if (note_.text.empty()) return;
  // Pixels of the screen, so that paper has the room for the text that the screen has.
  const int inset = static_cast<int>(std::lround(kTextInset * dc.DotsPerPixel()));
  const Rect area{left + inset, top + inset, right - inset, bottom - inset};
  dc.DrawText(note_.text, area, Look(color, background));
}

TextAppearance CRedlineText::Look(ColorRef color, std::optional<ColorRef> background) const {
  const std::uint32_t format = kTextFormat | static_cast<std::uint32_t>(note_.justification);
  return {note_.font, color, background, format};
}

void CRedlineText::Read(ByteCursor& file) {
  ReadPoints(file);
  const int length = file.I16();
  if (!file.Require(length, 1)) return;
  note_.text = file.FixedText(length);
  ReadColor(file);
  if (file.U8() == kFontFollows) note_.font = ReadFont(file);
  note_.justification = ReadJustification(file);
}

void CRedlineText::Write(ByteWriter& file) const {
  WritePoints(file);
  file.I16(static_cast<std::int16_t>(note_.text.size())).Text(note_.text).U32(Color());
  file.U8(note_.font ? kFontFollows : 0);
  if (note_.font) file.Write(*note_.font);
  file.Write(note_.justification);
}

bool CRedlineHyperlink::SetLink(std::string_view target) {
  if (target.size() > kMaxLinkLength) return false;
  target_ = target;
  return true;
}

bool CRedlineHyperlink::AskForContent(CRedlinePrompts& prompts) {
  const std::weak_ptr<void> lifetime = Lifetime();
  const std::optional<RedlineLink> link = prompts.AskForLink();
  if (lifetime.expired()) return false;
  if (link) {
    SetNote({link->text, link->font});
    SetLink(link->location);
  }
  return true;
}

}  // namespace korvo
