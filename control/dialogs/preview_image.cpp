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

}  // namespace

bool CPreviewImage::Draw(HDC dc, const RECT& rect, PreviewKind kind) const {
  const std::optional<CDib> dib = Load(fileName_, kind);
  if (!dib) return false;

  const auto* const info = reinterpret_cast<const BITMAPINFO*>(dib->Packed().data());
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const ScopedDCState state(dc);
  SetStretchBltMode(dc, COLORONCOLOR);
  if (width == dib->Width() && height == dib->Height()) {
    return SetDIBitsToDevice(dc, rect.left, rect.top, width, height, 0, 0, 0, height,
                             dib->Pixels().data(), info, DIB_RGB_COLORS) != 0;
  }
  return StretchDIBits(dc, rect.left, rect.top, width, height, 0, 0, dib->Width(), dib->Height(),
                       dib->Pixels().data(), info, DIB_RGB_COLORS, SRCCOPY) != 0;
}

void DrawBitmapResource(HDC dc, const RECT& rect, int bitmapId) {
  const GdiObject<HBITMAP> bitmap = LoadBitmapResource(bitmapId);
  const OwnedDC source(CreateCompatibleDC(nullptr));
  BITMAP size{};
  if (!source || GetObjectA(bitmap.get(), sizeof size, &size) == 0) return;

  const ScopedSelection selection(source.get(), bitmap.get());
  const ScopedDCState state(dc);
  SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.get(),
             0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
}

void DrawLogo(HDC dc, const RECT& rect, const std::string& logoName) {
  if (!logoName.empty() && CPreviewImage(logoName).Draw(dc, rect, PreviewKind::kBitmapFile)) return;
  DrawBitmapResource(dc, rect, IDB_LOGO);
}

}  // namespace korvo
