/*
 * Reads a picture from a bitmap file or a drawing's stored preview and paints it with GDI. Load
 * opens and decodes the file anew on each call; Draw sends the result straight to the device, and
 * ToBitmap turns it into a bitmap handle. Logos and bitmap resources go through DrawBitmap
 * instead, which copies from a memory device context and can keep the proportions.
 */
#include "control/dialogs/preview_image.h"

#include "control/dialogs/painting.h"
#include "document/preview_file.h"
#include "platform/win32/wait_cursor.h"
#include "res/resource.h"

namespace korvo {
namespace {

std::optional<CDib> Load(const std::string& fileName, PreviewKind kind) {
  const std::unique_ptr<CFile> file = CFile::Open(fileName);
  if (!file) return std::nullopt;
  if (kind == PreviewKind::kStoredInDrawing && !IsRelease13Dwg(*file)) return std::nullopt;

  const WaitCursor waitCursor;
  return kind == PreviewKind::kBitmapFile ? ReadBmpFile(*file) : ReadDwgPreview(*file);
}

enum class Fit { kStretch, kKeepProportions };

// The largest rectangle of the picture's proportions that fits into `rect`, centred in it.
RECT FitCentred(const RECT& rect, int width, int height) {
  const int across = rect.right - rect.left;
  const int down = rect.bottom - rect.top;
  // Whichever side is the tighter fit takes the whole of the rectangle's side.
  const bool widthFits =
      static_cast<long long>(across) * height <= static_cast<long long>(down) * width;
  // A 300 by 100 picture in a 200 by 200 rectangle compares 200 * 100 with 200 * 300, so the width
  // fits: it becomes 200 across and MulDiv(200, 100, 300) = 67 down, starting 66 below the top.
  const int fittedAcross = widthFits ? across : MulDiv(down, width, height);
  const int fittedDown = widthFits ? MulDiv(across, height, width) : down;
  const int left = rect.left + (across - fittedAcross) / 2;
  const int top = rect.top + (down - fittedDown) / 2;
  return {left, top, left + fittedAcross, top + fittedDown};
}

// Fills what the picture leaves of the rectangle.
void FillAround(HDC dc, const RECT& rect, const RECT& picture, COLORREF color) {
  // The clip exclusion has to end with this function; if it stayed in force, the picture drawn
  // next into the same area would be clipped away.
  const ScopedDCState state(dc);
  ExcludeClipRect(dc, picture.left, picture.top, picture.right, picture.bottom);
  FillSolidRect(dc, rect, color);
}

void DrawBitmap(HDC dc, const RECT& rect, HBITMAP bitmap, Fit fit) {
  const OwnedDC source(CreateCompatibleDC(nullptr));
  BITMAP size{};
  // GetObjectA gives 0 for a null bitmap, so a resource that failed to load ends here with nothing
  // drawn.
  if (!source || GetObjectA(bitmap, sizeof size, &size) == 0) return;
  if (size.bmWidth <= 0 || size.bmHeight <= 0) return;

  // Declared after the memory context, so the bitmap is deselected before that context is deleted.
  const ScopedSelection selection(source.get(), bitmap);
  RECT target = rect;
  if (fit == Fit::kKeepProportions) {
    target = FitCentred(rect, size.bmWidth, size.bmHeight);
    // A logo is drawn on a plain ground, which goes on to the edges.
    FillAround(dc, rect, target, GetPixel(source.get(), 0, 0));
  }
  const ScopedDCState state(dc);
  SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
             source.get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
}

}  // namespace

bool CPreviewImage::Draw(HDC dc, const RECT& rect, PreviewKind kind) const {
  const std::optional<CDib> dib = Load(fileName_, kind);
  if (!dib) return false;

  // A packed DIB starts with its header and colour table, which is what GDI expects behind a
  // BITMAPINFO pointer.
  const auto* const info = reinterpret_cast<const BITMAPINFO*>(dib->Packed().data());
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const ScopedDCState state(dc);
  SetStretchBltMode(dc, COLORONCOLOR);
  // At equal size the pixels are copied one to one. Both calls return 0 on failure, so false can
  // also mean that GDI drew nothing.
  if (width == dib->Width() && height == dib->Height()) {
    return SetDIBitsToDevice(dc, rect.left, rect.top, width, height, 0, 0, 0, height,
                             dib->Pixels().data(), info, DIB_RGB_COLORS) != 0;
  }
  return StretchDIBits(dc, rect.left, rect.top, width, height, 0, 0, dib->Width(), dib->Height(),
                       dib->Pixels().data(), info, DIB_RGB_COLORS, SRCCOPY) != 0;
}

GdiObject<HBITMAP> CPreviewImage::ToBitmap(PreviewKind kind) const {
  const std::optional<CDib> dib = Load(fileName_, kind);
  if (!dib) return GdiObject<HBITMAP>();
  const auto* const info = reinterpret_cast<const BITMAPINFO*>(dib->Packed().data());
  const WindowDC screen(nullptr);
  return GdiObject<HBITMAP>(CreateDIBitmap(screen.Get(), &info->bmiHeader, CBM_INIT,
                                           dib->Pixels().data(), info, DIB_RGB_COLORS));
}

void DrawBitmapResource(HDC dc, const RECT& rect, int bitmapId) {
  // The temporary bitmap lives until the end of this statement, so its handle stays valid while it
  // is drawn.
  DrawBitmap(dc, rect, LoadBitmapResource(bitmapId).get(), Fit::kStretch);
}

void DrawLogo(HDC dc, const RECT& rect, const std::string& logoName) {
  GdiObject<HBITMAP> logo;
  if (!logoName.empty()) logo = CPreviewImage(logoName).ToBitmap(PreviewKind::kBitmapFile);
  // Covers an empty name as well as a file that could not be read or converted.
  if (!logo) logo = LoadBitmapResource(IDB_LOGO);
  DrawBitmap(dc, rect, logo.get(), Fit::kKeepProportions);
}

}  // namespace korvo
