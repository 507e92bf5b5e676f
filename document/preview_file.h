#pragma once

#include <optional>
#include <string>

#include "document/dib.h"
#include "platform/file.h"

// Pictures in files: the preview that a release-13 DWG file stores, and plain bitmap files.
namespace korvo {

bool IsRelease13Dwg(const CFile& file);

// Both give none unless the file holds a whole, sound bitmap.
std::optional<CDib> ReadDwgPreview(const CFile& file);
std::optional<CDib> ReadBmpFile(const CFile& file);

// Writes a bitmap file, which takes a bitmap with a 40-byte header. A failure leaves an earlier
// file of that name as it was.
bool SaveDib(const CDib& dib, const std::string& path);

// Writes a drawing's stored preview as a bitmap file. The name must end in ".bmp", and a file that
// already has it must be a bitmap file; any other is left as it was.
bool MakePreviewBmp(const std::string& drawingPath, const std::string& bitmapPath);

}  // namespace korvo
