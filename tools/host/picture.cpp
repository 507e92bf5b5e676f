/*
 * Keeps a bitmap in memory that GDI draws into through a device context and that the code reads
 * directly. Counting and comparing go through Pixels, while SavePng lends the same memory to GDI+.
 * Both paths call GdiFlush first, since GDI may still hold back drawing calls in a batch.
 */
#include "tools/host/picture.h"

#include <algorithm>
#include <new>

#include "platform/win32/com/variant.h"

#include <gdiplus.h>

namespace korvo::host {
namespace {

constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Leaves out the fourth byte of the pixel, so that it plays no part in counting or comparing.
ColorRef ColorOf(RGBQUAD pixel) {
  return Rgb(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

}  // namespace

CPicture::CPicture(SIZE size) : size_(size), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size.cx;
  format.bmiHeader.biHeight = -size.cy;  // the top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  bitmap_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits_, nullptr, 0));
  if (!dc_ || !bitmap_) throw std::bad_alloc();
  SelectObject(DC(), bitmap_.get());
}

int CPicture::Count(ColorRef color) const {
  return static_cast<int>(std::ranges::count(Pixels(), color, ColorOf));
}

bool CPicture::operator==(const CPicture& other) const {
  // Equal widths and equal pixel counts imply equal heights. Without the width, 2 by 6 could match
  // 4 by 3.
  return size_.cx == other.size_.cx &&
         std::ranges::equal(Pixels(), other.Pixels(), {}, ColorOf, ColorOf);
}

bool CPicture::SavePng(const std::string& path) const {
  const Gdiplus::GdiplusStartupInput settings;
  ULONG_PTR session = 0;
  if (Gdiplus::GdiplusStartup(&session, &settings, nullptr) != Gdiplus::Ok) return false;
  GdiFlush();
  // The Bitmap is a temporary that dies with this statement, as it must before GdiplusShutdown.
  // Rows of 32-bit pixels need no padding: 100 pixels take 400 bytes.
  const Gdiplus::Status status = Gdiplus::Bitmap(size_.cx, size_.cy, size_.cx * sizeof(RGBQUAD),
                                                 PixelFormat32bppRGB, static_cast<BYTE*>(bits_))
                                     .Save(ToWide(path).c_str(), &kPngEncoder, nullptr);
  Gdiplus::GdiplusShutdown(session);
  return status == Gdiplus::Ok;
}

std::span<const RGBQUAD> CPicture::Pixels() const {
  GdiFlush();
  return {static_cast<const RGBQUAD*>(bits_), static_cast<std::size_t>(size_.cx) * size_.cy};
}

}  // namespace korvo::host
