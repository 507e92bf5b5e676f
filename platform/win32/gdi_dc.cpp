#include "platform/win32/gdi_dc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether DrawText on `dc` keeps the text on one line in that width.
bool StaysOnOneLine(HDC dc, std::string_view text, int width, UINT format, int lineHeight) {
  RECT area{0, 0, width, 0};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &area, format | DT_CALCRECT);
  return area.bottom <= lineHeight;
}

// The lines into which DrawText on `dc` breaks one paragraph: as many characters as fit, taken
// back to the last blank when that cuts a word; a word longer than the line is cut where the line
// ends, and the blanks at a break belong to neither line. Whether a word that fits only without the
// blank behind it stays on the line differs between systems, so DrawText itself is asked.
void BreakParagraph(HDC dc, std::string_view paragraph, int width, UINT format, int lineHeight,
                    std::vector<std::string_view>& lines) {
  do {
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointA(dc, paragraph.data(), static_cast<int>(paragraph.size()), width, &fit,
                          nullptr, &size);
    auto end = static_cast<std::size_t>(std::max(fit, 1));
    if (end >= paragraph.size()) {
      lines.push_back(paragraph);
      return;
    }
    const bool wordFits = paragraph[end] == ' ' && StaysOnOneLine(dc, paragraph.substr(0, end + 1),
                                                                  width, format, lineHeight);
    if (!wordFits) {
      const std::size_t blank = paragraph.rfind(' ', end - 1);
      if (blank != std::string_view::npos && blank > 0) end = blank;
    }
    lines.push_back(paragraph.substr(0, paragraph.find_last_not_of(' ', end - 1) + 1));
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', end), paragraph.size()));
  } while (!paragraph.empty());
}

std::vector<std::string_view> BreakLines(HDC dc, std::string_view text, int width, UINT format,
                                         int lineHeight) {
  std::vector<std::string_view> lines;
  while (true) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view paragraph = text.substr(0, end);
    if (paragraph.empty()) {
      lines.push_back(paragraph);
    } else {
      BreakParagraph(dc, paragraph, width, format, lineHeight, lines);
    }
    if (end == text.size()) return lines;
    const bool pair = text.substr(end, 2) == "\r\n";
    text.remove_prefix(end + (pair ? 2 : 1));
  }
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
  const ScopedDCState state(dc_);
  if (clip != nullptr) IntersectClipRect(dc_, clip->left, clip->top, clip->right, clip->bottom);
  if (mode_ != MixMode::kCopyPen && unitsArePixels_ && !corners.empty()) {
    return InvertPolygon(corners, fill);
  }
  const GdiObject<HBRUSH> brush(CreateSolidBrush(PlainColor(fill)));
  SelectObject(dc_, brush.get());
  ::Polygon(dc_, reinterpret_cast<const POINT*>(corners.data()), static_cast<int>(corners.size()));
}

// In a mode that inverts, the outline would take back the edge of the fill that it runs over, and
// leave a ragged remnant of a small polygon. So the pixels that the polygon covers in copy mode are
// gathered in a mask, and each is inverted once.
void CGdiDC::InvertPolygon(std::span<const Point> corners, ColorRef fill) {
  Rect bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point corner : corners) {
    bounds = {std::min(bounds.left, corner.x), std::min(bounds.top, corner.y),
              std::max(bounds.right, corner.x), std::max(bounds.bottom, corner.y)};
  }
  const int margin = pen_.width + 1;
  bounds = {bounds.left - margin, bounds.top - margin, bounds.right + margin,
            bounds.bottom + margin};

  const OwnedDC mask(CreateCompatibleDC(dc_));
  const GdiObject<HBITMAP> bits(CreateBitmap(bounds.Width(), bounds.Height(), 1, 1, nullptr));
  if (!mask || !bits) return;
  const ScopedSelection maskBits(mask.get(), bits.get());
  PatBlt(mask.get(), 0, 0, bounds.Width(), bounds.Height(), BLACKNESS);
  SetWindowOrgEx(mask.get(), bounds.left, bounds.top, nullptr);
  const GdiObject<HPEN> pen(CreatePen(PS_SOLID, pen_.width, kWhite));
  const ScopedSelection maskPen(mask.get(), pen.get());
  const ScopedSelection maskBrush(mask.get(), GetStockObject(WHITE_BRUSH));
  ::Polygon(mask.get(), reinterpret_cast<const POINT*>(corners.data()),
            static_cast<int>(corners.size()));

  // The mask's set pixels come out in the background colour, its clear ones in the text colour.
  SetTextColor(dc_, kBlack);
  SetBkColor(dc_, mode_ == MixMode::kNot ? kWhite : PlainColor(fill));
  BitBlt(dc_, bounds.left, bounds.top, bounds.Width(), bounds.Height(), mask.get(), bounds.left,
         bounds.top, SRCINVERT);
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
  if (paperScale_ && (look.format & DT_WORDBREAK) != 0) return DrawScreenLines(text, rect, look);
  RECT area = ToRECT(rect);
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &area, look.format);
}

