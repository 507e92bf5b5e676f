#pragma once

#include <string>

#include "platform/win32/gdi_object.h"
#include "platform/win32/windows.h"

namespace korvo {

enum class PreviewKind { kStoredInDrawing = 0, kBitmapFile = 1 };

// The picture in a bitmap file, or the one that a release-13 DWG file stores of itself.
class CPreviewImage {
 public:
  explicit CPreviewImage(std::string fileName) : fileName_(std::move(fileName)) {}

  // Reads the file and stretches its picture into the rectangle. False, with nothing drawn, when
  // it has none.
  bool Draw(HDC dc, const RECT& rect, PreviewKind kind) const;
  // The picture in the screen's format; none when the file has none.
  GdiObject<HBITMAP> ToBitmap(PreviewKind kind) const;

 private:
  std::string fileName_;
};

// Stretches one of the module's bitmap resources into the rectangle.
void DrawBitmapResource(HDC dc, const RECT& rect, int bitmapId);

// What a control without a drawing shows: the named bitmap file, or else Korvo's own logo. Either
// is made as large as fits without losing its proportions, and centred.
void DrawLogo(HDC dc, const RECT& rect, const std::string& logoName);

}  // namespace korvo
