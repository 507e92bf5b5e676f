/*
 * Turns drawing calls into a list of Stroke values that a test can inspect. The pen, the mix mode
 * and the position are state that one call sets and later calls read; changing them records
 * nothing. Strokes enter the list through Add, which stamps them with the mix mode of that moment.
 * The PrintTo overloads give GoogleTest readable text for a failed expectation.
 */
#include "tests/support/recording_dc.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace korvo {

void PrintTo(const Point& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '[' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ']';
}

}  // namespace korvo

namespace korvo::test {

void PrintTo(const Stroke& stroke, std::ostream* out) {
  // Indexed by the value of Stroke::Kind, so the names must stay in the order of that enum.
  constexpr const char* kNames[] = {"line", "pixel", "arc", "polygon", "fill", "invert", "text"};
  *out << kNames[static_cast<int>(stroke.kind)];
  for (const Point& point : stroke.points) {
    PrintTo(point, out);
  }
  if (stroke.rect) PrintTo(*stroke.rect, out);
  *out << stroke.text << " colour " << std::hex << stroke.color << std::dec;
}

std::vector<Stroke> CRecordingDC::Strokes(Stroke::Kind kind) const {
  std::vector<Stroke> found;
  std::copy_if(strokes_.begin(), strokes_.end(), std::back_inserter(found),
               [kind](const Stroke& stroke) { return stroke.kind == kind; });
  return found;
}

Stroke& CRecordingDC::Add(Stroke::Kind kind, ColorRef color) {
  // The reference points into the vector, so it must be filled in before the next Add, which may
  // move the strokes.
  return strokes_.emplace_back(Stroke{.kind = kind, .color = color, .mode = mode_});
}

Pen CRecordingDC::SelectPen(Pen pen) {
  // Hands back the pen that was selected before, so that a caller can restore it.
  return std::exchange(pen_, pen);
}

MixMode CRecordingDC::SetROP2(MixMode mode) {
  return std::exchange(mode_, mode);
}

void CRecordingDC::MoveTo(Point point) {
  position_ = point;
}

void CRecordingDC::LineTo(Point point) {
  // The exchange yields the old position and stores the new one, so calls chain: from (0, 0),
  // LineTo (5, 0) and LineTo (5, 5) record (0, 0)-(5, 0) and (5, 0)-(5, 5).
  Add(Stroke::Kind::kLine, pen_.color).points = {std::exchange(position_, point), point};
}

void CRecordingDC::SetPixel(Point point, ColorRef color) {
  Add(Stroke::Kind::kPixel, color).points.push_back(point);
}

void CRecordingDC::Arc(const Rect& bounds, Point start, Point end) {
  Stroke& arc = Add(Stroke::Kind::kArc, pen_.color);
  arc.rect = bounds;
  arc.points = {start, end};
}

void CRecordingDC::Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) {
  Stroke& polygon = Add(Stroke::Kind::kPolygon, fill);
  polygon.points.assign(corners.begin(), corners.end());
  // Copied, as the stroke outlives the call; without a clip the rect stays empty.
  if (clip != nullptr) polygon.rect = *clip;
}

void CRecordingDC::FillRect(const Rect& rect, ColorRef color) {
  Add(Stroke::Kind::kFill, color).rect = rect;
}

void CRecordingDC::InvertRect(const Rect& rect) {
  // An inversion is given no colour, so black merely fills the field.
  Add(Stroke::Kind::kInvert, kBlack).rect = rect;
}

void CRecordingDC::DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) {
  Stroke& stroke = Add(Stroke::Kind::kText, look.color);
  stroke.rect = rect;
  stroke.text = text;
  stroke.look = look;
}

}  // namespace korvo::test