// Each line where the screen has it, in the screen's line pitch, cut off where the screen cuts
// the text off.
void CGdiDC::DrawScreenLines(std::string_view text, const Rect& rect, const TextAppearance& look) {
  const double scale = *paperScale_;
  const WindowDC screen(nullptr);
  const GdiObject<HFONT> screenFont = look.font ? MakeFont(*look.font) : nullptr;
  const ScopedSelection selected(screen.Get(), screenFont.get());
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  const bool leading = (look.format & DT_EXTERNALLEADING) != 0;
  const int lineHeight = metrics.tmHeight + (leading ? metrics.tmExternalLeading : 0);
  const int screenWidth = static_cast<int>(std::lround(rect.Width() / scale));
  const std::vector<std::string_view> lines =
      BreakLines(screen.Get(), text, screenWidth, look.format, lineHeight);

  IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
  const auto lineTop = [&](std::size_t index) {
    return rect.top + static_cast<int>(std::lround(index * lineHeight * scale));
  };
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  for (std::size_t index = 0; index < lines.size() && lineTop(index) < rect.bottom; ++index) {
    const Rect line{rect.left, lineTop(index), rect.right, lineTop(index + 1)};
    DrawScreenLine(screen.Get(), lines[index], line, rect, look.format);
  }
}

// Each character where the screen puts it, whatever the width of the printer's face.
void CGdiDC::DrawScreenLine(HDC screen, std::string_view line, const Rect& place, const Rect& clip,
                            UINT format) {
  const double scale = *paperScale_;
  const auto length = static_cast<int>(line.size());
  if (line.find('\t') != std::string_view::npos) {
    // Tab stops are the printer's own.
    RECT area = ToRECT(place);
    const UINT singleLine = (format & ~static_cast<UINT>(DT_WORDBREAK | DT_EXTERNALLEADING)) |
                            DT_SINGLELINE | DT_NOCLIP;
    DrawTextA(dc_, line.data(), length, &area, singleLine);
    return;
  }
  const auto onPaper = [scale](int pixels) {
    return static_cast<int>(std::lround(pixels * scale));
  };
  std::vector<INT> reach(line.size());
  SIZE size{};
  GetTextExtentExPointA(screen, line.data(), length, 0, nullptr, reach.data(), &size);
  std::vector<INT> advances;
  int previous = 0;
  for (const INT extent : reach) {
    advances.push_back(onPaper(extent) - onPaper(previous));
    previous = extent;
  }
  const int room = static_cast<int>(std::lround(place.Width() / scale)) - size.cx;
  const int indent = (format & DT_RIGHT) != 0 ? room : (format & DT_CENTER) != 0 ? room / 2 : 0;
  const RECT clipped = ToRECT(clip);
  ExtTextOutA(dc_, place.left + onPaper(indent), place.top, ETO_CLIPPED, &clipped, line.data(),
              static_cast<UINT>(length), advances.data());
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
