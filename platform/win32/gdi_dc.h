#pragma once

#include <optional>
#include <vector>

#include "platform/dc.h"
#include "platform/win32/gdi_object.h"

namespace korvo {

inline RECT ToRECT(const Rect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

inline Rect ToRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The face name is ended, whatever a file has put into it.
LOGFONTA ToLOGFONT(LogFont font);
GdiObject<HFONT> MakeFont(const LogFont& font);

// Draws on a Windows device context that it borrows and leaves as it found it. Lines of one pen
// are gathered and sent in a single call, so flush before drawing on the handle directly.
class CGdiDC final : public CDC {
 public:
  explicit CGdiDC(HDC dc);
  // For a picture of the screen on paper, with `dotsPerPixel` dots of the page to a pixel of the
  // screen. Text, measured in the screen's pixels, keeps its size against the rest of the picture.
  CGdiDC(HDC dc, double dotsPerPixel);
  ~CGdiDC() override;
  CGdiDC(const CGdiDC&) = delete;
  CGdiDC& operator=(const CGdiDC&) = delete;

  void Flush();

  double DotsPerPixel() const override { return paperScale_.value_or(1.0); }
  Pen SelectPen(Pen pen) override;
  MixMode SetROP2(MixMode mode) override;
  void MoveTo(Point point) override;
  void LineTo(Point point) override;
  void SetPixel(Point point, ColorRef color) override;
  void Arc(const Rect& bounds, Point start, Point end) override;
  void Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) override;
  void FillRect(const Rect& rect, ColorRef color) override;
  void InvertRect(const Rect& rect) override;
  void DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) override;
  Rect TextExtent(std::string_view text, const TextAppearance& look) override;

 private:
  void RealizePen();
  void InvertPolygon(std::span<const Point> corners, ColorRef fill);
  void AddLine(Point from, Point to);
  // None: the surface's own.
  GdiObject<HFONT> DeviceFont(const std::optional<LogFont>& font) const;
  // A text that wraps, with the font and colours selected, broken into lines as on the screen.
  void DrawScreenLines(std::string_view text, const Rect& rect, const TextAppearance& look);
  // One of those lines in `place`, as the screen in the font selected into `screen` has it.
  void DrawScreenLine(HDC screen, std::string_view line, const Rect& place, const Rect& clip,
                      UINT format);

  HDC dc_;
  HGDIOBJ originalPen_;
  int originalMode_;
  bool unitsArePixels_;
  std::optional<double> paperScale_;  // none on the screen

  Pen pen_;
  GdiObject<HPEN> realizedPen_;  // null until pen_ is first drawn with
  MixMode mode_ = MixMode::kCopyPen;
  Point position_;

  std::vector<POINT> points_;
  std::vector<DWORD> runLengths_;
};

}  // namespace korvo
