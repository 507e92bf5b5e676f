#include "platform/win32/gdi_dc.h"

#include <bit>
#include <cmath>
#include <utility>

namespace korvo {
namespace {

constexpr std::size_t kBatchPoints = 4096;

// A high byte would make GDI read the colour as a palette index.
COLORREF PlainColor(ColorRef color) {
  return color & kWhite;
}

bool UnitsArePixels(HDC dc) {
  return GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE;
}

// What a device context of the screen starts with; a printer's own font is another. Its face on
// paper is not the screen's bitmap, so it takes its own proportions.
LogFont ScreenFont() {
  LOGFONTA font{};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof font, &font);
  font.lfWidth = 0;
  return std::bit_cast<LogFont>(font);
}

}  // namespace

LOGFONTA ToLOGFONT(LogFont font) {
  font.faceName.back() = '\0';
  return std::bit_cast<LOGFONTA>(font);
}

GdiObject<HFONT> MakeFont(const LogFont& font) {
  const LOGFONTA description = ToLOGFONT(font);
  return GdiObject<HFONT>(CreateFontIndirectA(&description));
}

CGdiDC::CGdiDC(HDC dc)
    : dc_(dc),
      originalPen_(SelectObject(dc, GetStockObject(BLACK_PEN))),
      originalMode_(::SetROP2(dc, R2_COPYPEN)),
      unitsArePixels_(UnitsArePixels(dc)) {}

CGdiDC::CGdiDC(HDC dc, double dotsPerPixel) : CGdiDC(dc) {
  paperScale_ = dotsPerPixel;
}

CGdiDC::~CGdiDC() {
  Flush();
  SelectObject(dc_, originalPen_);
  ::SetROP2(dc_, originalMode_);
}

void CGdiDC::Flush() {
  if (points_.empty()) return;
  RealizePen();
  const auto runCount = static_cast<DWORD>(runLengths_.size());
  if (!PolyPolyline(dc_, points_.data(), runLengths_.data(), runCount)) {
    // An old-style metafile, in which containers keep a control's picture, has no such record.
    const POINT* run = points_.data();
    for (const DWORD length : runLengths_) {
      Polyline(dc_, run, static_cast<int>(length));
      run += length;
    }
  }
  points_.clear();
  runLengths_.clear();
}

void CGdiDC::RealizePen() {
  if (realizedPen_) return;
  realizedPen_.reset(CreatePen(PS_SOLID, pen_.width, PlainColor(pen_.color)));
  if (realizedPen_) SelectObject(dc_, realizedPen_.get());
}

Pen CGdiDC::SelectPen(Pen pen) {
  if (pen == pen_) return pen;
  Flush();
  if (realizedPen_) {
    SelectObject(dc_, GetStockObject(BLACK_PEN));
    realizedPen_.reset();
  }
  return std::exchange(pen_, pen);
}

MixMode CGdiDC::SetROP2(MixMode mode) {
  Flush();
  ::SetROP2(dc_, static_cast<int>(mode));
  return std::exchange(mode_, mode);
}

void CGdiDC::MoveTo(Point point) {
  position_ = point;
}

void CGdiDC::LineTo(Point point) {
  AddLine(std::exchange(position_, point), point);
}

void CGdiDC::AddLine(Point from, Point to) {
  if (from == to && pen_.width <= 1 && unitsArePixels_) return;  // it has no pixels
  if (points_.empty() || points_.back().x != from.x || points_.back().y != from.y) {
    points_.push_back({from.x, from.y});
    runLengths_.push_back(1);
  }
  points_.push_back({to.x, to.y});
  ++runLengths_.back();
  // One call paints a pixel once however many of its lines cross there, which would show in a
  // mode that inverts.
  if (points_.size() >= kBatchPoints || mode_ != MixMode::kCopyPen) Flush();
}

void CGdiDC::SetPixel(Point point, ColorRef color) {
  if (pen_ == Pen{color, 1} && mode_ == MixMode::kCopyPen && unitsArePixels_) {
    // A line to the next pixel paints just this one, and travels with the batch.
    return AddLine(point, {point.x + 1, point.y});
  }
  Flush();
  ::SetPixel(dc_, point.x, point.y, PlainColor(color));
}

void CGdiDC::Arc(const Rect& bounds, Point start, Point end) {
  Flush();
  RealizePen();
  if (paperScale_ && start == end) {
    // A whole ellipse: some printer drivers take it for an arc of no length, so it goes in halves.
    const Point opposite{bounds.left + bounds.right - start.x,
                         bounds.top + bounds.bottom - start.y};
    ::Arc(dc_, bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, opposite.x,
          opposite.y);
    start = opposite;
  }
  ::Arc(dc_, bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
}

void CGdiDC::Polygon(std::span<const Point> corners, ColorRef fill, const Rect* clip) {
  static_assert(sizeof(Point) == sizeof(POINT));
  Flush();
  RealizePen();
  const GdiObject<HBRUSH> brush(CreateSolidBrush(PlainColor(fill)));
  const ScopedDCState state(dc_);
  if (clip != nullptr) IntersectClipRect(dc_, clip->left, clip->top, clip->right, clip->bottom);
  SelectObject(dc_, brush.get());
  ::Polygon(dc_, reinterpret_cast<const POINT*>(corners.data()), static_cast<int>(corners.size()));
}

void CGdiDC::FillRect(const Rect& rect, ColorRef color) {
  Flush();
  const GdiObject<HBRUSH> brush(CreateSolidBrush(PlainColor(color)));
  const RECT area = ToRECT(rect);
  ::FillRect(dc_, &area, brush.get());
}

void CGdiDC::InvertRect(const Rect& rect) {
  Flush();
  PatBlt(dc_, rect.left, rect.top, rect.Width(), rect.Height(), DSTINVERT);
}

void CGdiDC::DrawText(std::string_view text, const Rect& rect, const TextAppearance& look) {
  Flush();
  const GdiObject<HFONT> font = DeviceFont(look.font);
  const ScopedDCState state(dc_);
  if (font) SelectObject(dc_, font.get());
  SetTextColor(dc_, PlainColor(look.color));
  SetBkMode(dc_, look.background ? OPAQUE : TRANSPARENT);
  if (look.background) SetBkColor(dc_, PlainColor(*look.background));
  RECT area = ToRECT(rect);
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &area, look.format);
}

GdiObject<HFONT> CGdiDC::DeviceFont(const std::optional<LogFont>& font) const {
  if (!paperScale_) return font ? MakeFont(*font) : nullptr;
  LogFont scaled = font.value_or(ScreenFont());
  scaled.width = static_cast<std::int32_t>(std::lround(scaled.width * *paperScale_));
  scaled.height = static_cast<std::int32_t>(std::lround(scaled.height * *paperScale_));
  return MakeFont(scaled);
}

Rect CGdiDC::TextExtent(std::string_view text, const TextAppearance& look) {
  Flush();
  const GdiObject<HFONT> font = DeviceFont(look.font);
  const ScopedDCState state(dc_);
  if (font) SelectObject(dc_, font.get());
  RECT area{};
  const UINT format = (look.format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_CALCRECT;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &area, format);
  return {area.left, area.top, area.right, area.bottom};
}

}  // namespace korvo
